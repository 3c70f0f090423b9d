/*
 * Shows the worked network's sections as a two-column tree: the name, then a mark for the main
 * direction. Each index's internal id is the section's number in the network. After every
 * computation, followComputation builds a Shape (each section's parent, its place among its
 * siblings and the list of roots) along with names and main flags. A different shape resets the
 * model. An equal one emits dataChanged only for the sections whose name or flag changed, so open
 * branches stay open. index and parent read both the cached shape and the network's own children
 * lists.
 */
#include "network_window/section_tree_model.h"

#include "network_window/network_document.h"

#include <QFont>

namespace velor::network_window {

SectionTreeModel::SectionTreeModel(NetworkDocument& document, QObject* parent)
    : QAbstractItemModel(parent), m_document(document) {
    connect(&document, &NetworkDocument::computed, this, &SectionTreeModel::followComputation);
}

QModelIndex SectionTreeModel::index(int row, int column, const QModelIndex& parent) const {
    // Out-of-range requests get an invalid index; rowCount already yields 0 when there is no
    // worked network.
    if (row < 0 || column < 0 || column >= columnCount() || row >= rowCount(parent))
        return {};
    const auto at = static_cast<std::size_t>(row);
    // Top-level rows are the roots in section-number order, and the internal id carries the
    // section number.
    if (!parent.isValid())
        return createIndex(row, column, static_cast<quintptr>(m_shape.roots[at]));
    const network::Section& owner = m_document.worked()->sections[sectionOf(parent)];
    return createIndex(row, column, static_cast<quintptr>(owner.children[at]));
}

QModelIndex SectionTreeModel::indexOfSection(std::size_t section, int column) const {
    // The row is the section's place among its parent's children, or among the roots for a root; a
    // section listed third by its parent gets row 2.
    return createIndex(static_cast<int>(m_shape.places[section]), column,
                       static_cast<quintptr>(section));
}

QModelIndex SectionTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid())
        return {};
    // A root's parent is none, which maps to the invisible top-level index.
    const std::uint32_t parent = m_shape.parents[sectionOf(child)];
    return parent == network::none ? QModelIndex() : indexOfSection(parent);
}

int SectionTreeModel::rowCount(const QModelIndex& parent) const {
    // With no worked network, or while the cached shape is still empty, the tree shows nothing.
    if (!m_document.worked() || m_shape.parents.empty())
        return 0;
    if (!parent.isValid())
        return static_cast<int>(m_shape.roots.size());
    // Only column 0 carries children, so a view expands through the name column alone.
    if (parent.column() != 0)
        return 0;
    return static_cast<int>(m_document.worked()->sections[sectionOf(parent)].children.size());
}

int SectionTreeModel::columnCount(const QModelIndex&) const {
    return 2;
}

QVariant SectionTreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const std::size_t section = sectionOf(index);
    // Flags and names come from the cache taken at the last computation, not from the network
    // directly.
    const bool main = m_main[section];
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == 0)
            return QString::fromStdString(m_names[section]);
        // The second column carries its mark only for main-direction sections and is blank
        // otherwise.
        return main ? QStringLiteral("магистраль") : QString();
    case Qt::FontRole:
        if (main) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant SectionTreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    return section == 0 ? QStringLiteral("№ участка") : QStringLiteral("Магистраль");
}

void SectionTreeModel::followComputation() {
    // Everything is built into locals first, so it can be compared with the cache before the model
    // is touched.
    Shape shape;
    std::vector<std::string> names;
    std::vector<bool> main;
    if (const network::WorkedNetwork* network = m_document.worked()) {
        const std::size_t count = network->sections.size();
        shape.parents.resize(count);
        shape.places.resize(count);
        names.reserve(count);
        main.reserve(count);
        for (std::size_t at = 0; at < count; ++at) {
            const network::Section& section = network->sections[at];
            shape.parents[at] = section.parent;
            if (section.parent == network::none) {
                // Roots get places in the order met; if sections 0 and 4 are the roots, section 4
                // gets place 1.
                shape.places[at] = static_cast<std::uint32_t>(shape.roots.size());
                shape.roots.push_back(static_cast<std::uint32_t>(at));
            }
            // A child's place is its position in its parent's children list, written when the
            // parent is visited.
            for (std::size_t child = 0; child < section.children.size(); ++child)
                shape.places[section.children[child]] = static_cast<std::uint32_t>(child);
            names.emplace_back(section.name);
            main.push_back(section.main);
        }
    }
    // Any change in parents, places or roots resets the model, which collapses the tree; equal
    // shapes keep every index valid.
    if (shape != m_shape) {
        beginResetModel();
        m_shape = std::move(shape);
        m_names = std::move(names);
        m_main = std::move(main);
        endResetModel();
        return;
    }
    // The sizes match here, because names and m_names each have one entry per entry of equal
    // parents vectors.
    for (std::size_t at = 0; at < names.size(); ++at) {
        if (names[at] == m_names[at] && main[at] == m_main[at])
            continue;
        m_names[at] = std::move(names[at]);
        m_main[at] = main[at];
        // Both columns are signalled, since the name sits in column 0 and the mark in column 1,
        // and the font depends on the flag.
        emit dataChanged(indexOfSection(at, 0), indexOfSection(at, 1));
    }
}

} // namespace velor::network_window
