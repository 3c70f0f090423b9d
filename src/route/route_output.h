#pragma once

#include "duct/row_outcome.h"
#include "text/text_encoding.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// Where a route's rows go once worked out, in order: a CSV file, or a
// workbook. Any write that fails throws OutputFailure.

namespace velor::route {

struct RouteSummary {
    // False when the file could not be worked out or the output not written:
    // a diagnostic said which, and nothing more was done.
    bool finished = false;
    double total = 0; // Pa, the last row's total
    long rows = 0;
    long failed = 0;
    long notCounted = 0; // worked out, but without a loss
    long warned = 0;
};

// Whether a route's total leaves losses out: of rows that failed, or that
// were worked out without a loss.
constexpr bool totalLeavesOut(const RouteSummary& summary) {
    return summary.failed + summary.notCounted > 0;
}

// What such a total is said to be without.
inline constexpr std::string_view totalWithout = "без строк с ошибками и без потерь";

// What is known of the file once its header is read.
struct RouteStart {
    std::span<const std::string> names; // the header as the file gave it
    const duct::RowContext& context;
    bool byteOrderMark = false;
    std::string_view lineEnd;
};

// A row's running total: the route's loss down to it, and as it is shown.
struct RunningTotal {
    std::optional<double> value;
    std::string_view shown;
};

class RouteOutput {
public:
    virtual ~RouteOutput() = default;
    // Whether rows are handed over with their figures (RowOutcome::figures)
    // rather than as CSV text (RowOutcome::written).
    virtual bool keepsFigures() const = 0;
    // The input's encoding (Unknown for ASCII alone), told before start().
    virtual void encodeAs(text::TextEncoding) {}
    virtual void start(const RouteStart& start) = 0;
    virtual void row(std::span<const std::string> fields, const duct::RowOutcome& outcome,
                     const RunningTotal& total) = 0;
    // After the last row.
    virtual void finish(const RouteSummary& summary) = 0;
};

} // namespace velor::route
