/*
 * Builds the velor-calc command line with CLI11 and runs what it asks for. runCommandLine
 * registers the air settings as global options, then one subcommand per element (tees excepted),
 * route and network, all writing into one Request, with only the element named on the line given
 * its column options. After parsing, the setting texts become Settings, and the run goes to the
 * network files if network was given, else to the route files when no element callback set a name,
 * else to a single fitting as text or CSV. Help and error texts are Russian, and columnOptions is
 * checked at compile time against duct::inputColumns.
 */
#include "cli/command_line.h"

#include "cli/diagnostic_printer.h"
#include "cli/exit_status.h"
#include "cli/fitting_report.h"
#include "cli/network_files.h"
#include "cli/route_files.h"
#include "cli/settings_options.h"
#include "cli/system_option.h"
#include "cli/usage_errors.h"
#include "cli/workbook_output.h"
#include "duct/columns.h"
#include "duct/element.h"
#include "files/workbook_parameters.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

using velor::cli::GivenColumns;
using velor::duct::Settings;

// name serves as the option's spelling after "--" and as the key under which its text is stored in
// GivenColumns, so it must match the column name; meaning is only help text.
struct ColumnOption {
    const char* name;
    const char* meaning;
};

// Every input column but element, as an option of each element.
constexpr ColumnOption columnOptions[] = {
    {"flow", "расход воздуха, м³/ч"},
    {"size", "сечение, мм: 200 — круглое (диаметр), 400x200 — прямоугольное a×b, где b — сторона "
             "в плоскости поворота (как на рисунке в окне); у перехода — где поток входит"},
    {"size2", "сечение перехода, где поток выходит, мм"},
    {"length", "м: длина участка, длина перехода, смещение l z-образного колена"},
    {"angle", "град.: угол раскрытия перехода, угол поворота отвода или колена"},
    {"n", "второй вход таблицы: n=l/D (конфузоры), n=F1/F2 (диффузор), F2/F1 (внезапное "
          "сужение), F1/F2 (внезапное расширение), R/Dэкв (отвод), l/b (колено z-образное)"},
    {"radius", "м: радиус отвода R"},
    {"c", "поправочный коэффициент C прямоугольного сечения"},
    {"mounting", "установка входного конфузора: flush (заподлицо, по умолчанию) или free"},
    {"shape", "round или rect: сечение элемента, заданного без size (rect требует c)"},
    {"zeta", "К.М.С., заданный пользователем (для other)"},
    {"roughness", "мм: эквивалентная шероховатость Kэ этого участка"},
    {"dp", "Па: перепад давления оборудования (device) по каталогу"},
};

// The route columns that are no option of an element: the air's temperature
// is a setting of the whole command line, a section only labels rows.
constexpr std::string_view columnsOfRoutesOnly[] = {"temperature", "vmax", "zeta_section", "parent",
                                                    "section"};

