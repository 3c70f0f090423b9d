#pragma once

#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>

// Work over a range whose parts are independent of one another, split
// between this thread and a second one: work(part, first, last) is called
// for the first half (part 0) here and the second (part 1) on the other
// thread. A range too short to be worth a thread, or no thread to be had,
// is worked whole here as part 0. A failure on the other thread (memory) is
// rethrown here once both halves are done.

namespace velor::network {

inline constexpr std::size_t worthASecondThread = 2048;

// here() on this thread while elsewhere() runs on a second one; false, and
// neither run, when there is no second thread to be had. A failure on the
// second thread is rethrown here once both are done.
template <typename Here, typename Elsewhere>
bool alongside(const Here& here, const Elsewhere& elsewhere) {
    std::exception_ptr failure;
    std::thread second;
    try {
        second = std::thread([&] {
            try {
                elsewhere();
            } catch (...) {
                failure = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        return false;
    }
    try {
        here();
    } catch (...) {
        second.join();
        throw;
    }
    second.join();
    if (failure)
        std::rethrow_exception(failure);
    return true;
}

// The same parted at middle: where the work is not even over the range.
template <typename Work>
void splitInTwoAt(std::size_t count, std::size_t middle, const Work& work) {
    if (count < worthASecondThread)
        return work(0, 0, count);
    if (!alongside([&] { work(0, 0, middle); }, [&] { work(1, middle, count); }))
        work(0, 0, count);
}

template <typename Work> void splitInTwo(std::size_t count, const Work& work) {
    splitInTwoAt(count, count / 2, work);
}

} // namespace velor::network
