#include "system/huge_pages.h"

#include <cstdint>

#include <sys/mman.h>

namespace velor::system {
namespace {

[[maybe_unused]] std::uintptr_t addressOf(const void* data) {
    return reinterpret_cast<std::uintptr_t>(data);
}

// The advice for the whole pages of `page` bytes within [first, end) where
// inward is set, else for every page [first, end) touches.
[[maybe_unused]] void advise(std::uintptr_t first, std::uintptr_t end, std::uintptr_t page,
                             bool inward, int advice) {
    const std::uintptr_t from = inward ? (first + page - 1) & ~(page - 1) : first & ~(page - 1);
    const std::uintptr_t to = inward ? end & ~(page - 1) : (end + page - 1) & ~(page - 1);
    if (from < to)
        madvise(reinterpret_cast<void*>(from), to - from, advice);
}

} // namespace

void adviseHugePages(const void* data, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    advise(addressOf(data), addressOf(data) + bytes, std::uintptr_t{1} << 21, true, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

void populate(const void* data, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    advise(addressOf(data), addressOf(data) + bytes, 4096, false, MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)bytes;
#endif
}

} // namespace velor::system
