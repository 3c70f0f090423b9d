#include "network/model.h"
#include "network/network_output.h"
#include "support/xorshift.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// A network held in memory and edited as a window edits it: after any one
// change, computing again gives what a network made afresh of the changed
// rows gives, every figure, every row and every diagnostic.

namespace velor::network {
namespace {

using Rows = std::vector<std::vector<std::string>>;

const std::vector<std::string> header = {"section", "parent", "element", "flow", "size",
                                         "length",  "angle",  "zeta",    "dp",   "vmax"};
enum Column { SectionColumn, ParentColumn, ElementColumn, FlowColumn, SizeColumn, LengthColumn };

class Told : public table::DiagnosticSink {
public:
    void report(const table::Diagnostic& diagnostic) override {
        texts.push_back(std::to_string(diagnostic.line) + " " +
                        std::to_string(static_cast<int>(diagnostic.kind)) + " " + diagnostic.text);
    }
    std::vector<std::string> texts;
};

std::string written(const std::function<void(std::FILE*)>& write) {
    std::FILE* out = std::tmpfile();
    write(out);
    std::string text(static_cast<std::size_t>(std::ftell(out)), '\0');
    std::rewind(out);
    text.resize(std::fread(text.data(), 1, text.size(), out));
    std::fclose(out);
    return text;
}

// All a computation gives, as text: what it said, its section table, its rows.
std::string everything(Model& model,
                       WrittenRows::Telling telling = WrittenRows::Telling::OneThread) {
    Told told;
    WrittenRows rows(telling);
    const WorkedNetwork* worked = model.compute(told, &rows);
    std::string result;
    for (const std::string& text : told.texts)
        result += text + "\n";
    if (!worked)
        return result + "(none)";
    return result + written([&](std::FILE* out) { writeSections(*worked, out); }) +
           written([&](std::FILE* out) { rows.write(worked->input, out); });
}

// What a computation says when no one listens for its rows: its messages,
// its section table and its counts.
std::string said(Model& model) {
    Told told;
    const WorkedNetwork* worked = model.compute(told);
    std::string result;
    for (const std::string& text : told.texts)
        result += text + "\n";
    if (!worked)
        return result + "(none)";
    const NetworkSummary& summary = worked->summary;
    return result + written([&](std::FILE* out) { writeSections(*worked, out); }) +
           std::to_string(summary.failedSections) + " " + std::to_string(summary.failedRows) + " " +
           std::to_string(summary.rowsNotCounted) + " " + std::to_string(summary.warnedRows);
}

std::string pick(XorShift& random, const std::vector<std::string>& texts) {
    return texts[random.next() % texts.size()];
}

// A tree of sections, each a duct and now and then a fitting or a device;
// flows at the ends, now and then a size left to the program.
Rows generated(XorShift& random, int sections) {
    Rows rows;
    for (int section = 1; section <= sections; ++section) {
        const std::string name = "S" + std::to_string(section);
        const std::string parent =
            section == 1 ? "" : "S" + std::to_string(1 + random.next() % (section - 1));
        const bool end = random.next() % 3 != 0 || section > sections / 2;
        const std::string flow = end ? std::to_string(200 + random.next() % 2000) : "";
        if (!parent.empty() && random.next() % 3 != 0)
            rows.push_back({name, parent, pick(random, {"tee-pass", "tee-branch"}), "", "", "",
                            pick(random, {"", "45", "90"}), "", "", ""});
        rows.push_back({name, rows.empty() || rows.back()[SectionColumn] != name ? parent : "",
                        "duct", flow, pick(random, {"200", "250", "400x200", "auto", ""}),
                        std::to_string(1 + random.next() % 20), "", "", "", ""});
        if (random.next() % 2 == 0)
            rows.push_back({"", "", "bend", "", "", "", "90", "", "", ""});
        if (random.next() % 4 == 0)
            rows.push_back({"", "", "device", "", "", "", "", "", "50", ""});
    }
    return rows;
}

// Cells an engineer may type, good and bad.
const std::vector<std::string> typed = {
    "",   "300", "1200", "0",    "-5",   "abc",   "auto", "315", "S1",       "S2",
    "S3", "S40", "90",   "bend", "duct", "other", "12,5", "1.5", "tee-pass", "500x300"};

struct Edit {
    enum Kind { SetCell, InsertRow, RemoveRow, ChangeSystem } kind;
    std::size_t row;
    std::size_t column;
    std::string text;
};

Edit randomEdit(XorShift& random, std::size_t rowCount) {
    const std::uint64_t roll = random.next() % 10;
    const auto kind = roll < 6 ? Edit::SetCell : static_cast<Edit::Kind>(1 + roll % 3);
    const std::size_t rows = kind == Edit::InsertRow ? rowCount + 1 : rowCount;
    return {kind, random.next() % rows, random.next() % header.size(), pick(random, typed)};
}

void apply(const Edit& edit, Model& model, Rows& rows, NetworkSettings& settings) {
    switch (edit.kind) {
    case Edit::ChangeSystem:
        settings.system = settings.system == System::Supply ? System::Exhaust : System::Supply;
        model.setSettings(settings);
        break;
    case Edit::SetCell:
        model.setCell(edit.row, edit.column, edit.text);
        rows[edit.row][edit.column] = edit.text;
        break;
    case Edit::InsertRow: {
        std::vector<std::string> cells(header.size());
        cells[ElementColumn] = "duct";
        cells[edit.column] = edit.text;
        model.insertRow(edit.row, cells);
        rows.insert(rows.begin() + static_cast<long>(edit.row), cells);
        break;
    }
    case Edit::RemoveRow:
        model.removeRow(edit.row);
        rows.erase(rows.begin() + static_cast<long>(edit.row));
        break;
    }
}

TEST(NetworkModel, EveryEditComputesAsAFreshNetworkOfTheEditedRows) {
    XorShift random(20261213);
    for (int network = 0; network < 60; ++network) {
        Rows rows = generated(random, 2 + static_cast<int>(random.next() % 25));
        NetworkSettings settings;
        Model model(header, rows);
        everything(model);
        for (int step = 0; step < 12 && rows.size() > 1; ++step) {
            const Edit edit = randomEdit(random, rows.size());
            apply(edit, model, rows, settings);
            Model fresh(header, rows, settings);
            ASSERT_EQ(everything(model), everything(fresh))
                << "network " << network << ", edit " << step << ": row " << edit.row << ", column "
                << edit.column << ", «" << edit.text << "»";
        }
    }
}

// A window may take several edits before it computes again (a paste, a row
// typed and another added above it): what an edit moves carries the edits
// before it along. Computed first with no one listening for the rows, as a
// window showing only the sections computes, then with the rows listened for.
TEST(NetworkModel, SeveralEditsBeforeAComputationComputeAsAFreshNetwork) {
    XorShift random(4051);
    for (int network = 0; network < 60; ++network) {
        Rows rows = generated(random, 2 + static_cast<int>(random.next() % 25));
        NetworkSettings settings;
        Model model(header, rows);
        everything(model);
        for (int step = 0; step < 8; ++step) {
            std::string edits;
            for (std::uint64_t count = 2 + random.next() % 3; count > 0 && rows.size() > 1;
                 --count) {
                const Edit edit = randomEdit(random, rows.size());
                apply(edit, model, rows, settings);
                edits += " " + std::to_string(edit.kind) + ":" + std::to_string(edit.row) + "," +
                         std::to_string(edit.column) + "«" + edit.text + "»";
            }
            Model fresh(header, rows, settings);
            ASSERT_EQ(said(model), said(fresh))
                << "network " << network << ", step " << step << ", edits" << edits;
            ASSERT_EQ(everything(model), everything(fresh))
                << "network " << network << ", step " << step << ", edits" << edits;
        }
    }
}

// Networks large enough to be worked out on two threads, where the sections
// beside a tee are worked out at the same time as it.
TEST(NetworkModel, LargeNetworksOnTwoThreadsComputeAsFreshOnesAfterEdits) {
    XorShift random(777);
    for (int network = 0; network < 2; ++network) {
        Rows rows = generated(random, 2600);
        Model model(header, rows);
        model.setCell(0, SectionColumn, rows[0][SectionColumn]); // rows kept from here on
        everything(model, WrittenRows::Telling::TwoThreads);
        for (int step = 0; step < 6; ++step) {
            const Edit edit{Edit::SetCell, random.next() % rows.size(),
                            random.next() % header.size(), pick(random, typed)};
            NetworkSettings settings;
            apply(edit, model, rows, settings);
            Model fresh(header, rows);
            ASSERT_EQ(everything(model, WrittenRows::Telling::TwoThreads),
                      everything(fresh, WrittenRows::Telling::TwoThreads))
                << "network " << network << ", edit " << step << ": row " << edit.row << ", column "
                << edit.column << ", «" << edit.text << "»";
        }
    }
}

// A listener that fails on the first row, as memory may run out: the
// computation stops before any section's rows are worked out again, and the
// next one gives what a fresh network gives.
TEST(NetworkModel, AComputationCutShortLeavesNothingStale) {
    class FailsAtFirst : public RowListener {
    public:
        void start(const NetworkInput&) override {}
        void row(const WorkedRow&) override { throw std::runtime_error("cut short"); }
    };
    const std::vector<std::string> columns = {"section", "parent", "element",
                                              "flow",    "size",   "length"};
    struct Case {
        const char* name;
        void (*edit)(Model&, Rows&);
    };
    const Case cases[] = {
        {"AFlowTyped",
         [](Model& model, Rows& rows) {
             model.setCell(2, FlowColumn, "1600");
             rows[2][FlowColumn] = "1600";
         }},
        {"ARowAddedToASection",
         [](Model& model, Rows& rows) {
             model.insertRow(3, {"", "", "bend", "", "", ""});
             rows.insert(rows.begin() + 3, {"", "", "bend", "", "", ""});
         }},
    };
    for (const Case& cut : cases) {
        SCOPED_TRACE(cut.name);
        Rows rows = {{"F", "", "duct", "", "400", "10"},
                     {"A", "F", "duct", "1000", "250", "5"},
                     {"B", "F", "duct", "800", "250", "5"}};
        Model model(columns, rows);
        model.setCell(0, LengthColumn, "10"); // rows kept from here on
        everything(model);
        cut.edit(model, rows);
        Told told;
        FailsAtFirst failing;
        EXPECT_THROW(model.compute(told, &failing), std::runtime_error);
        Model fresh(columns, rows);
        EXPECT_EQ(everything(model), everything(fresh));
    }
}

TEST(NetworkModel, AFlowTypedChangesTheFanAndAgainWhenTakenBack) {
    Rows rows = {{"F", "", "duct", "", "400", "10"},
                 {"A", "F", "duct", "1000", "250", "5"},
                 {"B", "F", "duct", "800", "250", "5"}};
    Model model({"section", "parent", "element", "flow", "size", "length"}, rows);
    Told told;
    const double before = model.compute(told)->summary.mainLoss;
    model.setCell(1, FlowColumn, "2000");
    const double raised = model.compute(told)->summary.mainLoss;
    EXPECT_GT(raised, before);
    model.setCell(1, FlowColumn, "1000");
    EXPECT_EQ(model.compute(told)->summary.mainLoss, before);
}

TEST(NetworkModel, RowsInsertedAndRemovedTellTheirNewLines) {
    Model model({"section", "parent", "element", "flow", "size", "length"},
                {{"F", "", "duct", "", "400", "10"}, {"A", "F", "duct", "1000", "250", "5"}});
    model.insertRow(1, {"B", "F", "duct", "-3", "250", "5"});
    Told told;
    model.compute(told);
    EXPECT_TRUE(std::any_of(told.texts.begin(), told.texts.end(), [](const std::string& text) {
        return text.starts_with("3 1 flow «-3»");
    }));
    model.removeRow(0);
    told.texts.clear();
    EXPECT_EQ(model.compute(told), nullptr) << "F, A's parent, is gone";
}

// A row left blank (one put in and not yet filled, or emptied) is in no
// section and fails nothing, as a file's blank line is none: the model
// computes as the file with a blank line there is read, and as a fresh model
// once it is filled or emptied again.
TEST(NetworkModel, ABlankRowIsNoRowAsAFilesBlankLineIsNone) {
    const std::vector<std::string> columns = {"section", "parent", "element",
                                              "flow",    "size",   "length"};
    const Rows rows = {{"F", "", "duct", "", "400", "10"},
                       {"", "", "bend", "", "", ""},
                       {"A", "F", "duct", "1000", "250", "5"},
                       {"", "", "duct", "", "", "2"}};
    const auto fromFile = [](std::string_view text) {
        Told told;
        std::optional<Model> read = Model::read(text, told, text::TextEncoding::Utf8);
        return said(*read);
    };
    Model model(columns, rows);
    model.insertRow(1);
    EXPECT_EQ(said(model), fromFile("section;parent;element;flow;size;length\n"
                                    "F;;duct;;400;10\n"
                                    "\n"
                                    ";;bend;;;\n"
                                    "A;F;duct;1000;250;5\n"
                                    ";;duct;;;2\n"));
    model.setCell(1, ElementColumn, "device");
    Rows filled = rows;
    filled.insert(filled.begin() + 1, {"", "", "device", "", "", ""});
    Model fresh(columns, filled);
    EXPECT_EQ(said(model), said(fresh));
    model.setCell(1, ElementColumn, "");
    model.insertRow(4, {"", "", "", "", "", ""});
    EXPECT_EQ(said(model), fromFile("section;parent;element;flow;size;length\n"
                                    "F;;duct;;400;10\n"
                                    ";;;;;\n"
                                    ";;bend;;;\n"
                                    "A;F;duct;1000;250;5\n"
                                    ";;;;;\n"
                                    ";;duct;;;2\n"));
}

// A file read from disk is sized up by its first rows: its tables are made
// for as many rows and sections as those promise. A file whose first rows
// promise few sections and whose later rows bring thousands, and sections of
// the first rows back at its end, is grouped as the same rows held in memory.
TEST(NetworkModel, AFileWhoseFirstRowsMisleadIsGroupedAsItsRowsInMemory) {
    const std::vector<std::string> columns = {"section", "parent", "element",
                                              "flow",    "size",   "length"};
    Rows rows = {{"F", "", "duct", "", "400", "10"}};
    for (int section = 0; section < 1000; ++section)
        for (int part = 0; part < 20; ++part)
            rows.push_back({"E" + std::to_string(section), part == 0 ? "F" : "", "duct",
                            part == 0 ? "100" : "", "200", "1"});
    for (int section = 0; section < 20000; ++section)
        rows.push_back({"L" + std::to_string(section), "F", "duct", "50", "200", "2"});
    for (int section = 0; section < 1000; section += 7)
        rows.push_back({"E" + std::to_string(section), "", "device", "", "", ""});

    std::string text = "section;parent;element;flow;size;length;dp\n";
    for (std::vector<std::string>& row : rows) {
        if (row[ElementColumn] == "device")
            text += row[SectionColumn] + ";;device;;;;30\n";
        else
            text += row[SectionColumn] + ";" + row[ParentColumn] + ";duct;" + row[FlowColumn] +
                    ";" + row[SizeColumn] + ";" + row[LengthColumn] + ";\n";
    }
    std::FILE* file = std::tmpfile();
    ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), file), text.size());
    std::rewind(file);
    Told told;
    std::optional<Model> read = Model::read(file, told, text::TextEncoding::Utf8);
    std::fclose(file);
    ASSERT_TRUE(read);

    std::vector<std::string> withDp = columns;
    withDp.push_back("dp");
    for (std::vector<std::string>& row : rows)
        row.push_back(row[ElementColumn] == "device" ? "30" : "");
    Model inMemory(withDp, rows);
    const std::string fromFile = said(*read);
    const std::string fromMemory = said(inMemory);
    // Told by the first line that differs: the whole table is 40 000 lines.
    const auto differs = std::mismatch(fromFile.begin(), fromFile.end(), fromMemory.begin(),
                                       fromMemory.end());
    const auto lineOf = [](const std::string& text, std::string::const_iterator at) {
        const auto start = text.rfind('\n', static_cast<std::size_t>(at - text.begin()));
        return text.substr(start == std::string::npos ? 0 : start + 1, 200);
    };
    EXPECT_TRUE(differs.first == fromFile.end() && differs.second == fromMemory.end())
        << "read from the file: " << lineOf(fromFile, differs.first)
        << "\nheld in memory:     " << lineOf(fromMemory, differs.second);
}

TEST(NetworkModel, EditsOfRowsItDoesNotHaveAreRefused) {
    Model model({"section", "element"}, {{"F", "duct"}});
    EXPECT_THROW(model.setCell(1, 0, "A"), std::out_of_range);
    EXPECT_THROW(model.removeRow(1), std::out_of_range);
    EXPECT_THROW(model.insertRow(2), std::out_of_range);
    model.insertRow(1, {"A", "duct"});
    EXPECT_EQ(model.cell(1, 0), "A");
}

TEST(NetworkModel, AHeaderWithoutSectionsIsSaidEachTime) {
    Model model({"element", "flow"}, {{"duct", "100"}});
    for (int time = 0; time < 2; ++time) {
        Told told;
        EXPECT_EQ(model.compute(told), nullptr);
        ASSERT_EQ(told.texts.size(), 1u);
        EXPECT_NE(told.texts[0].find("нет столбца section"), std::string::npos) << told.texts[0];
    }
}

} // namespace
} // namespace velor::network