// The route columns, each an option of every element (velor-calc ELEMENT --help).
std::string columnsHelp() {
    // Names are padded to this width after a two-space indent: "flow" gets 10 spaces, so every
    // meaning starts at column 16; "zeta_section", the longest name used here, has 12 characters.
    constexpr std::size_t nameWidth = 14;
    std::string help = "Столбцы маршрута и параметры элементов:\n";
    const auto line = [&help](std::string_view name, std::string_view meaning) {
        help += "  ";
        help += name;
        help.append(nameWidth - name.size(), ' ');
        help += meaning;
        help += '\n';
    };
    // element comes first and the route-only columns last, around columnOptions in its own order,
    // the same order optionsAreTheColumns checks against the input columns.
    line("element", "элемент (см. выше)");
    for (const ColumnOption& column : columnOptions)
        line(column.name, column.meaning);
    line("temperature", "°C: температура воздуха в этой строке (см. --temperature)");
    line("section", "участок: в маршруте переносится в результат, в сети собирает участок");
    line("parent", "сеть: предыдущий участок, ближе к вентилятору");
    line("vmax", "сеть: скорость, м/с, по которой подбирается сечение auto");
    line("zeta_section", "сеть: участок, к скорости которого отнесён zeta строки other (как в "
                         "таблицах тройников — к сборному)");
    help += "\nСтолбцы и элементы можно называть и по-русски, в любом регистре: элемент, расход\n"
            "(L), сечение (размер), сечение2, длина (l), угол, n, радиус, C, установка, форма,\n"
            "кмс, шероховатость, перепад давления (dp), температура, участок (№ участка),\n"
            "предыдущий; единица после запятой или в скобках — не часть имени («Расход, м3/ч»,\n"
            "«Длина (м)»); воздуховод, входной конфузор, конфузор, внезапное сужение,\n"
            "диффузор, внезапное расширение, отвод, колено, z-колено (утка), местное\n"
            "сопротивление, оборудование, тройник на проход, тройник на ответвление (тройники\n"
            "— только в сети).\n"
            "z-elbow — колено из двух поворотов на 90° с острыми кромками.\n"
            "\nРасход и сечение переносятся вниз: строка без flow берёт расход ближайшей\n"
            "строки выше, где он задан; строка без size — сечение, в котором воздух выходит\n"
            "из строки выше (size2 перехода, у входного конфузора без size2 — его size,\n"
            "иначе size); в сети участок начинается в сечении своего воздуховода, где бы ни\n"
            "стояла его строка. size2 задаётся только у переходов.\n"
            "Перенесённое сечение служит и для C, R/Dэкв и l/b, кроме строк с shape или c:\n"
            "там оно даёт только скорость. К результату добавляются столбцы coefficient,\n"
            "velocity, dynamic_pressure, lambda, friction, loss, total, error и warning.\n"
            "Файл в Windows-1251 (CSV из русского Excel) читается и пишется в Windows-1251.\n"
            "Код выхода: 0 — всё рассчитано, 1 — есть строки с ошибкой или без потерь (с\n"
            "--strict — и с предупреждениями), 2 — задание не выполнено (параметры, файлы,\n"
            "запись).\n";
    return help;
}

// The options are the route's input columns after element, in their order,
// but for those of routes only.
consteval bool optionsAreTheColumns() {
    // option walks columnOptions while input walks the input columns from 1, skipping column 0,
    // the element itself.
    std::size_t option = 0;
    for (std::size_t input = 1; input < std::size(velor::duct::inputColumns); ++input) {
        const std::string_view column = velor::duct::inputColumns[input];
        if (std::find(std::begin(columnsOfRoutesOnly), std::end(columnsOfRoutesOnly), column) !=
            std::end(columnsOfRoutesOnly))
            continue;
        // Each column not of routes only must be the next option by name; running out of options
        // or finding another name fails the check.
        if (option == std::size(columnOptions) || columnOptions[option++].name != column)
            return false;
    }
    // Also fails when options are left over, so an option without its column is caught as well as
    // a column without its option.
    return option == std::size(columnOptions);
}
// Adding, removing or reordering an input column without the same change to columnOptions stops
// the build here.
static_assert(optionsAreTheColumns());

void speakRussian(CLI::App& app) {
    auto formatter = std::make_shared<CLI::Formatter>();
    formatter->label("Usage", "Запуск");
    formatter->label("OPTIONS", "ПАРАМЕТРЫ");
    formatter->label("SUBCOMMAND", "КОМАНДА");
    formatter->label("SUBCOMMANDS", "КОМАНДЫ");
    formatter->label("TEXT", "ТЕКСТ");
    formatter->label("Positionals", "Аргументы");
    formatter->column_width(28);
    app.formatter(formatter);
    app.option_defaults()->group("Параметры");
    app.set_help_flag("-h,--help", "показать эту справку и выйти")->group("Параметры");
    app.set_version_flag("-v,--version", "velor-calc " VELOR_VERSION, "показать версию и выйти")
        ->group("Параметры");
    // Every parse failure other than help is printed as the program name, usageMessage's text for
    // the failed app, and a pointer to --help.
    app.failure_message([](const CLI::App* failed, const CLI::Error& error) {
        return "velor-calc: " + velor::cli::usageMessage(error, *failed) +
               "\nСправка: velor-calc --help\n";
    });
}

