#pragma once

#include <QAbstractTableModel>

#include <cstddef>
#include <vector>

// The classic table of sections, as the printed report has it: its columns in
// its order, the main direction first and bold, then the branches, a residual
// over the tolerance red, a failed section red and a warned one yellow.

namespace velor::network {
struct SectionColumn;
}

namespace velor::network_window {

class NetworkDocument;

class SectionsTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit SectionsTableModel(NetworkDocument& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The network's section a line of the table shows.
    std::size_t sectionAt(int line) const { return m_order[static_cast<std::size_t>(line)]; }

private:
    void followComputation();
    QString cellText(const QModelIndex& index) const;

    NetworkDocument& m_document;
    std::vector<const network::SectionColumn*> m_columns;
    std::vector<std::size_t> m_order; // the sections in reading order
};

// A section's error and warnings, in velor-calc's words; empty for none.
QString sectionRemarks(const NetworkDocument& document, std::size_t section);

} // namespace velor::network_window
