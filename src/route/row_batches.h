#pragma once

#include "duct/row_outcome.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// Rows gathered from the reader in batches and worked out on two threads: a
// helper works a batch out while the reading thread reads the next one, then
// joins in on what is left. Batches are reused, so memory stays the same
// however long the file.

namespace velor::route {

class RowBatch {
public:
    struct Row {
        std::size_t first = 0; // its fields' place in the batch
        std::size_t count = 0;
        long line = 0;
        bool cut = false;
    };

    void clear();
    // The string the next field of the row being added goes into.
    std::string& nextField();
    // Fields of the row being added, all at once.
    void addFields(std::span<const std::string_view> fields);
    // The fields added since the last row make a row, unless every one of them
    // is empty (a spreadsheet's empty row): false, and they are dropped.
    bool endRow(long line, bool cut);
    std::size_t size() const { return m_rows.size(); }
    const Row& row(std::size_t index) const { return m_rows[index]; }
    std::span<const std::string> fieldsOf(const Row& row) const;
    // What the row takes from the rows above it: its flow and its section.
    std::string& carriedFlow(const Row& row) { return m_fields[row.first + row.count]; }
    std::string& carriedSize(const Row& row) { return m_fields[row.first + row.count + 1]; }
    duct::RowInput inputOf(const Row& row) const;
    duct::RowOutcome& outcome(std::size_t index) { return m_outcomes[index]; }

private:
    std::vector<std::string> m_fields; // kept for their storage when cleared
    std::size_t m_fieldCount = 0;
    std::size_t m_rowStart = 0; // the first field of the row being added
    std::vector<Row> m_rows;
    std::vector<duct::RowOutcome> m_outcomes;
};

// Owns the batches and the helper thread that works on them; the helper is
// joined before the batches go. A failure of the helper's own (memory, not a
// row's) is rethrown on the reading thread when it waits for the batch.
class BatchWorker {
public:
    using Write = std::function<void(RowBatch&)>;

    explicit BatchWorker(const duct::RowContext& context);
    ~BatchWorker();
    BatchWorker(const BatchWorker&) = delete;
    BatchWorker& operator=(const BatchWorker&) = delete;

    // The batch the reader fills.
    RowBatch& filling() { return *m_filling; }
    // Hands the filled batch to the helper, and writes the batch handed on
    // before it once it is worked out.
    void handOn(const Write& write);
    // Works out and writes whatever is left, in order.
    void finish(const Write& write);

private:
    void start(RowBatch& batch);
    void finishStarted();
    void helperLoop();
    void workRows(RowBatch& batch);
    void workRow(RowBatch& batch, std::size_t index) const;

    const duct::RowContext& m_context;
    RowBatch m_batches[2];
    RowBatch* m_filling = &m_batches[0];
    RowBatch* m_computing = nullptr;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    RowBatch* m_started = nullptr; // handed to the helper, not yet finished
    unsigned long m_generation = 0;
    bool m_stopping = false;
    bool m_helperBusy = false; // inside workRows()
    std::exception_ptr m_failure;
    std::atomic<std::size_t> m_nextRow{0};
    std::atomic<std::size_t> m_rowsDone{0};
    std::thread m_helper; // started with the first batch; declared last, joined first
};

} // namespace velor::route
