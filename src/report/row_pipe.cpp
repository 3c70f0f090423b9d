/*
 * Double-buffers rows between the producing thread and a writer thread. next fills one batch while
 * the writer works through the other, and handOn swaps them under the mutex. The one condition
 * variable signals every change to m_handed, m_writing, m_failure or m_stopping.
 */
#include "report/row_pipe.h"

namespace velor::report {
namespace {

constexpr std::size_t rowsPerBatch = 1024;

} // namespace

RowPipe::RowPipe(Write write) : m_write(std::move(write)) {
    for (std::vector<Row>& batch : m_batches)
        batch.resize(rowsPerBatch);
    m_writer = std::thread([this] { writeLoop(); });
}

RowPipe::~RowPipe() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_writer.join();
}

RowPipe::Row& RowPipe::next() {
    if (m_filled == rowsPerBatch)
        handOn();
    return m_batches[m_filling][m_filled++];
}

void RowPipe::waitIdle(std::unique_lock<std::mutex>& lock) {
    m_changed.wait(lock, [this] { return (m_handed == 0 && !m_writing) || m_failure; });
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void RowPipe::handOn() {
    {
        std::unique_lock lock(m_mutex);
        // At most one batch is handed at a time, so the producer never refills rows the writer is
        // still reading.
        waitIdle(lock); // the other batch is written: it may be filled again
        m_handed = m_filled;
        m_handedBatch = m_filling;
    }
    m_changed.notify_all();
    m_filling ^= 1;
    m_filled = 0;
}

void RowPipe::finish() {
    if (m_filled > 0)
        handOn();
    std::unique_lock lock(m_mutex);
    waitIdle(lock);
}

void RowPipe::writeLoop() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        // Stopping is checked before handed rows are taken, so finish must return before
        // destruction for every row to be written.
        m_changed.wait(lock, [this] { return m_handed > 0 || m_stopping; });
        if (m_stopping)
            return;
        const std::vector<Row>& batch = m_batches[m_handedBatch];
        const std::size_t rows = m_handed;
        m_handed = 0;
        m_writing = true;
        // The lock is released while writing so the producer can fill the other batch meanwhile. A
        // failure ends the loop, and waitIdle rethrows it.
        lock.unlock();
        std::exception_ptr failure;
        try {
            for (std::size_t index = 0; index < rows; ++index)
                m_write(batch[index]);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        m_writing = false;
        m_failure = failure;
        m_changed.notify_all();
        if (failure)
            return;
    }
}

} // namespace velor::report
