/*
 * Wraps a libxlsxwriter workbook in constant-memory mode, its temporary files kept in the user's
 * temporary directory, and turns each library failure into table::OutputFailure. Sheets and
 * formats are added through it. close() first checks that every sheet's spooled rows reached their
 * temporary files, then writes the file and frees the workbook. cellText() and widthFor() prepare
 * texts and column widths for the sheet writer.
 */
#include "report/workbook.h"

#include "system/temporary_files.h"
#include "table/output_failure.h"
#include "text/text_encoding.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace velor::report {
namespace {

// The characters an XML 1.0 document may hold.
constexpr bool xmlCarries(char32_t code) {
    // Control characters other than tab, newline and carriage return are refused; above them only
    // 0xFFFE and 0xFFFF are.
    if (code < 0x20)
        return code == '\t' || code == '\n' || code == '\r';
    return code != 0xFFFE && code != 0xFFFF;
}

} // namespace

void check(lxw_error error) {
    if (error != LXW_NO_ERROR)
        throw table::OutputFailure(lxw_strerror(error));
}

Workbook::Workbook(const std::string& path) : m_temporaryDirectory(system::temporaryDirectory()) {
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.use_zip64 = LXW_TRUE; // a large route's sheet may pass 4 GB unpacked
    // The rows wait in temporary files, some 800 bytes a row: where the user
    // keeps such files, else in /tmp.
    options.tmpdir = const_cast<char*>(m_temporaryDirectory.c_str());
    m_book = workbook_new_opt(path.c_str(), &options);
    if (!m_book)
        throw table::OutputFailure("не удалось начать книгу .xlsx");
}

Workbook::~Workbook() {
    if (m_book)
        lxw_workbook_free(m_book);
}

lxw_worksheet* Workbook::addSheet(const char* name) {
    lxw_worksheet* sheet = workbook_add_worksheet(m_book, name);
    if (!sheet)
        throw table::OutputFailure("не удалось добавить лист книги .xlsx");
    m_sheets.push_back(sheet);
    return sheet;
}

lxw_worksheet* Workbook::addSheetKeptInMemory(const char* name) {
    // A sheet takes the workbook's constant-memory option as it is added.
    const uint8_t spooled = m_book->options.constant_memory;
    // Lowered only while this one sheet is added, and restored whether or not adding throws, so
    // sheets added later spool again.
    m_book->options.constant_memory = LXW_FALSE;
    lxw_worksheet* sheet = nullptr;
    try {
        sheet = addSheet(name);
    } catch (...) {
        m_book->options.constant_memory = spooled;
        throw;
    }
    m_book->options.constant_memory = spooled;
    return sheet;
}

lxw_format* Workbook::addFormat() {
    lxw_format* format = workbook_add_format(m_book);
    if (!format)
        throw table::OutputFailure("не удалось добавить формат книги .xlsx");
    return format;
}

void Workbook::describe(const std::string& title, const std::string& subject) {
    const std::string program = std::string("Velor ") + VELOR_VERSION;
    lxw_doc_properties properties{};
    properties.title = const_cast<char*>(title.c_str());
    properties.subject = const_cast<char*>(subject.c_str());
    properties.comments = const_cast<char*>(program.c_str());
    properties.created = std::time(nullptr);
    check(workbook_set_properties(m_book, &properties));
    check(workbook_set_custom_property_string(m_book, "Программа", program.c_str()));
}

void Workbook::checkSpooledRows() const {
    for (lxw_worksheet* sheet : m_sheets) {
        std::FILE* spool = sheet->optimize_tmpfile;
        // A sheet without a spool file has nothing to check.
        if (!spool)
            continue;
        // Flushing pushes buffered rows out now, so a full disk shows here. ferror also catches a
        // failed earlier write even when this flush succeeds.
        const bool flushed = std::fflush(spool) == 0;
        if (!flushed || std::ferror(spool)) {
            std::string reason = "не удалось записать строки книги во временный файл в " +
                                 system::temporaryDirectory();
            // errno is meaningful only when the flush itself failed, so only then is it added.
            if (!flushed)
                reason = reason + ": " + std::strerror(errno);
            throw table::OutputFailure(reason);
        }
    }
}

void Workbook::close() {
    checkSpooledRows();
    lxw_workbook* book = m_book;
    m_book = nullptr; // freed by closing, whatever it returns
    // Cleared so that any value found after closing was set by this call.
    errno = 0;
    const lxw_error error = workbook_close(book);
    const int systemError = errno;
    const bool withFiles = error == LXW_ERROR_CREATING_XLSX_FILE ||
                           error == LXW_ERROR_CREATING_TMPFILE ||
                           error == LXW_ERROR_ZIP_FILE_OPERATION;
    // For the file-related errors the system's reason is added in brackets after the library's
    // message.
    if (error != LXW_NO_ERROR && withFiles && systemError != 0)
        throw table::OutputFailure(std::string(lxw_strerror(error)) + " (" +
                                   std::strerror(systemError) + ")");
    // Any other error, or a file error that left errno at 0, goes out with the library's message
    // alone.
    check(error);
}

// Counts characters, not bytes. Each UTF-8 sequence the decoder reads is one; a byte it cannot
// read becomes one "?" and moves on by one byte. A text is cut after 32767 characters.
std::string cellText(std::string_view text) {
    constexpr std::size_t cellCharacters = 32767;
    std::string cell;
    cell.reserve(text.size());
    std::size_t characters = 0;
    std::size_t at = 0;
    while (at < text.size() && characters < cellCharacters) {
        const std::optional<text::Utf8Character> character = text::utf8CharacterAt(text.substr(at));
        // A two-byte "é" has length 2 and is appended whole; a lone 0xFF byte gives no character,
        // so one "?" is written and at moves on by 1.
        const std::size_t length = character ? character->length : 1;
        if (character && xmlCarries(character->code))
            cell.append(text.substr(at, length));
        else
            cell += '?';
        at += length;
        ++characters;
    }
    return cell;
}

double widthFor(std::string_view text) {
    // Counts the bytes that do not begin with binary 10, which are the first bytes of UTF-8
    // characters: "Длина", 10 bytes, counts 5.
    const auto characters = static_cast<double>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
    // Two characters of margin, then bounded: "Длина" gives 7, an empty text 6, a 60-character
    // text 40.
    return std::clamp(characters + 2, 6.0, 40.0);
}

} // namespace velor::report
