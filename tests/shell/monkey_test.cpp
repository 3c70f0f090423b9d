#include "shell/monkey_walk.h"

#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

// Thousands of random actions of a person over every page: typing anything,
// picking items, clicking every button, switching pages, answering every
// question at random. After each one the window must have shown only the boxes
// it is meant to show, let no failure past its guard and written only numbers
// that read back. VELOR_MONKEY_ACTIONS and VELOR_MONKEY_SEED make a longer or
// another walk; a failure names the seed and the action to replay it.
namespace {

using monkey::Walk;

Walk* activeWalk = nullptr;

void printAndAbort(const QString& failure) {
    const QString text = activeWalk ? activeWalk->report(failure) : failure;
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::abort();
}

// Every warning of Qt during the walk is a fault of the window, except the
// offscreen platform's notes on what it cannot do (raise a popup, grab keys).
void recordQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg ||
        message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (type == QtFatalMsg)
        printAndAbort(QStringLiteral("Qt fatal: ") + message);
    if (activeWalk)
        activeWalk->qtMessages << message;
}

void reportTermination() {
    printAndAbort(QStringLiteral("terminated: an exception escaped the event loop"));
}

quint64 seedFromEnvironment() {
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("VELOR_MONKEY_SEED").toULongLong(&ok);
    return ok ? seed : monkey::defaultSeed;
}

int actionsFromEnvironment() {
    bool ok = false;
    const int actions = qEnvironmentVariableIntValue("VELOR_MONKEY_ACTIONS", &ok);
    return ok && actions > 0 ? actions : monkey::defaultActions;
}

// A long walk outlasts Qt Test's five minutes per test function; the watchdog
// reads its limit when the test starts, so it is set before main runs.
const bool walkTimeoutSet = [] {
    constexpr qint64 msPerAction = 20;
    constexpr qint64 qtTestDefaultMs = 300000;
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv(
            "QTEST_FUNCTION_TIMEOUT",
            QByteArray::number(std::max(qtTestDefaultMs, actionsFromEnvironment() * msPerAction)));
    return true;
}();

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void randomActionsKeepTheWindowSound() {
        Walk walk;
        walk.seed = seedFromEnvironment();
        walk.actions = actionsFromEnvironment();
        WindowFixture window;
        monkey::Monkey walker(window, walk);
        QCOMPARE(walker.duplicateNames(), QStringList());

        activeWalk = &walk;
        const QtMessageHandler previousHandler = qInstallMessageHandler(recordQtMessage);
        const std::terminate_handler previousTerminate = std::set_terminate(reportTermination);
        QString failure;
        for (walk.current = 1; walk.current <= walk.actions && failure.isEmpty(); ++walk.current)
            failure = walker.step();
        --walk.current;
        std::set_terminate(previousTerminate);
        qInstallMessageHandler(previousHandler);
        activeWalk = nullptr;

        if (!failure.isEmpty())
            QFAIL(qPrintable(walk.report(failure)));
        QCOMPARE(walker.untouched(), QStringList());
        qInfo("%d random actions from seed %llu on %lld controls, %lld message boxes", walk.actions,
              walk.seed, static_cast<long long>(walker.actedOnCount()),
              static_cast<long long>(window.messages.shown.size()));
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
