/*
 * Builds the network window. The rows table sits above two tabs, one for the sections' table and
 * one for the pressure diagram. Beside them is a side panel with the settings and the section
 * tree, and a summary line runs below everything. Edits reach the document through the undo stack,
 * and settings choices go there as SettingsCommand. Every computed() signal refreshes the summary,
 * the settings panel and the current row's status message. Picking a section in the tree or in the
 * sections' table selects that section's rows in the rows table.
 */
#include "network_window/network_window.h"

#include "network_window/element_delegate.h"
#include "network_window/network_document.h"
#include "network_window/pdf_export.h"
#include "network_window/pressure_diagram.h"
#include "network_window/row_edit_actions.h"
#include "network_window/rows_table_model.h"
#include "network_window/rows_table_view.h"
#include "network_window/section_tree_model.h"
#include "network_window/sections_table_model.h"
#include "network_window/settings_command.h"
#include "network_window/settings_panel.h"
#include "network_window/summary_line.h"

#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QUndoStack>
#include <QVBoxLayout>

namespace velor::network_window {

// The initialisers run in the order the members are declared in the header. The document and the
// undo stack therefore exist before the rows model that takes them, and the rows view and model
// exist before RowEditActions.
NetworkWindow::NetworkWindow(QWidget* parent)
    : QMainWindow(parent), m_document(new NetworkDocument(this)), m_undo(new QUndoStack(this)),
      m_rowsModel(new RowsTableModel(*m_document, *m_undo, this)),
      m_rowsView(new RowsTableView(this)),
      m_rowActions(new RowEditActions(*m_rowsView, *m_rowsModel)),
      m_sectionsModel(new SectionsTableModel(*m_document, this)),
      m_treeModel(new SectionTreeModel(*m_document, this)),
      m_elementList(new ElementDelegate(this)), m_summary(new QLabel(this)) {
    m_rowsView->setModel(m_rowsModel);
    m_rowsView->setAccessibleName(QStringLiteral("Строки сети"));
    auto* tabs = new QTabWidget(this);
    tabs->addTab(buildSectionsTable(), QStringLiteral("Участки"));
    m_diagram = new PressureDiagram(*m_document, this);
    tabs->addTab(m_diagram, QStringLiteral("Магистраль"));
    auto* tables = new QSplitter(Qt::Vertical, this);
    tables->addWidget(m_rowsView);
    tables->addWidget(tabs);
    auto* sides = new QSplitter(Qt::Horizontal, this);
    sides->addWidget(buildSidePanel());
    sides->addWidget(tables);
    // Only the tables stretch when the window grows. The side panel starts at 320 pixels, beside
    // 880 for the tables.
    sides->setStretchFactor(1, 1);
    sides->setSizes({320, 880});
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(sides, 1);
    m_summary->setAccessibleName(QStringLiteral("Итог расчёта"));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(m_summary);
    setCentralWidget(central);
    buildMenu();
    // wireSelection() reaches m_tree and m_sectionsView, which only exist once buildSidePanel()
    // and buildSectionsTable() have run above.
    wireSelection();
    // The connection is made before the first compute(), so that computation's computed() already
    // fills the summary, the settings panel and the status message.
    connect(m_document, &NetworkDocument::computed, this, &NetworkWindow::followComputation);
    m_document->compute();
    // The element list is placed after the first computation, in the same order afterOpening()
    // uses for a new file.
    placeElementList();
    // Making the first cell current gives the keyboard and the row message a starting place.
    m_rowsView->setCurrentIndex(m_rowsModel->index(0, 0));
    // The title's [*] mark shows whenever the undo stack is away from its clean state.
    connect(m_undo, &QUndoStack::cleanChanged, this,
            [this](bool clean) { setWindowModified(!clean); });
    showFileInTitle();
    resize(1200, 760);
}

NetworkWindow::~NetworkWindow() {
    // The views go before the models they show: no view asks a model that is gone.
    delete centralWidget();
}

QWidget* NetworkWindow::buildSectionsTable() {
    m_sectionsView = new QTableView(this);
    m_sectionsView->setModel(m_sectionsModel);
    m_sectionsView->setAccessibleName(QStringLiteral("Участки"));
    m_sectionsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_sectionsView->setSelectionMode(QAbstractItemView::SingleSelection);
    // The table is read-only, so sections change only through the rows.
    m_sectionsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_sectionsView->verticalHeader()->hide();
    // Uses the same row height as the rows table.
    m_sectionsView->verticalHeader()->setDefaultSectionSize(
        m_rowsView->verticalHeader()->defaultSectionSize());
    // Columns as wide as their first lines need, measured when the sections
    // change, not at every edit: measuring 10⁴ lines takes longer than a frame.
    constexpr int measuredLines = 200;
    m_sectionsView->horizontalHeader()->setResizeContentsPrecision(measuredLines);
    // Widths are fitted on a model reset only. Edits that do not reset the model keep the widths
    // they had.
    connect(m_sectionsModel, &QAbstractItemModel::modelReset, m_sectionsView,
            &QTableView::resizeColumnsToContents);
    return m_sectionsView;
}

QWidget* NetworkWindow::buildSidePanel() {
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    m_settings = new SettingsPanel(*m_document, panel);
    layout->addWidget(m_settings);
    auto* caption = new QLabel(QStringLiteral("Участки по предыдущему"), panel);
    m_tree = new QTreeView(panel);
    m_tree->setModel(m_treeModel);
    m_tree->setAccessibleName(caption->text());
    m_tree->setUniformRowHeights(true);
    // Each level of the tree is indented by the width of three digits.
    m_tree->setIndentation(m_tree->fontMetrics().horizontalAdvance(QStringLiteral("000")));
    // A tree of a few thousand sections opens whole; a larger one at its first levels.
    connect(m_treeModel, &QAbstractItemModel::modelReset, m_tree, [this] {
        constexpr int openWhole = 5000;
        // Example: 5000 sections open whole, while 5001 sections, or no worked network at all,
        // open only to depth 1.
        if (m_document->worked() && m_document->worked()->sections.size() <= openWhole)
            m_tree->expandAll();
        else
            m_tree->expandToDepth(1);
        // The numbers stand wherever their depth puts them.
        m_tree->resizeColumnToContents(0);
    });
    caption->setBuddy(m_tree);
    layout->addWidget(caption);
    layout->addWidget(m_tree, 1);
    // A chosen setting is pushed onto the undo stack rather than given to the document directly.
    // It can then be undone, and it marks the window as modified.
    connect(m_settings, &SettingsPanel::chosen, this, [this](const SettingsChoice& choice) {
        m_undo->push(new SettingsCommand(*m_document, choice));
    });
    // A choice the panel refused is reported in the status bar, not in a message box.
    connect(m_settings, &SettingsPanel::refused, this,
            [this](const QString& why) { statusBar()->showMessage(why); });
    return panel;
}

void NetworkWindow::buildMenu() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
    QAction* open = file->addAction(QStringLiteral("&Открыть…"));
    open->setShortcut(QKeySequence::Open);
    connect(open, &QAction::triggered, this, &NetworkWindow::askAndOpen);
    m_recent = file->addMenu(QStringLiteral("&Недавние файлы"));
    connect(m_recent, &QMenu::aboutToShow, this, &NetworkWindow::fillRecentMenu);
    // The menu is filled once now, so it starts disabled when no recent files exist. It is filled
    // again each time it opens, so it shows files remembered since then.
    fillRecentMenu();
    QAction* save = file->addAction(QStringLiteral("&Сохранить"));
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, &NetworkWindow::save);
    QAction* saveAs = file->addAction(QStringLiteral("Сохранить &как…"));
    // Ctrl+Shift+S wherever the desktop has no keys of its own for it.
    saveAs->setShortcuts(QKeySequence::keyBindings(QKeySequence::SaveAs).isEmpty()
                             ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}
                             : QKeySequence::keyBindings(QKeySequence::SaveAs));
    connect(saveAs, &QAction::triggered, this, &NetworkWindow::saveAs);
    file->addSeparator();
    QAction* workbook = file->addAction(QStringLiteral("Экспорт книги .&xlsx…"));
    connect(workbook, &QAction::triggered, this, &NetworkWindow::askAndExportWorkbook);
    QAction* pdf = file->addAction(QStringLiteral("Экспорт &PDF…"));
    pdf->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(pdf, &QAction::triggered, this, &NetworkWindow::askAndExportPdf);
    file->addSeparator();
    QAction* close = file->addAction(QStringLiteral("&Закрыть"));
    close->setShortcut(QKeySequence::Close);
    connect(close, &QAction::triggered, this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Правка"));
    // Actions created by the stack enable themselves, and their text names the command they would
    // undo or redo.
    QAction* undo = m_undo->createUndoAction(this, QStringLiteral("Отменить"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = m_undo->createRedoAction(this, QStringLiteral("Повторить"));
    // Ctrl+Y as in Excel, and the desktop's own redo keys where they are others.
    QList<QKeySequence> redoKeys{QKeySequence(Qt::CTRL | Qt::Key_Y)};
    // The desktop's redo keys are added after Ctrl+Y, skipping any that equal it, so no key
    // sequence is set twice.
    for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::Redo))
        if (!redoKeys.contains(keys))
            redoKeys << keys;
    redo->setShortcuts(redoKeys);
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    // Inserting, removing, copying and pasting rows come from RowEditActions, which was made over
    // the rows view and model.
    for (QAction* action : {m_rowActions->insertRow(), m_rowActions->removeRows(),
                            m_rowActions->copy(), m_rowActions->paste()})
        edit->addAction(action);
}

