/*
 * Checks what velor-calc reports once a route or network has been worked out. That covers the exit
 * status from statusOf, the system names systemNamed takes, the network summary line
 * DiagnosticPrinter::summarize writes, and the fan pressure warning. The printed() helper captures
 * a printer's output in memory so the expected lines can be compared whole. Each parameterized
 * suite names its cases through caseName.
 */
#include "cli/diagnostic_printer.h"
#include "cli/exit_status.h"
#include "cli/system_option.h"
#include "network/fan_pressure.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

// What velor-calc makes of a worked-out route or network: its exit status,
// with --strict and without, and the lines it ends with on standard error.

namespace velor::cli {
namespace {

// What a printer wrote, the file named "сеть.csv".
std::string printed(const std::function<void(DiagnosticPrinter&)>& print) {
    // open_memstream allocates the buffer itself, and it sets text and size only when the stream
    // is flushed or closed.
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* messages = open_memstream(&text, &size);
    DiagnosticPrinter printer("сеть.csv", "", messages);
    print(printer);
    // The stream is closed before its text is read, because only then are the last bytes and the
    // final size in place. The buffer is then the caller's to free.
    std::fclose(messages);
    std::string said(text, size);
    std::free(text);
    return said;
}

// How a run went, as a route and a network count it alike.
struct Outcome {
    // The counts default to zero, so each case sets only the one it is about. The same values fill
    // the route's and the network's counts alike.
    long failed = 0;
    long notCounted = 0;
    long warned = 0;
    // 300 Pa is well under the 5000 Pa limit the FanPressure cases show, so only cases that set it
    // reach the warning.
    double fanPressure = 300; // Pa; a route has no fan
};

// The expected exit status for the route and for the network, which can differ only through the
// fan pressure.
struct StatusCase {
    const char* name;
    Outcome outcome;
    bool strict;
    ExitStatus route;
    ExitStatus network;
};
std::ostream& operator<<(std::ostream& out, const StatusCase& row) {
    return out << row.name;
}

class Status : public testing::TestWithParam<StatusCase> {};

// Both summaries are otherwise fixed: a finished route of ten rows, and a network of ten sections
// with a main direction. Only the counts and the main loss vary between cases.
TEST_P(Status, WarningsFailOnlyAStrictRun) {
    const Outcome& outcome = GetParam().outcome;
    route::RouteSummary route;
    route.finished = true;
    route.rows = 10;
    route.failed = outcome.failed;
    route.notCounted = outcome.notCounted;
    route.warned = outcome.warned;
    network::NetworkSummary network;
    network.sections = 10;
    network.failedRows = outcome.failed;
    network.rowsNotCounted = outcome.notCounted;
    network.warnedRows = outcome.warned;
    network.mainDirection = {"1"};
    network.mainLoss = outcome.fanPressure;
    EXPECT_EQ(statusOf(route, GetParam().strict), GetParam().route);
    EXPECT_EQ(statusOf(network, GetParam().strict), GetParam().network);
}

// Failed rows and rows left uncounted give SomeRowsNotWorkedOut with or without --strict, while
// warnings do so only under --strict. The fan pressure counts only for a network, and only above
// 5000 Pa: 5000.01 fails a strict run, but 5000 exactly does not.
INSTANTIATE_TEST_SUITE_P(
    Runs, Status,
    testing::Values(
        StatusCase{"Clean", {}, false, AllWorkedOut, AllWorkedOut},
        StatusCase{"CleanStrict", {}, true, AllWorkedOut, AllWorkedOut},
        StatusCase{"Warned", {.warned = 3}, false, AllWorkedOut, AllWorkedOut},
        StatusCase{"WarnedStrict", {.warned = 3}, true, SomeRowsNotWorkedOut, SomeRowsNotWorkedOut},
        StatusCase{"Failed", {.failed = 1}, false, SomeRowsNotWorkedOut, SomeRowsNotWorkedOut},
        StatusCase{"FailedStrict", {.failed = 1}, true, SomeRowsNotWorkedOut, SomeRowsNotWorkedOut},
        StatusCase{
            "WithoutLoss", {.notCounted = 1}, false, SomeRowsNotWorkedOut, SomeRowsNotWorkedOut},
        // The fan's pressure is a network's warning, with no row to it.
        StatusCase{
            "FanPressureDoubtful", {.fanPressure = 5000.01}, false, AllWorkedOut, AllWorkedOut},
        StatusCase{"FanPressureDoubtfulStrict",
                   {.fanPressure = 5000.01},
                   true,
                   AllWorkedOut,
                   SomeRowsNotWorkedOut},
        StatusCase{"FanPressureAtTheLimitStrict",
                   {.fanPressure = 5000},
                   true,
                   AllWorkedOut,
                   AllWorkedOut}),
    caseName);

// Here statusOf is called with one argument, and a failed section fails the network although no
// row is counted as failed.
TEST(Status, AFailedSectionFailsANetwork) {
    network::NetworkSummary network;
    network.failedSections = 1;
    EXPECT_EQ(statusOf(network), SomeRowsNotWorkedOut);
}

struct SystemCase {
    const char* name;
    const char* typed;
    std::optional<network::System> system;
};
std::ostream& operator<<(std::ostream& out, const SystemCase& row) {
    return out << row.name;
}

class SystemOption : public testing::TestWithParam<SystemCase> {};

// Only the exact listed forms are taken. The masculine form, a form followed by another word, and
// the empty text all give no system.
TEST_P(SystemOption, NamesItsSystem) {
    EXPECT_EQ(systemNamed(GetParam().typed), GetParam().system);
    // The help and the refusal list every name taken.
    if (GetParam().system) {
        EXPECT_NE(systemNamesText().find(GetParam().typed), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, SystemOption,
    testing::Values(SystemCase{"supply", "supply", network::System::Supply},
                    SystemCase{"pritok", "приток", network::System::Supply},
                    SystemCase{"pritochnaya", "приточная", network::System::Supply},
                    SystemCase{"nagnetanie", "нагнетание", network::System::Supply},
                    SystemCase{"exhaust", "exhaust", network::System::Exhaust},
                    SystemCase{"vytyazhka", "вытяжка", network::System::Exhaust},
                    SystemCase{"vytyazhnaya", "вытяжная", network::System::Exhaust},
                    SystemCase{"vsasyvanie", "всасывание", network::System::Exhaust},
                    SystemCase{"Empty", "", std::nullopt},
                    SystemCase{"Masculine", "приточный", std::nullopt},
                    SystemCase{"WithSystem", "приточная система", std::nullopt}),
    caseName);

// The supply names come first, then the exhaust names, each in the order the table above lists
// them.
TEST(SystemOption, TheRefusalSaysWhichNamesGoWithWhichSystem) {
    EXPECT_EQ(systemNamesText(), "приточная (supply, приток, приточная, нагнетание) или вытяжная "
                                 "(exhaust, вытяжка, вытяжная, всасывание)");
}

struct SummaryCase {
    const char* name;
    network::System system;
    long warnedRows;
    long failedRows;
    std::string said;
};
std::ostream& operator<<(std::ostream& out, const SummaryCase& row) {
    return out << row.name;
}

class NetworkSummaryLine : public testing::TestWithParam<SummaryCase> {};

// The fixed summary gives the shared text below: 340.294 Pa is printed as "340,29", the direction
// as "1 → 2 → 3", and overTolerance as 1.
TEST_P(NetworkSummaryLine, NamesTheSystemAndTheRowsToCheck) {
    network::NetworkSummary summary;
    summary.system = GetParam().system;
    summary.sections = 16;
    summary.failedRows = GetParam().failedRows;
    summary.warnedRows = GetParam().warnedRows;
    summary.mainDirection = {"1", "2", "3"};
    summary.mainLoss = 340.294;
    summary.overTolerance = 1;
    EXPECT_EQ(printed([&](DiagnosticPrinter& printer) { printer.summarize(summary); }),
              GetParam().said);
}

// The errors count in this text stays 0 even in the case with failedRows 1. Failed rows show only
// through the "не менее" wording before the loss.
const std::string mainDirection = "магистраль 1 → 2 → 3, потери 340,29 Па — давление, которое "
                                  "должен развить вентилятор; ветвей с невязкой выше допустимой: "
                                  "1; участков 16, с ошибками 0";

// The system picks the line's opening words. The part about warnings is appended only when
// warnedRows is above zero.
INSTANTIATE_TEST_SUITE_P(
    Networks, NetworkSummaryLine,
    testing::Values(
        SummaryCase{"SupplyClean", network::System::Supply, 0, 0,
                    "velor-calc: сеть.csv: приточная система: " + mainDirection + "\n"},
        SummaryCase{"ExhaustClean", network::System::Exhaust, 0, 0,
                    "velor-calc: сеть.csv: вытяжная система: " + mainDirection + "\n"},
        SummaryCase{"SupplyWarned", network::System::Supply, 14, 0,
                    "velor-calc: сеть.csv: приточная система: " + mainDirection +
                        "; с предупреждениями 14 — проверьте их до подбора вентилятора\n"},
        SummaryCase{"ExhaustWarned", network::System::Exhaust, 1, 0,
                    "velor-calc: сеть.csv: вытяжная система: " + mainDirection +
                        "; с предупреждениями 1 — проверьте их до подбора вентилятора\n"},
        // A loss that leaves rows out is a least one, warned or not.
        SummaryCase{"FailedAndWarned", network::System::Supply, 2, 1,
                    "velor-calc: сеть.csv: приточная система: магистраль 1 → 2 → 3, потери не "
                    "менее 340,29 Па — давление, которое должен развить вентилятор; ветвей с "
                    "невязкой выше допустимой: 1; участков 16, с ошибками 0; с предупреждениями "
                    "2 — проверьте их до подбора вентилятора\n"}),
    caseName);

// Empty "said" means no warning was produced, and so nothing printed.
struct FanPressureCase {
    const char* name;
    double pressure;  // Pa
    std::string said; // empty for none
};
std::ostream& operator<<(std::ostream& out, const FanPressureCase& row) {
    return out << row.name;
}

class FanPressure : public testing::TestWithParam<FanPressureCase> {};

// The warning's presence and fanPressureDoubtful must agree, so the exit status and the printed
// warning cannot disagree.
TEST_P(FanPressure, AboveAnyFansIsWarnedOfAsUnitsMistaken) {
    network::NetworkSummary summary;
    summary.mainDirection = {"1"};
    summary.mainLoss = GetParam().pressure;
    const std::optional<table::Diagnostic> warning = network::fanPressureWarning(summary);
    EXPECT_EQ(printed([&](DiagnosticPrinter& printer) {
                  if (warning)
                      printer.report(*warning);
              }),
              GetParam().said);
    EXPECT_EQ(network::fanPressureDoubtful(summary), warning.has_value());
}

// The limit is exclusive: 5000 gives no warning, 5000.01 does. The pressure is printed with two
// decimals and a comma.
INSTANTIATE_TEST_SUITE_P(
    Pressures, FanPressure,
    testing::Values(FanPressureCase{"AFansOwn", 340.29, ""},
                    FanPressureCase{"AtTheLimit", 5000, ""},
                    FanPressureCase{"JustAbove", 5000.01,
                                    "velor-calc: предупреждение: давление вентилятора 5000,01 Па "
                                    "больше 5000 Па: проверьте единицы — length (м), flow "
                                    "(м³/ч), size (мм), dp (Па)\n"},
                    FanPressureCase{"LengthsInMillimetres", 882671.16,
                                    "velor-calc: предупреждение: давление вентилятора 882671,16 "
                                    "Па больше 5000 Па: проверьте единицы — length (м), flow "
                                    "(м³/ч), size (мм), dp (Па)\n"}),
    caseName);

} // namespace
} // namespace velor::cli
