/*
 * Turns an errno value into a Russian reason for a message box. A fixed table maps common
 * std::errc values to short phrases, and several values share one phrase. Any other value falls
 * back to its number with the C library's own text.
 */
#include "files/system_reason.h"

#include <cstring>
#include <system_error>

namespace velor::files {
namespace {

struct Reason {
    std::errc error;
    const char* text;
};

// The table is searched in order and the first match wins, but each std::errc appears once, so the
// order does not change the result.
constexpr Reason reasons[] = {
    {std::errc::no_such_file_or_directory, "нет такого файла или папки"},
    {std::errc::permission_denied, "нет прав доступа"},
    {std::errc::operation_not_permitted, "нет прав доступа"},
    {std::errc::is_a_directory, "это папка, а не файл"},
    {std::errc::not_a_directory, "часть пути — не папка"},
    {std::errc::no_space_on_device, "на диске нет места"},
    {std::errc::read_only_file_system, "диск только для чтения"},
    {std::errc::filename_too_long, "слишком длинное имя"},
    {std::errc::too_many_files_open, "открыто слишком много файлов"},
    {std::errc::too_many_files_open_in_system, "открыто слишком много файлов"},
    {std::errc::io_error, "ошибка ввода-вывода"},
    {std::errc::file_too_large, "файл слишком велик"},
    {std::errc::text_file_busy, "файл занят"},
    {std::errc::device_or_resource_busy, "файл занят"},
};

} // namespace

std::string systemReason(int error) {
    for (const Reason& reason : reasons)
        if (static_cast<int>(reason.error) == error)
            return reason.text;
    // Unlisted values, 0 included, give the number and std::strerror's text, which need not be in
    // Russian.
    return "ошибка системы " + std::to_string(error) + " (" + std::strerror(error) + ")";
}

} // namespace velor::files
