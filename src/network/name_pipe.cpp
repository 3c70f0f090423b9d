/*
 * Moves batches of names from the reading thread to the grouping thread under one mutex;
 * `handOver` publishes a batch and wakes the waiter, and `pop` blocks until a batch exists or the
 * pipe is closed.
 */
#include "network/name_pipe.h"

namespace velor::network {

void NamePipe::handOver(bool last) {
    {
        const std::lock_guard lock(m_mutex);
        if (!m_filling.empty())
            m_batches.push_back(std::move(m_filling));
        m_closed = m_closed || last;
    }
    // Reset outside the lock: only the reading thread touches `m_filling`, and the move has left
    // it unspecified.
    m_filling = {};
    m_handed.notify_one();
}

bool NamePipe::pop(std::vector<std::string_view>& batch) {
    std::unique_lock lock(m_mutex);
    m_handed.wait(lock, [this] { return !m_batches.empty() || m_closed; });
    // Reached only once the pipe is closed and drained, so every batch handed before `close` is
    // still popped.
    if (m_batches.empty())
        return false;
    batch = std::move(m_batches.front());
    m_batches.pop_front();
    return true;
}

} // namespace velor::network
