#pragma once

#include "report/row_sheet.h"

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

// Rows handed from the thread that works them out to a thread of their own
// that writes them into a sheet, a batch at a time: writing a cell costs more
// than working its figure out, so the two go side by side. Batches are
// reused, so memory stays the same however many rows pass.

namespace velor::report {

class RowPipe {
public:
    struct Row {
        std::vector<std::string> fields; // the first count are the row's
        std::size_t count = 0;
        std::vector<double> inputNumbers; // see RowSheet::readInputNumbers()
        RowNumbers numbers;
        std::string error;
        std::string warnings;

        std::span<const std::string> given() const { return std::span(fields).first(count); }
    };
    // Runs on the writing thread, a row at a time, in order.
    using Write = std::function<void(const Row&)>;

    explicit RowPipe(Write write);
    ~RowPipe();
    RowPipe(const RowPipe&) = delete;
    RowPipe& operator=(const RowPipe&) = delete;

    // The next row to fill; it is written some time after.
    Row& next();
    // Returns once every row is written; the first failure of a write is
    // rethrown here or by next().
    void finish();

private:
    void handOn();
    void waitIdle(std::unique_lock<std::mutex>& lock);
    void writeLoop();

    Write m_write;
    std::vector<Row> m_batches[2];
    std::size_t m_filling = 0; // the batch being filled
    std::size_t m_filled = 0;  // its rows so far

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::size_t m_handed = 0; // rows handed to the writer, not yet taken
    std::size_t m_handedBatch = 0;
    bool m_writing = false;
    bool m_stopping = false;
    std::exception_ptr m_failure;
    std::thread m_writer; // declared last: started once the rest is ready
};

} // namespace velor::report
