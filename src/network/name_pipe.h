#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string_view>
#include <vector>

// Rows' section names handed from the thread that reads a file to one that
// groups the rows into sections while the rest is read, a batch at a time.
// The names are views of the rows' store, whose texts never move.

namespace velor::network {

class NamePipe {
public:
    // The reading thread's: each row's section name, in the rows' order.
    void push(std::string_view name) {
        m_filling.push_back(name);
        if (m_filling.size() == batchSize)
            handOver(false);
    }
    // The reading thread's, once it is done (or has failed): the last batch
    // handed over, and the grouping thread told there are no more.
    void close() { handOver(true); }
    // The reading thread's: the rows the file will have in all, as far as
    // its size tells.
    void expect(std::size_t rows) { m_expectedRows = rows; }

    // The grouping thread's: the next batch into batch; false once there are
    // no more.
    bool pop(std::vector<std::string_view>& batch);
    // Once the reading thread has told them; else 0.
    std::size_t expectedRows() const { return m_expectedRows; }

private:
    static constexpr std::size_t batchSize = 1 << 14;
    void handOver(bool last);

    std::vector<std::string_view> m_filling; // the reading thread's own
    std::mutex m_mutex;
    std::condition_variable m_handed;
    std::deque<std::vector<std::string_view>> m_batches;
    bool m_closed = false;
    std::atomic<std::size_t> m_expectedRows = 0;
};

} // namespace velor::network
