#pragma once

#include "route/row_outcome.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <span>
#include <string>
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
    void endRow(long line, bool cut);
    std::size_t size() const { return m_rows.size(); }
    const Row& row(std::size_t index) const { return m_rows[index]; }
    std::span<const std::string> fieldsOf(const Row& row) const;
    RowOutcome& outcome(std::size_t index) { return m_outcomes[index]; }

private:
    std::vector<std::string> m_fields; // kept for their storage when cleared
    std::size_t m_fieldCount = 0;
    std::size_t m_rowStart = 0; // the first field of the row being added
    std::vector<Row> m_rows;
    std::vector<RowOutcome> m_outcomes;
};

class BatchWorker {
public:
    BatchWorker(const ColumnPlaces& columns, const CsvFormat& format, const Settings& settings);
    ~BatchWorker();
    BatchWorker(const BatchWorker&) = delete;
    BatchWorker& operator=(const BatchWorker&) = delete;

    // Hands a batch to the helper, which starts working its rows out.
    void start(RowBatch& batch);
    // Works out what is left of the started batch on this thread too, and
    // returns once every row of it is worked out.
    void finish();
    // Works a batch out on this thread alone.
    void workOut(RowBatch& batch);

private:
    void helperLoop();
    void workRows(RowBatch& batch);

    void workRow(RowBatch& batch, std::size_t index) const;

    const ColumnPlaces& m_columns;
    const CsvFormat& m_format;
    const Settings& m_settings;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    RowBatch* m_batch = nullptr;
    unsigned long m_generation = 0;
    bool m_stopping = false;
    bool m_helperBusy = false; // inside workRows()
    std::atomic<std::size_t> m_nextRow{0};
    std::atomic<std::size_t> m_rowsDone{0};
    std::thread m_helper; // started with the first batch
};

} // namespace velor::route
