/*
 * Plays the sudden contraction and sudden expansion searches through the window, one data row at a
 * time. Each row gives a name, the search, the fields to set (as name=value, or a bare name to
 * switch an end to rectangle sides), the button, the answer to a question, the expected result
 * fields and the expected messages. The ratio shown is the smaller area over the larger, next to
 * its coefficient. When the sections point the other way, a question is asked. Confirming swaps
 * the ratio above 1 and gives a zero coefficient, while cancelling leaves the results empty.
 */
#include "search_scenario.h"

using search::aboutContraction;
using search::aboutExpansion;
using search::cancel;
using search::contraction;
using search::expansion;
using search::ok;
using search::report;
using search::row;
using search::zeroDivision;

// The buttons "Внезапное сужение" and "Внезапное расширение": two sections'
// areas to the ratio input of the sudden change and its coefficient.
class SuddenChangeSearchWindowTest : public QObject {
    Q_OBJECT

private slots:
    void suddenContractionSearch_data() {
        search::addColumns();
        // With untouched fields both sections are equal, so the ratio is 1 and there is no loss.
        row("start sections are equal", contraction, {}, "VnezSuzhBtn", ok,
            {"VnSuzhCb=1", "VnSuzhLe=0"});
        // The area of 0,1 over that of 0,2 is a quarter, and its coefficient is 0,375.
        row("quarter area", contraction, {"DiffD1=0,2", "DiffD2=0,1"}, "VnezSuzhBtn", ok,
            {"VnSuzhCb=0,25", "VnSuzhLe=0,375"});
        row("negative diameter reads as positive", contraction, {"DiffD1=-0,2", "DiffD2=0,1"},
            "VnezSuzhBtn", ok, {"VnSuzhCb=0,25", "VnSuzhLe=0,375"});
        // The rectangle's 0,08 m² against the 0,0314 m² circle gives 0,393.
        row("rectangle into circle", contraction,
            {"D1CB", "h1Edit=0,4", "b1Edit=0,2", "DiffD2=0,2"}, "VnezSuzhBtn", ok,
            {"VnSuzhCb=0,393", "VnSuzhLe=0,303"});
        row("widening, confirmed", contraction, {"DiffD1=0,1", "DiffD2=0,2"}, "VnezSuzhBtn", ok,
            {"VnSuzhCb=4", "VnSuzhLe=0"}, {aboutExpansion});
        row("widening, cancelled", contraction, {"DiffD1=0,1", "DiffD2=0,2"}, "VnezSuzhBtn", cancel,
            {}, {aboutExpansion});
        // A zero first section looks like a widening, so the question comes before the division by
        // zero.
        row("zero first section asks first", contraction, {"DiffD1=0", "DiffD2=0,1"}, "VnezSuzhBtn",
            ok, {}, {aboutExpansion, zeroDivision});
        row("zero first section, cancelled", contraction, {"DiffD1=0", "DiffD2=0,1"}, "VnezSuzhBtn",
            cancel, {}, {aboutExpansion});
        row("both sections zero", contraction, {"DiffD1=0", "DiffD2=0"}, "VnezSuzhBtn", ok, {},
            {zeroDivision});
        // An empty diameter fails its check silently: no result and no message.
        row("empty diameter", contraction, {"DiffD2="}, "VnezSuzhBtn", ok, {});
        row("empty side", contraction, {"D1CB", "h1Edit=0,4"}, "VnezSuzhBtn", ok, {},
            {report("'' is not a valid floating point value")});
        // With both sides unreadable, the report names b, because b is converted before h.
        row("side b is read first", contraction, {"D2CB", "h2Edit=h", "b2Edit=b"}, "VnezSuzhBtn",
            ok, {}, {report("'b' is not a valid floating point value")});
    }
    // Runs the current row of suddenContractionSearch_data.
    void suddenContractionSearch() { search::run(); }

    // Here the ratio is the first area over the second: 0,1 into 0,2 gives 0,25 with coefficient
    // 0,57.
    void suddenExpansionSearch_data() {
        search::addColumns();
        row("start sections are equal", expansion, {}, "BitBtn6", ok,
            {"VnRasshCb=1", "VnRasshLe=0"});
        row("quarter area", expansion, {"DiffD1Cb=0,1", "DiffD2Cb=0,2"}, "BitBtn6", ok,
            {"VnRasshCb=0,25", "VnRasshLe=0,57"});
        row("narrowing, confirmed", expansion, {"DiffD1Cb=0,2", "DiffD2Cb=0,1"}, "BitBtn6", ok,
            {"VnRasshCb=4", "VnRasshLe=0"}, {aboutContraction});
        row("narrowing, cancelled", expansion, {"DiffD1Cb=0,2", "DiffD2Cb=0,1"}, "BitBtn6", cancel,
            {}, {aboutContraction});
        // A zero second section looks like a narrowing, so the question about contraction comes
        // first, and confirming then divides by zero.
        row("zero second section asks first", expansion, {"DiffD1Cb=0,1", "DiffD2Cb=0"}, "BitBtn6",
            ok, {}, {aboutContraction, zeroDivision});
        row("both sections zero", expansion, {"DiffD1Cb=0,0", "DiffD2Cb=0"}, "BitBtn6", ok, {},
            {zeroDivision});
        // The rectangle's area stays 0,0004 and is not rounded to 0. Over the round 0,08 section
        // (0,0050265 m²) it gives 0,0796, shown as 0,08.
        row("tiny rectangle keeps its area", expansion,
            {"DiddDCb", "DiffHLe=0,02", "DiffBLe=0,02", "DiffD2Cb=0,08"}, "BitBtn6", ok,
            {"VnRasshCb=0,08", "VnRasshLe=0,848"});
        row("empty side", expansion, {"DiffDCb2", "DiffB2Le=0,3"}, "BitBtn6", ok, {},
            {report("'' is not a valid floating point value")});
    }
    // Runs the current row of suddenExpansionSearch_data.
    void suddenExpansionSearch() { search::run(); }
};

QTEST_MAIN(SuddenChangeSearchWindowTest)
#include "sudden_change_search_window_test.moc"
