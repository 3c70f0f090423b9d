#pragma once

#include <xlsxwriter.h>

#include "report/sheet_limits.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// An .xlsx workbook written by libxlsxwriter, a row at a time (its
// constant-memory mode: rows go to temporary files as they are written, so a
// sheet of a million rows takes little memory). The file itself is written
// only by close(): a workbook dropped before writes nothing (a file staged
// beside its place is the caller's to put there). Any failure throws
// table::OutputFailure with the reason.

namespace velor::report {

static_assert(sheetRows == LXW_ROW_MAX);

class Workbook {
public:
    explicit Workbook(const std::string& path);
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_workbook* get() { return m_book; }
    lxw_worksheet* addSheet(const char* name);
    // A small sheet whose cells stay in memory until the workbook is written,
    // so that a chart can hold the values it draws.
    lxw_worksheet* addSheetKeptInMemory(const char* name);
    lxw_format* addFormat();
    // The document's title, what it is about, and the program that wrote it.
    void describe(const std::string& title, const std::string& subject);
    void close();

private:
    // The rows of a sheet so far went to its temporary file with nothing
    // checked: throws if any did not get there.
    void checkSpooledRows() const;

    std::string m_temporaryDirectory; // where the sheets' rows wait
    lxw_workbook* m_book = nullptr;
    std::vector<lxw_worksheet*> m_sheets;
};

// Throws table::OutputFailure for anything but success.
void check(lxw_error error);

// A text as a cell may hold it: characters XML cannot carry shown as "?",
// and no more than a cell's 32 767 characters.
std::string cellText(std::string_view text);

// A column's width, in characters, that shows this text (UTF-8) whole, up to
// a width that still lets a table be read: longer texts go on into the next
// cell, or in lines where their cell wraps.
double widthFor(std::string_view text);

} // namespace velor::report
