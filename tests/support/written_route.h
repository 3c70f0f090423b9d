#pragma once

#include "table/reader.h"

#include <map>
#include <string>
#include <vector>

// A route's output read back the way routes are read: each row's fields by
// the header's names.
class WrittenRoute : public velor::table::Reader::Rows {
public:
    explicit WrittenRoute(const std::string& written) {
        velor::table::Reader reader(*this);
        reader.feed(written);
        reader.finish();
    }

    std::string& nextField() override {
        m_row.emplace_back();
        return m_row.back();
    }
    void endRow(long, bool) override {
        m_rows.push_back(std::move(m_row));
        m_row.clear();
    }

    std::size_t rowCount() const { return m_rows.empty() ? 0 : m_rows.size() - 1; }
    // Row 1 is the first after the header.
    std::map<std::string, std::string> row(std::size_t index) const {
        std::map<std::string, std::string> named;
        for (std::size_t field = 0; field < m_rows.at(0).size(); ++field)
            named[m_rows[0][field]] =
                field < m_rows.at(index).size() ? m_rows[index][field] : std::string();
        return named;
    }

private:
    std::vector<std::string> m_row;
    std::vector<std::vector<std::string>> m_rows;
};
