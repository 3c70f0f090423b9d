/*
 * Formats today's local date as day.month.year with a two-digit day and month, using the reentrant
 * localtime_r.
 */
#include "system/local_date.h"

#include <ctime>

namespace velor::system {

std::string todayShown() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char shown[16];
    std::strftime(shown, sizeof shown, "%d.%m.%Y", &local);
    return shown;
}

} // namespace velor::system
