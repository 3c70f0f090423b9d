/*
 * Finds where a header's input columns stand and words the report for a header that lacks one.
 * placeColumns walks the names backward, so a meaning given twice ends up placed at its first
 * column. A computed column's name or a missing element column stops it with an Unusable report;
 * duplicates and near-misses are only warned of. noColumnMessage lists the headings the file did
 * write.
 */
#include "duct/header_columns.h"

#include "text/spaces.h"

#include <string_view>
#include <vector>

namespace velor::duct {

std::optional<ColumnPlaces> placeColumns(std::span<const std::string> names, long line,
                                         table::DiagnosticSink& sink) {
    const auto unusable = [&sink](std::string message) {
        sink.report({0, table::Diagnostic::Kind::Unusable, std::move(message)});
        return std::nullopt;
    };
    ColumnPlaces columns;
    columns.place.fill(ColumnPlaces::absent);
    columns.width = names.size();
    columns.header.assign(names.begin(), names.end());
    // From the end, so that the first of two columns of one meaning is the one read.
    for (std::size_t index = names.size(); index-- > 0;) {
        if (computedColumnNamed(names[index]))
            return unusable("столбец «" + names[index] +
                            "» есть среди вычисляемых: переименуйте его");
        if (const std::optional<std::size_t> input = inputColumnNamed(names[index])) {
            // Already placed means a later column of this meaning was met first, since the walk is
            // backward. The warning names both, and the assignment below moves the place to this
            // earlier one.
            if (columns.has(*input))
                sink.report({line, table::Diagnostic::Kind::Warning,
                             "столбцы «" + names[index] + "» и «" + names[columns.place[*input]] +
                                 "» означают одно и то же (" + std::string(inputColumns[*input]) +
                                 "): взят первый, второй перенесён как есть"});
            columns.place[*input] = index;
        }
    }
    if (!columns.has(inputColumnAt("element")))
        return unusable(noColumnMessage(inputColumnAt("element"), names));
    // Only names that place no input column are checked for a near known name. An unknown name
    // with nothing near passes without a word.
    for (const std::string& name : names) {
        if (inputColumnNamed(name))
            continue;
        if (const std::optional<std::string_view> near = columnNearTo(name))
            sink.report({line, table::Diagnostic::Kind::Warning,
                         "столбец «" + name +
                             "» не известен и перенесён как есть: может быть, "
                             "имелся в виду " +
                             std::string(*near) + "?"});
    }
    return columns;
}

std::string noColumnMessage(std::size_t input, std::span<const std::string> names) {
    std::string message = "в заголовке нет столбца " + std::string(inputColumns[input]);
    if (const std::string_view russian = columnNames()[input].russianNames[0]; !russian.empty())
        message += " (" + std::string(russian) + ")";
    // A spreadsheet pads its rows, header and all, with empty fields.
    std::vector<std::string_view> written;
    for (const std::string& name : names) {
        if (const std::string_view trimmed = text::withoutSpacesAround(name); !trimmed.empty())
            written.push_back(trimmed);
    }
    // A header whose fields are all blank, as a padded empty line is, gets its own wording instead
    // of an empty list.
    if (written.empty())
        return message + ": ни один столбец в нём не назван";
    // A wide sheet's header is shown by its first names.
    constexpr std::size_t shown = 12;
    message += written.size() == 1 ? ": найден столбец " : ": найдены столбцы ";
    for (std::size_t index = 0; index < written.size() && index < shown; ++index) {
        if (index > 0)
            message += ", ";
        message += "«";
        message += written[index];
        message += "»";
    }
    // With 15 written names, 12 are quoted and " и ещё 3" follows.
    if (written.size() > shown)
        message += " и ещё " + std::to_string(written.size() - shown);
    return message;
}

} // namespace velor::duct
