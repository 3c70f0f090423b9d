/*
 * Runs the route calculation over whole CSV files and checks three things: the rows it writes
 * back, its messages on standard error, and its exit status. runRouteOver feeds a file's text as
 * route.csv. Each input row is copied with the computed columns appended after the input's own. A
 * failing row keeps its place, gets its error in the error column, and is reported on standard
 * error as route.csv:<line>. Further tests cover the output's encoding when a Windows-1251 byte
 * first appears far down the file, read from a file or from a pipe. They also check that air and
 * wall settings reach the figures.
 */
#include "route/route_run.h"
#include "support/case_name.h"
#include "support/route_run_over.h"
#include "text/text_encoding.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <ostream>
#include <string>
#include <system_error>
#include <thread>

namespace velor::route {
namespace {

// The columns appended to every row, in this order. A file that already has one of them is
// refused, as ComputedColumnGiven shows.
constexpr const char* computed =
    "coefficient;velocity;dynamic_pressure;lambda;friction;loss;total;error;warning";

// A parameterised case: file is the input text, out the expected standard output, messages the
// expected standard error, and status the expected exit status.
struct RouteCase {
    const char* name;
    std::string file;
    cli::ExitStatus status;
    std::string out;
    std::string messages;
};
std::ostream& operator<<(std::ostream& out, const RouteCase& row) {
    return out << row.name;
}

class Route : public testing::TestWithParam<RouteCase> {};

// Output, messages and status are all checked, so a row that is written correctly but reported
// wrongly still fails.
TEST_P(Route, WritesEveryRowBackWithItsFigures) {
    const RouteRunOver ran = runRouteOver(GetParam().file);
    EXPECT_EQ(ran.out, GetParam().out);
    EXPECT_EQ(ran.messages, GetParam().messages);
    EXPECT_EQ(ran.status, GetParam().status);
}

// The expected header for inputs whose header is exactly element;flow;size;length with semicolons
// and LF endings.
const std::string header = std::string("element;flow;size;length;") + computed + "\n";

INSTANTIATE_TEST_SUITE_P(
    Files, Route,
    testing::Values(
        RouteCase{"TwoDuctsAndATotal",
                  "element;flow;size;length\nduct;1200;200;5\nduct;2000;400x200;10\n",
                  cli::AllWorkedOut,
                  header + "duct;1200;200;5;;10,61;67,55;0,0195;6,578;32,89;32,89;;\n" +
                      "duct;2000;400x200;10;;6,94;28,94;0,0192;2,083;20,83;53,72;;\n",
                  ""},
        // Unknown columns are copied through, wherever they stand.
        RouteCase{"OtherColumnsCopied",
                  "note;element;flow;size;length\nмагистраль;duct;1200;200;5\n", cli::AllWorkedOut,
                  std::string("note;element;flow;size;length;") + computed +
                      "\nмагистраль;duct;1200;200;5;;10,61;67,55;0,0195;6,578;32,89;32,89;;\n",
                  ""},
        // The failing row keeps its place and is left out of the total.
        RouteCase{"AFailingRowGoesOn",
                  "element;flow;size;length\nduct;1200;200;5\nduct;x;200;5\nduct;1200;200;5\n",
                  cli::SomeRowsNotWorkedOut,
                  header + "duct;1200;200;5;;10,61;67,55;0,0195;6,578;32,89;32,89;;\n" +
                      "duct;x;200;5;;;;;;;;flow «x»: ожидается число — расход в м³/ч;\n" +
                      "duct;1200;200;5;;10,61;67,55;0,0195;6,578;32,89;65,78;;\n",
                  "route.csv:3: flow «x»: ожидается число — расход в м³/ч\n"},
        RouteCase{
            "QuotedFields", "element;flow;size;length;note\nduct;1200;200;5;\"a;b \"\"c\"\"\nd\"\n",
            cli::AllWorkedOut,
            std::string("element;flow;size;length;note;") + computed +
                "\nduct;1200;200;5;\"a;b \"\"c\"\"\nd\";;10,61;67,55;0,0195;6,578;32,89;32,89;;\n",
            ""},
        RouteCase{"CrlfLineEndsKept", "element;flow;size;length\r\nduct;1200;200;5\r\n",
                  cli::AllWorkedOut,
                  std::string("element;flow;size;length;") + computed +
                      "\r\nduct;1200;200;5;;10,61;67,55;0,0195;6,578;32,89;32,89;;\r\n",
                  ""},
        // The mark is written back too: spreadsheets read the file as UTF-8 by it.
        RouteCase{"ByteOrderMark",
                  "\xEF\xBB\xBF"
                  "element;flow;size;length\nduct;1200;200;5\n",
                  cli::AllWorkedOut,
                  "\xEF\xBB\xBF" + header +
                      "duct;1200;200;5;;10,61;67,55;0,0195;6,578;32,89;32,89;;\n",
                  ""},
        RouteCase{
            "Tabs", "element\tflow\tsize\tlength\nduct\t1200\t200\t5\n", cli::AllWorkedOut,
            "element\tflow\tsize\tlength\tcoefficient\tvelocity\tdynamic_pressure\tlambda\t"
            "friction\tloss\ttotal\terror\twarning\nduct\t1200\t200\t5\t\t10,61\t67,55\t0,0195\t"
            "6,578\t32,89\t32,89\t\t\n",
            ""},
        // With the comma as the delimiter the figures take the point.
        RouteCase{"Commas", "element,flow,size,length\nduct,1200.0,200,5\nconfusor,,,\n",
                  cli::SomeRowsNotWorkedOut,
                  "element,flow,size,length,coefficient,velocity,dynamic_pressure,lambda,friction,"
                  "loss,total,error,warning\nduct,1200.0,200,5,,10.61,67.55,0.0195,6.578,32.89,"
                  "32.89,,\nconfusor,,,,,,,,,,,\"не хватает данных: для confusor нужны angle и n, "
                  "или size, size2 и length либо angle\",\n",
                  "route.csv:3: не хватает данных: для confusor нужны angle и n, или size, size2 и "
                  "length либо angle\n"},
        RouteCase{"HeaderOnly", "element;flow\n", cli::AllWorkedOut,
                  std::string("element;flow;") + computed + "\n", ""},
        RouteCase{"EmptyFile", "", cli::UsageError, "",
                  "velor-calc: route.csv: в файле нет строки заголовка\n"},
        RouteCase{"NoElementColumn", "flow;size\n1;200\n", cli::UsageError, "",
                  "velor-calc: route.csv: в заголовке нет столбца element (элемент): найдены "
                  "столбцы «flow», «size»\n"},
        RouteCase{"ComputedColumnGiven", "element;loss\nduct;1\n", cli::UsageError, "",
                  "velor-calc: route.csv: столбец «loss» есть среди вычисляемых: переименуйте "
                  "его\n"},
        // Short rows read as empty fields; extra fields follow the computed columns.
        RouteCase{"ShortAndLongRows", "element;flow;size;length\nother\nduct;1200;200;5;extra\n",
                  cli::SomeRowsNotWorkedOut,
                  header + "other;;;;;;;;;;;не хватает данных: для other нужен zeta;\n" +
                      "duct;1200;200;5;;;;;;;;в строке 5 полей, а в заголовке 4;;extra\n",
                  "route.csv:2: не хватает данных: для other нужен zeta\n"
                  "route.csv:3: в строке 5 полей, а в заголовке 4\n"},
        // Messages name the line a row starts on: blank lines and line breaks
        // inside quotes count.
        RouteCase{"LineNumbers", "\nelement;note\n\nother;\"two\nlines\"\nbogus;\n",
                  cli::SomeRowsNotWorkedOut,
                  std::string("element;note;") + computed +
                      "\nother;\"two\nlines\";;;;;;;;не хватает данных: для other нужен zeta;\n"
                      "bogus;;;;;;;;;неизвестный элемент «bogus»;\n",
                  "route.csv:4: не хватает данных: для other нужен zeta\n"
                  "route.csv:6: неизвестный элемент «bogus»\n"},

        RouteCase{"LastRowWithoutLineEnd", "element;flow;size;zeta\nother;1200;200;2",
                  cli::AllWorkedOut,
                  std::string("element;flow;size;zeta;") + computed +
                      "\nother;1200;200;2;2;10,61;67,55;;;135,09;135,09;;\n",
                  ""}),
    caseName);

// Files as Russian offices keep them: names in Russian and in any case,
// Windows-1251 from Excel (written back in it), digit groups, empty rows.
const std::string figures1200In200 = ";;10,61;67,55;0,0195;6,578;32,89;32,89;;\n";

INSTANTIATE_TEST_SUITE_P(
    OfficeFiles, Route,
    testing::Values(
        RouteCase{"RussianNamesInAnyCase",
                  "Элемент; РАСХОД ;Сечение;ДЛИНА\nВоздуховод;1200;200;5\n", cli::AllWorkedOut,
                  std::string("Элемент; РАСХОД ;Сечение;ДЛИНА;") + computed +
                      "\nВоздуховод;1200;200;5" + figures1200In200,
                  ""},
        // "элемент;расход;сечение;длина", "воздуховод;1200;400х200;5" in Windows-1251.
        RouteCase{"Windows1251InAndOut",
                  "\xFD\xEB\xE5\xEC\xE5\xED\xF2;\xF0\xE0\xF1\xF5\xEE\xE4;\xF1\xE5\xF7\xE5"
                  "\xED\xE8\xE5;\xE4\xEB\xE8\xED\xE0\n\xE2\xEE\xE7\xE4\xF3\xF5\xEE\xE2\xEE"
                  "\xE4;1200;400\xF5"
                  "200;5\n",
                  cli::AllWorkedOut,
                  "\xFD\xEB\xE5\xEC\xE5\xED\xF2;\xF0\xE0\xF1\xF5\xEE\xE4;\xF1\xE5\xF7\xE5"
                  "\xED\xE8\xE5;\xE4\xEB\xE8\xED\xE0;" +
                      std::string(computed) +
                      "\n\xE2\xEE\xE7\xE4\xF3\xF5\xEE\xE2\xEE\xE4;1200;400\xF5"
                      "200;5;;4,17;10,42;"
                      "0,0209;0,815;4,08;4,08;;\n",
                  ""},
        RouteCase{"DigitGroupsWithANoBreakSpace",
                  "element;flow;size;length\nduct;1\xC2\xA0"
                  "200;200;5\n",
                  cli::AllWorkedOut,
                  header +
                      "duct;1\xC2\xA0"
                      "200;200;5" +
                      figures1200In200,
                  ""},
        // A spreadsheet's empty rows are none; lines are still counted.
        RouteCase{"EmptyRowsOfDelimiters",
                  "element;flow;size;length\n;;;\nduct;1200;200;5\n;;;\nbogus;;;\n",
                  cli::SomeRowsNotWorkedOut,
                  header + "duct;1200;200;5" + figures1200In200 +
                      "bogus;;;;;;;;;;;неизвестный элемент «bogus»;\n",
                  "route.csv:5: неизвестный элемент «bogus»\n"},
        // The misspelt column is copied through, and the default roughness used, with a word.
        RouteCase{
            "MisspeltColumn", "element;flow;size;length;roughnes\nduct;1200;200;5;1\n",
            cli::AllWorkedOut,
            std::string("element;flow;size;length;roughnes;") + computed + "\nduct;1200;200;5;1" +
                figures1200In200,
            "route.csv:1: предупреждение: столбец «roughnes» не известен и перенесён как есть: "
            "может быть, имелся в виду roughness?\n"},
        // Two columns of one meaning: the first is read, the second copied through.
        RouteCase{"TwoColumnsOfOneMeaning", "element;flow;size;length;Расход\nduct;1200;200;5;9\n",
                  cli::AllWorkedOut,
                  std::string("element;flow;size;length;Расход;") + computed +
                      "\nduct;1200;200;5;9" + figures1200In200,
                  "route.csv:1: предупреждение: столбцы «flow» и «Расход» означают одно и то же "
                  "(flow): взят первый, второй перенесён как есть\n"}),
    caseName);

// The file through a pipe, written on a thread of its own.
RouteRunOver runRouteThroughPipe(const std::string& file) {
    // A pipe holds only a bounded amount. The file here runs past 100 KB, so writing it all before
    // reading could block forever. The writer therefore runs on its own thread while runRouteFrom
    // reads.
    int ends[2];
    if (pipe(ends) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    // The lambda holds file by reference. That stays valid because the thread is joined before the
    // function returns.
    std::thread writer([&file, end = ends[1]] {
        for (std::size_t at = 0; at < file.size();) {
            const ssize_t written = write(end, file.data() + at, file.size() - at);
            // On a write error or zero progress, writing stops. The reader then sees a shortened
            // file instead of waiting.
            if (written <= 0)
                break;
            at += static_cast<std::size_t>(written);
        }
        // Closing the write end is what gives the reader end of file. Without it, runRouteFrom
        // would never finish.
        close(end);
    });
    // fclose on the stream also closes ends[0], so the descriptor is not closed separately.
    std::FILE* in = fdopen(ends[0], "r");
    RouteRunOver ran = runRouteFrom(in);
    std::fclose(in);
    // Joining happens after reading ends. Joining first could block on a writer that is itself
    // waiting on a full pipe.
    writer.join();
    return ran;
}

// A row that warns in Russian, more than a block of ASCII rows, then the note.
std::string routeWithANoteFarDown(const std::string& note) {
    std::string file = "element;flow;size;length;note\nduct;1200;200;150;\n";
    for (int row = 0; row < 6000; ++row)
        file += "duct;1200;200;5;\n";
    return file + "duct;1200;200;5;" + note + "\n";
}

// The file's first byte above ASCII, Windows-1251, far down it, after a
// Russian warning: the output is in Windows-1251 from its first byte, whether
// the file can be read again or comes through a pipe.
TEST(RouteEncoding, ToldBeforeAnythingIsWritten) {
    // The run over the UTF-8 file must produce exactly the expected output once it is converted to
    // Windows-1251. The Windows-1251 file's output is compared with that.
    const RouteRunOver inUtf8 = runRouteOver(routeWithANoteFarDown("решётка"));
    ASSERT_NE(inUtf8.out.find("участок длиннее 100 м"), std::string::npos);
    std::string expected;
    text::appendCp1251FromUtf8(expected, inUtf8.out);
    const std::string file = routeWithANoteFarDown("\xF0\xE5\xF8\xB8\xF2\xEA\xE0");
    // The first 0xF0 byte must lie past 65536 bytes, so the encoding becomes known only after that
    // much input. Output written before then, including the earlier warning, must already be in
    // Windows-1251.
    ASSERT_GT(file.find('\xF0'), std::size_t{1} << 16);
    EXPECT_EQ(runRouteOver(file).out, expected);
    // Through a pipe the input cannot be read twice, yet the result must match that of a file that
    // can be.
    EXPECT_EQ(runRouteThroughPipe(file).out, expected);
}

// Velocity depends only on flow and size, so it stays 10,61. Dynamic pressure is density ×
// velocity² / 2, which gives 1.0 × 10.61² / 2 ≈ 56,29. The roughness of 1 raises lambda from
// 0,0195 to 0,0299, and friction and loss follow.
TEST(RouteSettings, TakeTheAirAndTheWalls) {
    duct::Settings settings;
    settings.air.density = 1.0;
    settings.roughness = 1;
    const RouteRunOver ran = runRouteOver("element;flow;size;length\nduct;1200;200;5\n", settings);
    EXPECT_EQ(ran.out, header + "duct;1200;200;5;;10,61;56,29;0,0299;8,424;42,12;42,12;;\n");
}

} // namespace
} // namespace velor::route
