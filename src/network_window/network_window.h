#pragma once

#include <QMainWindow>

#include <string_view>

class QCloseEvent;
class QLabel;
class QMenu;
class QTableView;
class QTreeView;
class QUndoStack;

// "Велор — сеть": the aerodynamic calculation of a whole system as a table an
// engineer types into. The rows (rows_table_model.h) are the network's file as
// the core's model holds it; each edit is an undo command that changes the
// model and computes it once (network_document.h), after which the rows'
// figures, the sections' table, the tree, the summary line and the diagram
// follow what the computation gave. The window does no arithmetic of its own.

namespace velor::network_window {

class NetworkDocument;
class RowsTableModel;
class RowsTableView;
class RowEditActions;
class SectionsTableModel;
class SectionTreeModel;
class SettingsPanel;
class PressureDiagram;
class ElementDelegate;

class NetworkWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit NetworkWindow(QWidget* parent = nullptr);
    ~NetworkWindow() override;

    // The file named on the command line; empty for a new system. A file that
    // cannot be read is said why, and the new system stays open.
    void openOnStart(const QString& file);
    // The file's network in place of what is open; false, with why, when it
    // is no network file.
    bool openNetworkFile(const QString& file, QString& why);
    // The same of a file's bytes.
    bool openNetwork(std::string_view bytes, QString& why);

    NetworkDocument& document() { return *m_document; }
    RowsTableModel& rowsModel() { return *m_rowsModel; }
    RowsTableView& rowsView() { return *m_rowsView; }
    SectionsTableModel& sectionsModel() { return *m_sectionsModel; }
    QTreeView& sectionTree() { return *m_tree; }
    SettingsPanel& settingsPanel() { return *m_settings; }
    PressureDiagram& diagram() { return *m_diagram; }
    QUndoStack& undoStack() { return *m_undo; }
    RowEditActions& rowActions() { return *m_rowActions; }
    QString summaryText() const;
    // The classic table and the diagram as a PDF on A4 across; false, with
    // why, when the file cannot be written.
    bool exportPdfTo(const QString& file, QString& why);

    // Saved to its file, or to one asked for when it has none; false when it
    // is not (said why) or the engineer thinks better of it.
    bool save();
    bool saveAs();
    // Saved to file as its file from then on; false, with why, when not.
    bool saveTo(const QString& file, QString& why);
    // The workbook velor-calc writes of the same network; false, with why.
    bool exportWorkbookTo(const QString& file, QString& why);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildSectionsTable();
    QWidget* buildSidePanel();
    void buildMenu();
    void wireSelection();
    void followComputation();
    void askAndExportPdf();
    void askAndOpen();
    void askAndExportWorkbook();
    // Unsaved changes saved, let go, or kept open: false for the last.
    bool changesLetGo();
    void afterOpening(const QString& file);
    void showFileInTitle();
    void rememberRecent(const QString& file);
    void fillRecentMenu();
    void showCurrentRowMessage();
    void selectRowsOfSection(std::size_t section);
    // The element column's list, in the column the header places it.
    void placeElementList();

    NetworkDocument* m_document;
    QUndoStack* m_undo;
    RowsTableModel* m_rowsModel;
    RowsTableView* m_rowsView;
    RowEditActions* m_rowActions;
    SectionsTableModel* m_sectionsModel;
    QTableView* m_sectionsView = nullptr;
    SectionTreeModel* m_treeModel;
    QTreeView* m_tree = nullptr;
    SettingsPanel* m_settings = nullptr;
    PressureDiagram* m_diagram = nullptr;
    ElementDelegate* m_elementList;
    int m_elementColumn = -1;
    QLabel* m_summary;
    QMenu* m_recent = nullptr;
};

} // namespace velor::network_window
