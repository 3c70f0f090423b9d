#include "route/row_batches.h"

#include <algorithm>

namespace velor::route {
namespace {

// Rows are claimed a few at a time, so that the two threads seldom meet.
constexpr std::size_t rowsPerClaim = 32;

} // namespace

void RowBatch::clear() {
    m_fieldCount = 0;
    m_rowStart = 0;
    m_rows.clear();
}

std::string& RowBatch::nextField() {
    if (m_fieldCount == m_fields.size())
        m_fields.emplace_back();
    return m_fields[m_fieldCount++];
}

void RowBatch::endRow(long line, bool cut) {
    m_rows.push_back({m_rowStart, m_fieldCount - m_rowStart, line, cut});
    m_rowStart = m_fieldCount;
    if (m_outcomes.size() < m_rows.size())
        m_outcomes.resize(m_rows.size());
}

std::span<const std::string> RowBatch::fieldsOf(const Row& row) const {
    return std::span(m_fields).subspan(row.first, row.count);
}

BatchWorker::BatchWorker(const ColumnPlaces& columns, const CsvFormat& format,
                         const Settings& settings)
    : m_columns(columns), m_format(format), m_settings(settings) {}

BatchWorker::~BatchWorker() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_helper.joinable())
        m_helper.join();
}

void BatchWorker::start(RowBatch& batch) {
    {
        const std::lock_guard lock(m_mutex);
        m_batch = &batch;
        m_nextRow = 0;
        m_rowsDone = 0;
        ++m_generation;
    }
    if (!m_helper.joinable())
        m_helper = std::thread([this] { helperLoop(); });
    m_changed.notify_all();
}

void BatchWorker::finish() {
    RowBatch* batch = nullptr;
    {
        const std::lock_guard lock(m_mutex);
        batch = m_batch;
    }
    if (!batch)
        return;
    workRows(*batch);
    // The helper may still be between its last claim and its return: the batch
    // is only handed on once it is out.
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock,
                   [this, batch] { return m_rowsDone.load() == batch->size() && !m_helperBusy; });
    m_batch = nullptr;
}

void BatchWorker::workOut(RowBatch& batch) {
    for (std::size_t index = 0; index < batch.size(); ++index)
        workRow(batch, index);
}

void BatchWorker::workRow(RowBatch& batch, std::size_t index) const {
    const RowBatch::Row& row = batch.row(index);
    workOutRow(batch.fieldsOf(row), row.cut, m_columns, m_format, m_settings, batch.outcome(index));
}

void BatchWorker::helperLoop() {
    unsigned long done = 0;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this, done] { return m_stopping || m_generation != done; });
        if (m_stopping)
            return;
        done = m_generation;
        RowBatch* batch = m_batch;
        if (!batch)
            continue; // finished without the helper
        m_helperBusy = true;
        lock.unlock();
        workRows(*batch);
        lock.lock();
        m_helperBusy = false;
        m_changed.notify_all();
    }
}

void BatchWorker::workRows(RowBatch& batch) {
    const std::size_t size = batch.size();
    for (;;) {
        const std::size_t first = m_nextRow.fetch_add(rowsPerClaim);
        if (first >= size)
            return;
        const std::size_t last = std::min(first + rowsPerClaim, size);
        for (std::size_t index = first; index < last; ++index)
            workRow(batch, index);
        if (m_rowsDone.fetch_add(last - first) + (last - first) == size) {
            // The last rows: whoever waits for the batch may go on.
            const std::lock_guard lock(m_mutex);
            m_changed.notify_all();
        }
    }
}

} // namespace velor::route
