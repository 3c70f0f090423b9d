/*
 * Data-driven Qt tests for the confusor and diffuser searches. Each row gives the page, the steps
 * that fill in the section groups, the search button, the answer to a confirmation, the exact
 * controls whose text changes, and the message boxes shown. search::addColumns sets up the table
 * in each _data slot, and search::run replays one row. That way every row also asserts that
 * nothing else in the window changed. Numbers appear with decimal commas, as the window shows
 * them. Page 0 rows press BitBtn1 or BitBtn2, and page 1 rows press BitBtn3.
 */
#include "search_scenario.h"

using search::aboutConfusor;
using search::aboutDiffuser;
using search::cancel;
using search::contraction;
using search::expansion;
using search::ok;
using search::report;
using search::row;

// The buttons "Входной конфузор", "Конфузор" and "Диффузор": two sections and a
// length or an angle to a calculator's inputs and its coefficient.
class GradualSearchWindowTest : public QObject {
    Q_OBJECT

private slots:
    // A step with '=' puts text into the named control. A bare name, such as D1CB or KonfGeomRG0,
    // names a check box or radio button.
    void confusorSearches_data() {
        search::addColumns();
        // With the page untouched, the diffuser question comes. Answering ok then changes nothing,
        // because the length is empty.
        row("start sections ask, then nothing without a length", contraction, {}, "BitBtn2", ok, {},
            {aboutDiffuser});
        // The length is typed with a point and is still taken. With equal sections, the angle
        // comes out as 0.
        row("start sections with a length", contraction, {"LEdit=0.5"}, "BitBtn2", ok,
            {"ColKonf1=0", "StrKonf1=6,25", "VelorKonf=0,1"}, {aboutDiffuser});
        // 11,421 equals twice the arctangent of (0,2−0,1)/2 over 0,5 in degrees: 2·atan(0,1).
        row("the worked example", contraction,
            {"DiffD1=0,2", "DiffD2=0,1", "KonfGeomRG1", "LEdit=0,5"}, "BitBtn2", ok,
            {"ColKonf1=11,421", "StrKonf1=5", "VelorKonf=0,1"});
        // The same geometry through BitBtn1 gives the same angle and StrKonf, but the coefficient
        // goes to VKonfVelor, 0,2586 here.
        row("the worked example, inlet confusor", contraction,
            {"DiffD1=0,2", "DiffD2=0,1", "LEdit=0,5"}, "BitBtn1", ok,
            {"ColKonf=11,421", "StrKonf=5", "VKonfVelor=0,2586"});
        // VBezZapodl changes only the coefficient, from 0,2586 to 0,3165, for the same geometry.
        row("inlet confusor standing free", contraction,
            {"VBezZapodl", "DiffD1=0,2", "DiffD2=0,1", "LEdit=0,5"}, "BitBtn1", ok,
            {"ColKonf=11,421", "StrKonf=5", "VKonfVelor=0,3165"});
        // In angle-to-length mode LEdit holds the angle, which is copied to ColKonf1.
        row("angle given, length not shown", contraction,
            {"DiffD1=0,2", "DiffD2=0,1", "KonfGeomRG0", "LEdit=30"}, "BitBtn2", ok,
            {"ColKonf1=30", "StrKonf1=1,866", "VelorKonf=0,1"});
        // ColKonf shows 30,0 exactly as typed, not reformatted.
        row("the angle is written as typed", contraction,
            {"DiffD1=0,2", "DiffD2=0,1", "KonfGeomRG0", "LEdit=30,0"}, "BitBtn1", ok,
            {"ColKonf=30,0", "StrKonf=1,866", "VKonfVelor=0,11"});
        row("rectangular first section", contraction,
            {"D1CB", "h1Edit=0,4", "b1Edit=0,2", "DiffD2=0,2", "LEdit=1"}, "BitBtn2", ok,
            {"ColKonf1=11,421", "StrKonf1=5", "VelorKonf=0,1"});
        // A widening gives the same 11,421 as the narrowing of the worked example. Cancel, in the
        // next row, leaves every control as it was.
        row("widening, confirmed", contraction, {"DiffD1=0,1", "DiffD2=0,2", "LEdit=0,5"},
            "BitBtn2", ok, {"ColKonf1=11,421", "StrKonf1=5", "VelorKonf=0,1"}, {aboutDiffuser});
        row("widening, cancelled", contraction, {"DiffD1=0,1", "DiffD2=0,2", "LEdit=0,5"},
            "BitBtn1", cancel, {}, {aboutDiffuser});
        // A negative diameter fails the text check silently: no read-out changes and no box is
        // shown.
        row("a section failing the text test", contraction, {"DiffD1=-0,2", "LEdit=0,5"}, "BitBtn2",
            ok, {});
        // D2CB switches the second section to rectangular, and an h of 0,1 with an empty b fails
        // the same silent check.
        row("a side failing the text test", contraction,
            {"DiffD1=0,2", "D2CB", "h2Edit=0,1", "LEdit=0,5"}, "BitBtn2", ok, {});
        // Text that passes the check but is not a number reaches the conversion. Its message comes
        // back in an error box, and nothing is written.
        row("a diameter that is not a number", contraction,
            {"DiffD1=0,2", "DiffD2=1x", "LEdit=0,5"}, "BitBtn2", ok, {},
            {report("'1x' is not a valid floating point value")});
        row("a length that is not a number", contraction,
            {"DiffD1=0,2", "DiffD2=0,1", "LEdit=0,5x"}, "BitBtn2", ok, {},
            {report("'0,5x' is not a valid floating point value")});
        row("zero length", contraction, {"DiffD1=0,2", "DiffD2=0,1", "LEdit=0"}, "BitBtn2", ok, {},
            {report("Floating point division by zero")});
        row("zero angle", contraction, {"DiffD1=0,2", "DiffD2=0,1", "KonfGeomRG0", "LEdit=0"},
            "BitBtn1", ok, {}, {report("Floating point division by zero")});
        // Equal sections count as the wrong direction on both pages: the diffuser question here,
        // and the confusor question on the diffuser page. Then 0/0 follows.
        row("zero angle, equal sizes", contraction, {"KonfGeomRG0", "LEdit=0"}, "BitBtn2", ok, {},
            {aboutDiffuser, report("Invalid floating point operation")});
        // h1 typed as 00 and b1 as 0,0 both read as zero. That gives an invalid operation rather
        // than a division by zero.
        row("both sides zero", contraction, {"D1CB", "h1Edit=00", "b1Edit=0,0", "LEdit=0,5"},
            "BitBtn2", ok, {}, {report("Invalid floating point operation")});
        // ColKonf1 keeps 22,62, which is 2·atan(0,2/2 over 0,5), written before the step that
        // divides by zero.
        row("zero narrow end keeps the angle written", contraction,
            {"DiffD1=0,2", "DiffD2=0,0", "LEdit=0,5"}, "BitBtn2", ok, {"ColKonf1=22,62"},
            {report("Floating point division by zero")});
    }
    void confusorSearches() { search::run(); }

