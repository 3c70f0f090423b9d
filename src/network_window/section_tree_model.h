#pragma once

#include <QAbstractItemModel>

#include <cstdint>
#include <string>
#include <vector>

// The sections as a tree by their parents, from the fan's section out; the
// main direction bold and marked. An edit that leaves the tree's shape as it
// was changes only the marks and names it changed, so the tree keeps what is
// open in it.

namespace velor::network_window {

class NetworkDocument;

class SectionTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    explicit SectionTreeModel(NetworkDocument& document, QObject* parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The network's section an index shows.
    std::size_t sectionOf(const QModelIndex& index) const { return index.internalId(); }
    QModelIndex indexOfSection(std::size_t section, int column = 0) const;

private:
    struct Shape {
        std::vector<std::uint32_t> parents;
        std::vector<std::uint32_t> places; // among its parent's children
        std::vector<std::uint32_t> roots;
        bool operator==(const Shape&) const = default;
    };
    void followComputation();

    NetworkDocument& m_document;
    Shape m_shape;
    std::vector<std::string> m_names;
    std::vector<bool> m_main;
};

} // namespace velor::network_window