// Which command ran, and what it was given.
struct Request {
    // The texts as typed; settingsOf turns them into Settings only after parsing.
    velor::cli::SettingTexts settings;
    // Set by the element subcommand's callback; empty after parsing means route or network ran
    // instead.
    std::string element;
    GivenColumns given;
    bool csv = false;
    // "-" stands for standard input, and is passed to the report parameters as standardInput.
    std::string routeFile = "-";
    bool strict = false;
    velor::cli::NetworkRequest network;
    // Unknown leaves the encoding to be told from the file's contents.
    velor::text::TextEncoding encoding = velor::text::TextEncoding::Unknown;
    std::string output;
    std::string format;
};

// The element a command line names, if any: only its options are built, the
// others' would only cost time at every start.
std::string_view elementAsked(int argc, char** argv) {
    // Every argument is tried, not just the first, so global options placed before the element do
    // not hide it; the first argument that names an element wins.
    for (int index = 1; index < argc; ++index) {
        if (velor::duct::elementNamed(argv[index]))
            return argv[index];
    }
    return {};
}

void addElements(CLI::App& app, Request& request, std::string_view asked) {
    // Every element gets a subcommand so that help lists them all, but only the asked one gets its
    // options.
    for (const velor::duct::ElementName& element : velor::duct::elementNames()) {
        // Tees are not offered as commands at all: they are worked out in a network only.
        if (element.element == velor::duct::Element::TeePass ||
            element.element == velor::duct::Element::TeeBranch)
            continue; // worked out in a network only
        CLI::App* command =
            app.add_subcommand(std::string(element.name), std::string(element.description));
        command->group("Элементы");
        command->get_help_ptr()->group("Параметры");
        // Fallthrough lets the global options such as --density follow the element name and still
        // be parsed by the main app.
        command->fallthrough();
        const std::string name(element.name);
        // The name is captured as an owned std::string copy, since the callback runs during parse,
        // after this loop's element has gone.
        command->callback([&request, name] { request.element = name; });
        // Any other element keeps no options; it cannot be on the command line anyway, because
        // elementAsked would have returned it.
        if (element.name != asked)
            continue;
        for (const ColumnOption& column : columnOptions) {
            command
                ->add_option_function<std::string>(
                    std::string("--") + column.name,
                    [&request, column](const std::string& text) {
                        // The text is stored unparsed under the column's name; reportFitting and
                        // reportFittingAsCsv read it from there.
                        request.given[column.name] = text;
                    },
                    column.meaning)
                ->type_name("");
        }
        command->add_flag("--csv", request.csv,
                          "вывести как маршрут из одной строки: заголовок и строка CSV");
    }
}

// --format of a command that writes a file.
void addFormat(CLI::App& command, std::string& format) {
    // Left empty by default: outputFormatOf then chooses xlsx for an output ending in .xlsx and
    // csv otherwise.
    command
        .add_option("--format", format,
                    "csv или xlsx (книга Excel с таблицей, отметками и параметрами расчёта); по "
                    "умолчанию xlsx для OUT с окончанием .xlsx, иначе csv")
        ->type_name("");
}

// --strict of a command that reads a file.
void addStrict(CLI::App& command, bool& strict) {
    command.add_flag("--strict", strict,
                     "предупреждения — тоже код выхода 1: для сценариев, которые проверяют файл, "
                     "прежде чем передать его дальше");
}

