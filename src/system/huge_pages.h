#pragma once

#include <cstddef>
#include <vector>

// What a network fills by the hundred megabytes is asked of the system in
// huge pages where it gives them: one fault for 2 MB instead of one for each
// 4 kB, and those faults are much of the time of filling the memory (most on
// a virtual machine). Memory not touched is not taken either way.

namespace velor::system {

// For the whole huge pages within [data, data + bytes); a hint, which changes
// nothing where huge pages are not to be had.
void adviseHugePages(const void* data, std::size_t bytes);

// The pages of [data, data + bytes) taken now, zeroed by the system, instead
// of one at a time as they are first written: on as many threads as call it
// for parts of a range. A hint like the above.
void populate(const void* data, std::size_t bytes);

// Room for count elements, advised before any of it is touched.
template <typename T> void reserveInHugePages(std::vector<T>& vector, std::size_t count) {
    vector.reserve(count);
    adviseHugePages(vector.data(), vector.capacity() * sizeof(T));
}

} // namespace velor::system
