#include "route/row_batches.h"

#include <algorithm>
#include <utility>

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

void RowBatch::addFields(std::span<const std::string_view> fields) {
    if (m_fields.size() < m_fieldCount + fields.size())
        m_fields.resize(m_fieldCount + fields.size());
    for (const std::string_view field : fields)
        m_fields[m_fieldCount++].assign(field);
}

bool RowBatch::endRow(long line, bool cut) {
    const Row row{m_rowStart, m_fieldCount - m_rowStart, line, cut};
    if (!cut && std::all_of(m_fields.begin() + static_cast<std::ptrdiff_t>(row.first),
                            m_fields.begin() + static_cast<std::ptrdiff_t>(m_fieldCount),
                            [](const std::string& field) { return field.empty(); })) {
        m_fieldCount = m_rowStart;
        return false;
    }
    // Two more strings for what it carries: see carriedFlow() and carriedSize().
    nextField().clear();
    nextField().clear();
    m_rows.push_back(row);
    m_rowStart = m_fieldCount;
    if (m_outcomes.size() < m_rows.size())
        m_outcomes.resize(m_rows.size());
    return true;
}

std::span<const std::string> RowBatch::fieldsOf(const Row& row) const {
    return std::span(m_fields).subspan(row.first, row.count);
}

duct::RowInput RowBatch::inputOf(const Row& row) const {
    return {fieldsOf(row), m_fields[row.first + row.count], m_fields[row.first + row.count + 1],
            row.cut};
}

BatchWorker::BatchWorker(const duct::RowContext& context) : m_context(context) {}

BatchWorker::~BatchWorker() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_helper.joinable())
        m_helper.join();
}

void BatchWorker::handOn(const Write& write) {
    RowBatch* previous = m_computing;
    if (previous)
        finishStarted();
    m_computing = m_filling;
    start(*m_computing);
    m_filling = previous ? previous : &m_batches[1];
    if (previous)
        write(*previous);
    m_filling->clear();
}

void BatchWorker::finish(const Write& write) {
    if (!m_computing) {
        // A route of one batch is worked out without a second thread.
        for (std::size_t index = 0; index < m_filling->size(); ++index)
            workRow(*m_filling, index);
        write(*m_filling);
        return;
    }
    handOn(write);
    finishStarted();
    write(*m_computing);
}

void BatchWorker::start(RowBatch& batch) {
    {
        const std::lock_guard lock(m_mutex);
        m_started = &batch;
        m_nextRow = 0;
        m_rowsDone = 0;
        ++m_generation;
    }
    if (!m_helper.joinable())
        m_helper = std::thread([this] { helperLoop(); });
    m_changed.notify_all();
}

void BatchWorker::finishStarted() {
    RowBatch* batch = nullptr;
    {
        const std::lock_guard lock(m_mutex);
        batch = m_started;
    }
    if (!batch)
        return;
    workRows(*batch);
    // The helper may still be between its last claim and its return: the batch
    // is only handed on once it is out.
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock,
                   [this, batch] { return m_rowsDone.load() == batch->size() && !m_helperBusy; });
    m_started = nullptr;
    if (m_failure)
        std::rethrow_exception(std::exchange(m_failure, nullptr));
}

void BatchWorker::workRow(RowBatch& batch, std::size_t index) const {
    duct::workOutRow(batch.inputOf(batch.row(index)), m_context, batch.outcome(index));
}

void BatchWorker::helperLoop() {
    unsigned long done = 0;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this, done] { return m_stopping || m_generation != done; });
        if (m_stopping)
            return;
        done = m_generation;
        RowBatch* batch = m_started;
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
        try {
            for (std::size_t index = first; index < last; ++index)
                workRow(batch, index);
        } catch (...) {
            // Rows fail in their outcome; this is the machine failing. The
            // claim counts as done, so that the reading thread stops waiting
            // and rethrows it.
            const std::lock_guard lock(m_mutex);
            if (!m_failure)
                m_failure = std::current_exception();
        }
        if (m_rowsDone.fetch_add(last - first) + (last - first) == size) {
            // The last rows: whoever waits for the batch may go on.
            const std::lock_guard lock(m_mutex);
            m_changed.notify_all();
        }
    }
}

} // namespace velor::route