// --encoding of a command that reads a file.
void addEncoding(CLI::App& command, velor::text::TextEncoding& encoding) {
    command
        .add_option_function<std::string>(
            "--encoding",
            [&encoding](const std::string& name) {
                // Only these four spellings are accepted; any other name throws ValidationError, a
                // CLI::ParseError, so runCommandLine reports it and returns UsageError.
                if (name == "utf-8" || name == "UTF-8")
                    encoding = velor::text::TextEncoding::Utf8;
                else if (name == "cp1251" || name == "CP1251")
                    encoding = velor::text::TextEncoding::Cp1251;
                else
                    throw CLI::ValidationError("--encoding",
                                               "ожидается utf-8 или cp1251, а не «" + name + "»");
            },
            "кодировка файла: utf-8 или cp1251 (по умолчанию — по содержимому: файл не в UTF-8 "
            "читается как Windows-1251); результат — в той же кодировке")
        ->type_name("");
}

// The network subcommand fills its own NetworkRequest, which runNetworkFiles takes whole, apart
// from the settings and temperature.
void addNetwork(CLI::App& app, velor::cli::NetworkRequest& request) {
    CLI::App* network = app.add_subcommand(
        "network", "аэродинамический расчёт разветвлённой сети из файла CSV: расходы, тройники, "
                   "магистраль, увязка ответвлений, подбор сечений");
    network->group("Сеть");
    network->get_help_ptr()->group("Параметры");
    network->fallthrough();
    // The positional FILE is optional: left unset it means standard input, as the help says.
    network->add_option("FILE", request.file, "файл сети CSV (- или без файла — стандартный ввод)")
        ->type_name("");
    network
        ->add_option("-o,--output", request.output,
                     "записать таблицу участков в файл, а не на стандартный вывод")
        ->type_name("OUT");
    network->add_option("--rows", request.rows, "записать все строки с их расчётом в файл")
        ->type_name("ROWS");
    network
        ->add_option("--system", request.system,
                     "система: " + velor::cli::systemNamesText() + "; по умолчанию приточная")
        ->type_name("");
    network
        ->add_option("--tolerance", request.tolerance,
                     "допустимая невязка ответвлений, % (10): выше — диафрагма")
        ->type_name("");
    network
        ->add_option("--vmax", request.maxVelocity,
                     "скорость, м/с, по которой подбирается сечение auto (6)")
        ->type_name("");
    network
        ->add_option("--sizes", request.sizes,
                     "файл стандартных размеров, по одному в строке (200, 400x200) вместо "
                     "встроенных")
        ->type_name("FILE");
    addFormat(*network, request.format);
    addEncoding(*network, request.encoding);
    addStrict(*network, request.strict);
}

// Route options fill the shared Request: routeFile, output, format, encoding and strict.
void addRoute(CLI::App& app, Request& request) {
    CLI::App* route = app.add_subcommand(
        "route", "рассчитать маршрут из файла CSV (- или без файла — стандартный ввод)");
    route->group("Маршрут");
    route->get_help_ptr()->group("Параметры");
    route->fallthrough();
    route->add_option("FILE", request.routeFile, "файл маршрута CSV")->type_name("");
    addEncoding(*route, request.encoding);
    route
        ->add_option("-o,--output", request.output,
                     "записать результат в файл, а не на стандартный вывод (- — стандартный вывод)")
        ->type_name("OUT");
    addFormat(*route, request.format);
    addStrict(*route, request.strict);
}

} // namespace

// What stands where a command should: the first argument that is neither an
// option nor a global option's value.
std::string commandTyped(const CLI::App& app, int argc, char** argv) {
    // Arguments that start with "-" are skipped, and so is the next one when that option expects a
    // value: for "--density 1,2 foo" the loop skips "1,2" and returns "foo".
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        if (!argument.starts_with("-"))
            return argument;
        const CLI::Option* option = app.get_option_no_throw(argument);
        if (option && option->get_items_expected_min() > 0)
            ++index; // its value
    }
    return {};
}