void NetworkWindow::wireSelection() {
    // Moving in the rows table shows the new row's messages in the status bar.
    connect(m_rowsView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &NetworkWindow::showCurrentRowMessage);
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // Both section views select the section's rows in the rows table. An invalid
                // current index selects nothing.
                if (current.isValid())
                    selectRowsOfSection(m_treeModel->sectionOf(current));
            });
    connect(m_sectionsView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    selectRowsOfSection(m_sectionsModel->sectionAt(current.row()));
            });
}

void NetworkWindow::selectRowsOfSection(std::size_t index) {
    const network::WorkedNetwork* network = m_document->worked();
    // With no worked network, or a section index past its sections, the selection stays as it is.
    if (!network || index >= network->sections.size())
        return;
    const int last = m_rowsModel->columnCount() - 1;
    QItemSelection rows;
    // Each of the section's rows is selected across all its columns, from 0 to the last.
    for (const std::uint32_t row : network->sections[index].rows)
        rows.select(m_rowsModel->index(static_cast<int>(row), 0),
                    m_rowsModel->index(static_cast<int>(row), last));
    // A section without rows leaves the rows table's selection as it was.
    if (rows.isEmpty())
        return;
    const QModelIndex first = rows.front().topLeft();
    // NoUpdate moves the current index without touching the selection, which ClearAndSelect then
    // replaces with the section's rows. The current row's message follows through currentChanged.
    m_rowsView->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    m_rowsView->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    m_rowsView->scrollTo(first);
}

