/*
 * Writes the sheet "Замечания": one line per diagnostic, with its section, file line, kind and
 * text. Errors come first and warnings after, each group in the order velor-calc told them.
 * SectionsByLine finds a line's section through the row on that line. When there are more remarks
 * than the sheet holds, the last line counts the ones left out.
 */
#include "report/remarks_sheet.h"

#include "report/sheet_limits.h"
#include "report/sheet_writer.h"

#include <algorithm>
#include <string>

namespace velor::report {
namespace {

// The section each line of the file is a row of; nothing for the header's
// line and the network's own remarks (line 0).
class SectionsByLine {
public:
    explicit SectionsByLine(const network::WorkedNetwork& network) : m_network(network) {
        // Each row starts as network::none. A row in no section keeps it and gets a blank section
        // cell.
        m_sectionOfRow.assign(network.input.rows.size(), network::none);
        for (std::size_t index = 0; index < network.sections.size(); ++index)
            for (const std::uint32_t row : network.sections[index].rows)
                m_sectionOfRow[row] = static_cast<std::uint32_t>(index);
    }

    std::string_view sectionAt(long line) const {
        // Rows stand in the file's order: the one on line, if any, by halves.
        const auto rows = static_cast<std::ptrdiff_t>(m_sectionOfRow.size());
        std::ptrdiff_t low = 0;
        std::ptrdiff_t high = rows;
        while (low < high) {
            const std::ptrdiff_t middle = low + (high - low) / 2;
            if (m_network.input.rows.line(static_cast<std::size_t>(middle)) < line)
                low = middle + 1;
            else
                high = middle;
        }
        // low == rows means every row stands on a line before this one.
        if (low == rows || m_network.input.rows.line(static_cast<std::size_t>(low)) != line)
            return {};
        const std::uint32_t section = m_sectionOfRow[static_cast<std::size_t>(low)];
        return section == network::none ? std::string_view() : m_network.sections[section].name;
    }

private:
    const network::WorkedNetwork& m_network;
    std::vector<std::uint32_t> m_sectionOfRow;
};

bool failed(const table::Diagnostic& remark) {
    // Any kind but Warning counts as failed, Unusable included.
    return remark.kind != table::Diagnostic::Kind::Warning;
}

} // namespace

void writeRemarksSheet(Workbook& book, CellStyles& styles, const network::WorkedNetwork& network,
                       std::span<const table::Diagnostic> remarks,
                       const std::vector<Parameter>& parameters) {
    SheetWriter cells(book.addSheet("Замечания"));
    cells.nextRow();
    lxw_format* heading = styles({.bold = true, .wrap = true, .center = true});
    cells.heading(0, "Участок", heading);
    cells.heading(1, "Строка", heading);
    cells.heading(2, "Вид", heading);
    cells.heading(3, "Текст", heading);
    cells.fits(2, widthFor("предупреждение"));
    constexpr double textWidth = 100;
    cells.fits(3, textWidth);

    std::string moreRemarks;
    std::vector<const table::Diagnostic*> ordered;
    for (const table::Diagnostic& remark : remarks)
        ordered.push_back(&remark);
    // stable_partition keeps the told order within the failed group and within the warnings.
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const table::Diagnostic* remark) { return failed(*remark); });
    const SectionsByLine sections(network);
    lxw_format* text = styles({.wrap = true});
    lxw_format* number = styles({.places = asIs, .wrap = true});
    // Under the heading, and over a line that says how many more there were.
    constexpr std::size_t room = sheetRows - 2;
    if (ordered.size() > room) {
        // With room + 5 remarks, room − 1 are kept, and left = (room + 5) − (room − 1) = 6 is the
        // count on the last line.
        const std::size_t left = ordered.size() - (room - 1);
        ordered.resize(room - 1);
        // The null entry marks where the count line goes. The loop writes it in column 3 and
        // stops.
        ordered.push_back(nullptr);
        moreRemarks = "и ещё " + std::to_string(left) +
                      " замечаний: лист полон, все они — в выводе velor-calc";
    }
    for (const table::Diagnostic* remark : ordered) {
        cells.nextRow();
        if (!remark) {
            cells.label(3, moreRemarks, text);
            break;
        }
        cells.label(0, sections.sectionAt(remark->line), text);
        if (remark->line > 0)
            cells.number(1, static_cast<double>(remark->line), number);
        cells.label(2, failed(*remark) ? "ошибка" : "предупреждение", text);
        cells.label(3, remark->text, text);
    }
    cells.printAsHandedIn("Замечания", parameters);
}

} // namespace velor::report
