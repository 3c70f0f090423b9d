/*
 * Exposes the workbook writers through one C-linkage function, which returns a static table
 * holding the module's version and two function pointers. Each writer catches whatever is thrown
 * inside it and turns it into text. writeRoute reports the failure to the sink as WriteFailed and
 * returns an empty summary. writeNetwork returns the reason as a string, which is empty on
 * success.
 */
#include "report/workbook_module.h"

#include "report/network_workbook.h"
#include "report/route_workbook.h"
#include "route/route_run.h"
#include "table/output_failure.h"

#include <exception>
#include <new>

namespace velor::report {
namespace {

// What no caller foresaw, as a reason: nothing thrown leaves the module.
std::string reasonOf(std::exception_ptr failure) {
    try {
        // Rethrowing is the only way to learn the type behind an exception_ptr; each branch
        // returns, so nothing escapes.
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        return "не хватает памяти";
    } catch (const std::exception& other) {
        return other.what();
    } catch (...) {
        return "неизвестный сбой";
    }
}

route::RouteSummary writeRoute(std::FILE* in, const std::string& path,
                               const std::vector<Parameter>& parameters, std::size_t rows,
                               const duct::Settings& settings, text::TextEncoding encoding,
                               table::DiagnosticSink& sink) {
    std::string failure;
    try {
        RouteWorkbook workbook(path, parameters, rows);
        // The workbook is destroyed as the try block is left, so a failure from its destructor is
        // caught here too.
        return route::runRoute(in, workbook, sink, settings, encoding);
    } catch (const table::OutputFailure& written) {
        failure = written.what();
    } catch (...) {
        failure = reasonOf(std::current_exception());
    }
    sink.report({0, table::Diagnostic::Kind::WriteFailed, failure});
    return {};
}

std::string writeNetwork(const std::string& path, const NetworkReport& report) {
    try {
        writeNetworkWorkbook(path, report);
        return {};
    } catch (...) {
        return reasonOf(std::current_exception());
    }
}

} // namespace
} // namespace velor::report

extern "C" __attribute__((visibility("default"))) const velor::report::WorkbookWriters*
velorWorkbookWriters() {
    // Static, so the returned pointer stays valid after the call returns.
    static constexpr velor::report::WorkbookWriters writers{
        VELOR_VERSION, &velor::report::writeRoute, &velor::report::writeNetwork};
    return &writers;
}
