#include "shell/terminal_answers.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace {

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The options' texts are translated when they are added: build the parser once
// the translator is in place.
void describe(QCommandLineParser& parser) {
    // Qt's own options ("-platform", "-reverse") stay whole words, so their
    // letters are never read as "-v" or "-h".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Велор — коэффициенты местного сопротивления (К.М.С.) фасонных частей воздуховодов.\n"
        "Без параметров открывает окно программы."));
    parser.addOption(QCommandLineOption(
        QStringLiteral("network"),
        QStringLiteral("Открыть окно сети «Велор — сеть»: аэродинамический расчёт системы; "
                       "с ФАЙЛОМ — сеть из этого файла CSV, без него — пустая система.")));
    parser.addPositionalArgument(QStringLiteral("ФАЙЛ"),
                                 QStringLiteral("Файл сети CSV (с --network)."),
                                 QStringLiteral("[ФАЙЛ]"));
    parser.addHelpOption();
    parser.addVersionOption();
}

bool asksOnTerminal(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    // Unknown options are Qt's, for the window: only ours are looked at here.
    parser.parse(arguments);
    return parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) ||
           parser.isSet(QStringLiteral("version"));
}

} // namespace

std::optional<QString> networkRequested(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    parser.parse(arguments);
    if (!parser.isSet(QStringLiteral("network")))
        return std::nullopt;
    const QStringList files = parser.positionalArguments();
    return files.isEmpty() ? QString() : files.front();
}

void answerTerminalRequests(int& argc, char** argv) {
    if (!asksOnTerminal(argumentsOf(argc, argv)))
        return;
    // An application without a display, for the program's name and version
    // and Qt's Russian texts of the standard options.
    QCoreApplication terminal(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELOR_VERSION));
    QTranslator translator;
    if (translator.load(QStringLiteral("qtbase_ru"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
    QCommandLineParser parser;
    describe(parser);
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    parser.showHelp(); // both end the program
}