void NetworkWindow::placeElementList() {
    // The list is taken off the column it was on, because a newly read header can place the
    // element column elsewhere. A column of -1 means there is no element column, so no list is
    // set.
    if (m_elementColumn >= 0)
        m_rowsView->setItemDelegateForColumn(m_elementColumn, nullptr);
    m_elementColumn = m_rowsModel->elementColumn();
    if (m_elementColumn >= 0)
        m_rowsView->setItemDelegateForColumn(m_elementColumn, m_elementList);
}

void NetworkWindow::followComputation() {
    // Runs after every computation, so these three follow the new results.
    m_summary->setText(summaryOf(*m_document));
    m_settings->showChoice();
    showCurrentRowMessage();
}

void NetworkWindow::showCurrentRowMessage() {
    const QModelIndex current = m_rowsView->currentIndex();
    // The status bar is one line: the row's messages, a line each in its
    // tooltip, stand one after another there.
    const QString message =
        current.isValid() ? m_rowsModel->messageOf(current.row()).replace('\n', "; ") : QString();
    // An invalid current index gives an empty message, which clears the status bar instead of
    // leaving an old row's text.
    if (message.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(message);
}

QString NetworkWindow::summaryText() const {
    return m_summary->text();
}

bool NetworkWindow::exportPdfTo(const QString& file, QString& why) {
    // The PDF is titled from the summary line and takes the sections' table model and the
    // diagram's chart.
    return exportPdf(file,
                     {QStringLiteral("Аэродинамический расчёт: ") + m_summary->text(),
                      m_sectionsModel, m_diagram->chart()},
                     why);
}

void NetworkWindow::askAndExportPdf() {
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Экспорт PDF"),
                                                      QString(), QStringLiteral("PDF (*.pdf)"));
    QString why;
    // A cancelled dialog gives an empty name and does nothing.
    if (!file.isEmpty() && !exportPdfTo(file, why))
        QMessageBox::warning(this, windowTitle(), why);
}

void NetworkWindow::openOnStart(const QString& name) {
    QString why;
    // An empty name keeps the new system. A failed open is reported in a box, and the new system
    // stays open.
    if (!name.isEmpty() && !openNetworkFile(name, why))
        QMessageBox::warning(this, windowTitle(), why);
}

} // namespace velor::network_window