    void diffuserSearch_data() {
        search::addColumns();
        // Unlike on the confusor page, the default sections here ask nothing.
        row("start sections, no length", expansion, {}, "BitBtn3", ok, {});
        row("start sections with a length", expansion, {"DiffLLe=1"}, "BitBtn3", ok,
            {"ColDiff=0", "StrDiff=0,999", "DiffVelor=0,05"});
        // StrDiff is the first area over the second, as 0,2 to 0,4 giving 0,25 shows. The confusor
        // question comes in each row here where it is above 1, as 1,001 is.
        row("equal tenths ask", expansion, {"DiffD1Cb=0,1", "DiffD2Cb=0,1", "DiffLLe=1"}, "BitBtn3",
            ok, {"ColDiff=0", "StrDiff=1,001", "DiffVelor=0,05"}, {aboutConfusor});
        row("length given", expansion, {"DiffD1Cb=0,2", "DiffD2Cb=0,4", "DiffLLe=0,5"}, "BitBtn3",
            ok, {"ColDiff=22,62", "StrDiff=0,25", "DiffVelor=0,259"});
        // In angle mode the 20 is copied to ColDiff. The area ratio stays 0,25, and the
        // coefficient becomes 0,22.
        row("angle given", expansion, {"DiffD1Cb=0,2", "DiffD2Cb=0,4", "DiffFindRg0", "DiffLLe=20"},
            "BitBtn3", ok, {"ColDiff=20", "StrDiff=0,25", "DiffVelor=0,22"});
        row("two rectangles, round table", expansion,
            {"DiddDCb", "DiffHLe=0,2", "DiffBLe=0,3", "DiffDCb2", "DiffH2Le=0,4", "DiffB2Le=0,5",
             "DiffLLe=1"},
            "BitBtn3", ok, {"ColDiff=11,421", "StrDiff=0,3", "DiffVelor=0,104"});
        // The same rectangles as the row above. DiffTypeRgRectangular changes only the
        // coefficient, from 0,104 to 0,124, and 0,3 is 0,06 over 0,2.
        row("two rectangles, rectangular table", expansion,
            {"DiffTypeRgRectangular", "DiddDCb", "DiffHLe=0,2", "DiffBLe=0,3", "DiffDCb2",
             "DiffH2Le=0,4", "DiffB2Le=0,5", "DiffLLe=1"},
            "BitBtn3", ok, {"ColDiff=11,421", "StrDiff=0,3", "DiffVelor=0,124"});
        // 0,524 is the round area of 0,2, about 0,0314, over the 0,06 of the rectangle.
        row("round into rectangular", expansion,
            {"DiffD1Cb=0,2", "DiffDCb2", "DiffH2Le=0,2", "DiffB2Le=0,3", "DiffLLe=0,5"}, "BitBtn3",
            ok, {"ColDiff=11,421", "StrDiff=0,524", "DiffVelor=0,063"});
        row("narrowing, cancelled", expansion, {"DiffD1Cb=0,4", "DiffD2Cb=0,2", "DiffLLe=0,5"},
            "BitBtn3", cancel, {}, {aboutConfusor});
        // The first area at 15 places over the second at 5: just under 4.
        row("narrowing, confirmed", expansion, {"DiffD1Cb=0,4", "DiffD2Cb=0,2", "DiffLLe=0,5"},
            "BitBtn3", ok, {"ColDiff=22,62", "StrDiff=3,999", "DiffVelor=0,093"}, {aboutConfusor});
        // The writes into the diffuser's inputs run nothing: its read-out stays.
        row("zero second area keeps the angle written", expansion,
            {"DiffDCb2", "DiffH2Le=0,02", "DiffB2Le=0,02", "DiffLLe=1"}, "BitBtn3", ok,
            {"ColDiff=3,437"}, {aboutConfusor, report("Floating point division by zero")});
        row("smallest second area that counts", expansion,
            {"DiffDCb2", "DiffH2Le=0,03", "DiffB2Le=0,02", "DiffLLe=1"}, "BitBtn3", ok,
            {"ColDiff=2,864", "StrDiff=5,027", "DiffVelor=0,05"}, {aboutConfusor});
        // The diffuser takes F and S only: two zero sides are an area of 0, not 0/0.
        row("both sides of the first section zero", expansion,
            {"DiddDCb", "DiffHLe=00", "DiffBLe=00", "DiffLLe=1"}, "BitBtn3", ok,
            {"ColDiff=4,581", "StrDiff=0", "DiffVelor=0,12"});
        row("zero length", expansion, {"DiffD1Cb=0,2", "DiffD2Cb=0,4", "DiffLLe=0"}, "BitBtn3", ok,
            {}, {report("Floating point division by zero")});
        // A zero length divides by zero, but a zero angle is taken as it stands, and all three
        // read-outs are written.
        row("zero angle is passed on", expansion,
            {"DiffD1Cb=0,2", "DiffD2Cb=0,4", "DiffFindRg0", "DiffLLe=0"}, "BitBtn3", ok,
            {"ColDiff=0", "StrDiff=0,25", "DiffVelor=0,1"});
        row("an angle that is not a number", expansion,
            {"DiffD1Cb=0,2", "DiffD2Cb=0,4", "DiffFindRg0", "DiffLLe=2x"}, "BitBtn3", ok, {},
            {report("'2x' is not a valid floating point value")});
        // ",3" fails the text check silently, like a negative size.
        row("a side failing the text test", expansion,
            {"DiddDCb", "DiffHLe=0,2", "DiffBLe=,3", "DiffLLe=1"}, "BitBtn3", ok, {});
    }
    void diffuserSearch() { search::run(); }
};

QTEST_MAIN(GradualSearchWindowTest)
#include "gradual_search_window_test.moc"
