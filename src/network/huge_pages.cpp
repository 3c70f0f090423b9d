/*
 * Gives the kernel two madvise hints for a buffer: back its whole 2 MiB spans with huge pages, and
 * fault its pages in for writing. Where a flag is undefined, the call does nothing.
 */
#include "network/huge_pages.h"

#include <cstdint>

#include <sys/mman.h>

namespace velor::network {

void adviseHugePages(const void* data, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t hugePage = std::uintptr_t{1} << 21;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    // Start is rounded up and end down, so only whole huge pages inside the buffer are advised: a
    // 3 MiB buffer at 1 MiB advises only 2–4 MiB.
    const std::uintptr_t first = (start + hugePage - 1) & ~(hugePage - 1);
    const std::uintptr_t end = (start + bytes) & ~(hugePage - 1);
    if (first < end)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

void populate(const void* data, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    constexpr std::uintptr_t page = 4096;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = start & ~(page - 1);
    // Rounded outward to 4096-byte pages instead, so every page the buffer touches is populated.
    const std::uintptr_t end = (start + bytes + page - 1) & ~(page - 1);
    if (first < end)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)bytes;
#endif
}

} // namespace velor::network