int runCommandLine(int argc, char** argv) {
    CLI::App app("velor-calc — К.М.С. фасонных частей воздуховодов и потери давления маршрута: "
                 "те же таблицы и расчёты, что в окне «Велор».\n"
                 "Числа — с десятичной запятой или точкой; сечения — в мм.",
                 "velor-calc");
    speakRussian(app);
    // Exactly one subcommand is required: an element, route or network.
    app.require_subcommand(1);
    Request request;
    app.add_option("--density", request.settings.density, "плотность воздуха ρ, кг/м³ (1,2)")
        ->type_name("");
    app.add_option("--viscosity", request.settings.viscosity,
                   "кинематическая вязкость ν, м²/с (0,00001506)")
        ->type_name("");
    app.add_option("--roughness", request.settings.roughness,
                   "эквивалентная шероховатость стенок Kэ, мм (0,1)")
        ->type_name("");
    app.add_option("--temperature", request.settings.temperature,
                   "температура воздуха, °C: ρ = 353,1/(273,15 + t), ν — по Сатерленду; "
                   "--density и --viscosity важнее")
        ->type_name("");
    // Called before parsing, since the asked element decides which options get built.
    addElements(app, request, elementAsked(argc, argv));
    addRoute(app, request);
    addNetwork(app, request.network);
    app.footer(columnsHelp() +
               "\nПример: velor-calc confusor --size 200 --size2 100 --length 0,5 --flow 400\n"
               "         velor-calc route маршрут.csv -o расчёт.csv\n"
               "         velor-calc network сеть.csv -o участки.csv --rows строки.csv");

    // With no arguments at all, the full help goes to standard error and the run counts as a usage
    // error.
    if (argc < 2) {
        std::fputs(app.help().c_str(), stderr);
        return velor::cli::UsageError;
    }
    Settings settings;
    try {
        app.parse(argc, argv);
        // Done after parse, because parse is what fills request.settings with the typed texts.
        settings = velor::cli::settingsOf(request.settings);
    } catch (const CLI::CallForVersion& version) {
        std::printf("%s\n", version.what());
        return 0;
    } catch (const CLI::ParseError& error) {
        // A ParseError with exit code 0 is the help request; app.exit prints the help and returns
        // 0.
        if (error.get_exit_code() == 0)
            return app.exit(error); // the help
        const std::string typed = commandTyped(app, argc, argv);
        // When no subcommand was recognised but a word stands where a command should, the error
        // names that word and lists the commands instead of showing CLI11's own message.
        if (app.get_subcommands().empty() && !typed.empty())
            std::fprintf(stderr,
                         "velor-calc: неизвестная команда «%s»; команды: %s\nСправка: "
                         "velor-calc --help\n",
                         typed.c_str(), velor::cli::commandList(app).c_str());
        else
            app.exit(error);
        return velor::cli::UsageError;
    }
    // network is tested first; it never sets request.element, so without this test it would be
    // taken for a route.
    if (app.got_subcommand("network"))
        return velor::cli::runNetworkFiles(request.network, settings, request.settings.temperature);
    // With the subcommand required, an empty element here means route ran.
    if (request.element.empty()) {
        const std::optional<velor::cli::OutputFormat> format =
            velor::cli::outputFormatOf(request.format, request.output);
        // A format outputFormatOf does not accept ends the run as a usage error before any file is
        // read.
        if (!format)
            return velor::cli::UsageError;
        return velor::cli::runRouteFiles(
            request.routeFile, request.output, *format, settings, request.encoding,
            velor::files::reportParameters(settings, request.settings.temperature,
                                           request.routeFile == "-" ? velor::cli::standardInput
                                                                    : request.routeFile),
            request.strict);
    }
    // --csv writes the single fitting as a header and one CSV row; otherwise reportFitting writes
    // its text report.
    if (request.csv)
        return velor::cli::reportFittingAsCsv(request.element, request.given, settings, stdout,
                                              stderr);
    return velor::cli::reportFitting(request.element, request.given, settings, stdout, stderr);
}
