/*
 * Maps each header name to its place among the input columns and checks that the file can be
 * worked from. The names are scanned from last to first, so the earliest of two columns with one
 * meaning is the one placed. A computed column name, or a missing element column, makes the whole
 * header unusable; duplicates and names near a known one only draw warnings on the header's line.
 */
#include "route/header_columns.h"

namespace velor::route {

std::optional<ColumnPlaces> placeColumns(std::span<const std::string> names, long line,
                                         DiagnosticSink& sink) {
    const auto unusable = [&sink](std::string message) {
        sink.report({0, Diagnostic::Kind::Unusable, std::move(message)});
        return std::nullopt;
    };
    ColumnPlaces columns;
    // Every input starts absent, so has() stays false for any column the header lacks.
    columns.place.fill(ColumnPlaces::absent);
    columns.width = names.size();
    // From the end, so that the first of two columns of one meaning is the one read.
    for (std::size_t index = names.size(); index-- > 0;) {
        if (computedColumnNamed(names[index]))
            return unusable("столбец «" + names[index] +
                            "» есть среди вычисляемых: переименуйте его");
        if (const std::optional<std::size_t> input = inputColumnNamed(names[index])) {
            if (columns.has(*input))
                sink.report({line, Diagnostic::Kind::Warning,
                             "столбцы «" + names[index] + "» и «" + names[columns.place[*input]] +
                                 "» означают одно и то же (" + std::string(inputColumns[*input]) +
                                 "): взят первый, второй перенесён как есть"});
            // Overwrites any later place: two columns of one meaning at 1 and 4 end with place 1.
            columns.place[*input] = index;
        }
    }
    if (!columns.has(inputColumnAt("element")))
        return unusable("в заголовке нет столбца element");
    for (const std::string& name : names) {
        if (inputColumnNamed(name))
            continue;
        if (const std::optional<std::string_view> near = columnNearTo(name))
            sink.report({line, Diagnostic::Kind::Warning,
                         "столбец «" + name +
                             "» не известен и перенесён как есть: может быть, "
                             "имелся в виду " +
                             std::string(*near) + "?"});
    }
    return columns;
}

} // namespace velor::route
