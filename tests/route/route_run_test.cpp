#include "route/route_run.h"
#include "support/case_name.h"
#include "support/route_run_over.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velor::route {
namespace {

constexpr const char* computed =
    "coefficient;velocity;dynamic_pressure;lambda;friction;loss;total;error";

struct RouteCase {
    const char* name;
    std::string file;
    RouteStatus status;
    std::string out;
    std::string messages;
};
std::ostream& operator<<(std::ostream& out, const RouteCase& row) {
    return out << row.name;
}

class Route : public testing::TestWithParam<RouteCase> {};

TEST_P(Route, WritesEveryRowBackWithItsFigures) {
    const RouteRunOver ran = runRouteOver(GetParam().file);
    EXPECT_EQ(ran.out, GetParam().out);
    EXPECT_EQ(ran.messages, GetParam().messages);
    EXPECT_EQ(ran.status, GetParam().status);
}

const std::string header = std::string("element;flow;size;length;") + computed + "\n";

INSTANTIATE_TEST_SUITE_P(
    Files, Route,
    testing::Values(
        RouteCase{"TwoDuctsAndATotal",
                  "element;flow;size;length\nduct;1200;200;5\nduct;2000;400x200;10\n",
                  AllRowsWorkedOut,
                  header + "duct;1200;200;5;;10,61;67,55;0,0195;6,578;32,89;32,89;\n" +
                      "duct;2000;400x200;10;;6,94;28,94;0,0192;2,083;20,83;53,72;\n",
                  ""},
        // Unknown columns are copied through, wherever they stand.
        RouteCase{"OtherColumnsCopied",
                  "note;element;flow;size;length\nмагистраль;duct;1200;200;5\n", AllRowsWorkedOut,
                  std::string("note;element;flow;size;length;") + computed +
                      "\nмагистраль;duct;1200;200;5;;10,61;67,55;0,0195;6,578;32,89;32,89;\n",
                  ""},
        // The failing row keeps its place and is left out of the total.
        RouteCase{"AFailingRowGoesOn",
                  "element;flow;size;length\nduct;1200;200;5\nduct;x;200;5\nduct;1200;200;5\n",
                  SomeRowsFailed,
                  header + "duct;1200;200;5;;10,61;67,55;0,0195;6,578;32,89;32,89;\n" +
                      "duct;x;200;5;;;;;;;;'x' is not a valid floating point value.\n" +
                      "duct;1200;200;5;;10,61;67,55;0,0195;6,578;32,89;65,78;\n",
                  "route.csv:3: 'x' is not a valid floating point value.\n"},
        RouteCase{
            "QuotedFields", "element;flow;size;length;note\nduct;1200;200;5;\"a;b \"\"c\"\"\nd\"\n",
            AllRowsWorkedOut,
            std::string("element;flow;size;length;note;") + computed +
                "\nduct;1200;200;5;\"a;b \"\"c\"\"\nd\";;10,61;67,55;0,0195;6,578;32,89;32,89;\n",
            ""},
        RouteCase{"CrlfLineEndsKept", "element;flow;size;length\r\nduct;1200;200;5\r\n",
                  AllRowsWorkedOut,
                  std::string("element;flow;size;length;") + computed +
                      "\r\nduct;1200;200;5;;10,61;67,55;0,0195;6,578;32,89;32,89;\r\n",
                  ""},
        // The mark is written back too: spreadsheets read the file as UTF-8 by it.
        RouteCase{"ByteOrderMark",
                  "\xEF\xBB\xBF"
                  "element;flow;size;length\nduct;1200;200;5\n",
                  AllRowsWorkedOut,
                  "\xEF\xBB\xBF" + header +
                      "duct;1200;200;5;;10,61;67,55;0,0195;6,578;32,89;32,89;\n",
                  ""},
        RouteCase{
            "Tabs", "element\tflow\tsize\tlength\nduct\t1200\t200\t5\n", AllRowsWorkedOut,
            "element\tflow\tsize\tlength\tcoefficient\tvelocity\tdynamic_pressure\tlambda\t"
            "friction\tloss\ttotal\terror\nduct\t1200\t200\t5\t\t10,61\t67,55\t0,0195\t6,578\t"
            "32,89\t32,89\t\n",
            ""},
        // With the comma as the delimiter the figures take the point.
        RouteCase{"Commas", "element,flow,size,length\nduct,1200.0,200,5\nconfusor,,,\n",
                  SomeRowsFailed,
                  "element,flow,size,length,coefficient,velocity,dynamic_pressure,lambda,friction,"
                  "loss,total,error\nduct,1200.0,200,5,,10.61,67.55,0.0195,6.578,32.89,32.89,\n"
                  "confusor,,,,,,,,,,,\"Должны быть известны  Отношения площадей, большей к "
                  "меньшей и,  Угол раскрытия конфузора\"\n",
                  "route.csv:3: Должны быть известны  Отношения площадей, большей к меньшей и,  "
                  "Угол раскрытия конфузора\n"},
        RouteCase{"HeaderOnly", "element;flow\n", AllRowsWorkedOut,
                  std::string("element;flow;") + computed + "\n", ""},
        RouteCase{"EmptyFile", "", UsageError, "",
                  "velor-calc: route.csv: в файле нет строки заголовка\n"},
        RouteCase{"NoElementColumn", "flow;size\n1;200\n", UsageError, "",
                  "velor-calc: route.csv: в заголовке нет столбца element\n"},
        RouteCase{"ComputedColumnGiven", "element;loss\nduct;1\n", UsageError, "",
                  "velor-calc: route.csv: столбец «loss» есть среди вычисляемых: переименуйте "
                  "его\n"},
        // Short rows read as empty fields; extra fields follow the computed columns.
        RouteCase{"ShortAndLongRows", "element;flow;size;length\nother\nduct;1200;200;5;extra\n",
                  SomeRowsFailed,
                  header + "other;;;;;;;;;;;не хватает данных: для other нужен zeta\n" +
                      "duct;1200;200;5;;;;;;;;в строке 5 полей, а в заголовке 4;extra\n",
                  "route.csv:2: не хватает данных: для other нужен zeta\n"
                  "route.csv:3: в строке 5 полей, а в заголовке 4\n"},
        // Messages name the line a row starts on: blank lines and line breaks
        // inside quotes count.
        RouteCase{"LineNumbers", "\nelement;note\n\nother;\"two\nlines\"\nbogus;\n", SomeRowsFailed,
                  std::string("element;note;") + computed +
                      "\nother;\"two\nlines\";;;;;;;;не хватает данных: для other нужен zeta\n"
                      "bogus;;;;;;;;;неизвестный элемент «bogus»\n",
                  "route.csv:4: не хватает данных: для other нужен zeta\n"
                  "route.csv:6: неизвестный элемент «bogus»\n"},
        RouteCase{"SwappedSectionsWarn", "element;size;size2;length\nconfusor;100;200;0,5\n",
                  AllRowsWorkedOut,
                  std::string("element;size;size2;length;") + computed +
                      "\nconfusor;100;200;0,5;0,1;;;;;;0;\n",
                  "route.csv:2: предупреждение: Возможно Вы ошиблись! Первое сечение F1 меньше F2 "
                  "это диффузор! Все равно?\n"},
        RouteCase{"LastRowWithoutLineEnd", "element;zeta\nother;2", AllRowsWorkedOut,
                  std::string("element;zeta;") + computed + "\nother;2;2;;;;;;0;\n", ""}),
    caseName);

TEST(RouteSettings, TakeTheAirAndTheWalls) {
    Settings settings;
    settings.air.density = 1.0;
    settings.roughness = 1;
    const RouteRunOver ran = runRouteOver("element;flow;size;length\nduct;1200;200;5\n", settings);
    EXPECT_EQ(ran.out, header + "duct;1200;200;5;;10,61;56,29;0,0299;8,424;42,12;42,12;\n");
}

} // namespace
} // namespace velor::route
