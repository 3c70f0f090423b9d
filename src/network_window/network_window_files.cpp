/*
 * Carries the window's file steps to the document and back. Each step asks NetworkDocument to
 * open, read, save or export. An empty failure text counts as success; otherwise the text is
 * handed on as why, and the window is brought up to date. After opening, the undo history is
 * cleared and the network computed; after saving, the stack is marked clean. Before another file
 * opens or the window closes, changesLetGo() asks about unsaved changes. Recent files are kept
 * through QSettings, newest first, at most eight of them.
 */
#include "network_window/network_document.h"
#include "network_window/network_window.h"
#include "network_window/rows_table_model.h"
#include "network_window/rows_table_view.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QUndoStack>

// The network window's files: opening and saving the network's CSV as
// velor-calc reads it (files/network_file.h writes it back as it came), the
// workbook, the title that names the file, the recent files, and the question
// asked before changes are lost.

namespace velor::network_window {
namespace {

// The dialog filter offers network CSV files first, then any file.
const QString networkFiles = QStringLiteral("Сети CSV (*.csv);;Все файлы (*)");
// The recent files are the window's only state kept between runs.
const QString settingsOwner = QStringLiteral("Velor");
const QString settingsName = QStringLiteral("velor-network");
const QString recentKey = QStringLiteral("network/recentFiles");
// The most files the recent menu holds.
constexpr int mostRecent = 8;

std::string pathOf(const QString& file) {
    // Names are converted with the file system's encoding, so names outside ASCII reach the
    // document as the system spells them.
    return QFile::encodeName(file).toStdString();
}

// What the files' side says of a step: nothing when it was done, else why not,
// which is handed on for the window to say.
bool done(const std::string& failure, QString& why) {
    if (failure.empty())
        return true;
    why = QString::fromStdString(failure);
    return false;
}

// Said in a message box when a step the engineer asked for was not done.
void sayIfNot(bool stepDone, QWidget* window, const QString& why) {
    if (!stepDone)
        QMessageBox::warning(window, window->windowTitle(), why);
}

} // namespace

bool NetworkWindow::openNetworkFile(const QString& file, QString& why) {
    // The document keeps the new path only on success, so a failed open leaves the path, the title
    // and the undo history as they were.
    if (!done(m_document->open(pathOf(file)), why))
        return false;
    afterOpening(file);
    return true;
}

bool NetworkWindow::openNetwork(std::string_view bytes, QString& why) {
    // Bytes have no file: the failure names them with the given name, and nothing is added to the
    // recent files.
    if (!done(m_document->readBytes(std::string(bytes), "сеть"), why))
        return false;
    afterOpening(QString());
    return true;
}

void NetworkWindow::afterOpening(const QString& file) {
    // The undo history belongs to the rows that were replaced, so it is cleared first. Clearing
    // also leaves the stack clean, and showFileInTitle() below then takes the modified mark off.
    m_undo->clear();
    m_document->compute();
    // The new file's header may place the element column elsewhere, so the list is placed again
    // after the computation.
    placeElementList();
    m_rowsView->setCurrentIndex(m_rowsModel->index(0, 0));
    if (!file.isEmpty())
        rememberRecent(file);
    showFileInTitle();
}

void NetworkWindow::showFileInTitle() {
    const QString file = QString::fromStdString(m_document->path());
    setWindowFilePath(file);
    const QString name = QStringLiteral("Велор — сеть");
    // Qt shows the modified mark where [*] stands. A new system shows only the window's name; a
    // file shows its name before the window's name.
    setWindowTitle(file.isEmpty() ? name + QStringLiteral("[*]")
                                  : QFileInfo(file).fileName() + QStringLiteral("[*] — ") + name);
    setWindowModified(!m_undo->isClean());
}

void NetworkWindow::askAndOpen() {
    if (!changesLetGo())
        return;
    const QString file =
        QFileDialog::getOpenFileName(this, QStringLiteral("Открыть сеть"), QString(), networkFiles);
    QString why;
    // A cancelled dialog counts as done, so nothing is reported.
    sayIfNot(file.isEmpty() || openNetworkFile(file, why), this, why);
}

bool NetworkWindow::saveTo(const QString& file, QString& why) {
    if (!done(m_document->save(pathOf(file)), why))
        return false;
    // The saved state becomes the clean one, so undoing past it marks the window as modified
    // again.
    m_undo->setClean();
    rememberRecent(file);
    showFileInTitle();
    statusBar()->showMessage(QStringLiteral("Сохранено: ") + file, 5000);
    return true;
}

bool NetworkWindow::save() {
    // With no file yet, saving asks for a file the way Save As does.
    if (m_document->path().empty())
        return saveAs();
    QString why;
    const bool saved = saveTo(QString::fromStdString(m_document->path()), why);
    sayIfNot(saved, this, why);
    return saved;
}

bool NetworkWindow::saveAs() {
    const QString file =
        QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить сеть как"),
                                     QString::fromStdString(m_document->path()), networkFiles);
    // A cancelled dialog returns false, which changesLetGo() passes on, so the close or open is
    // called off.
    if (file.isEmpty())
        return false;
    QString why;
    const bool saved = saveTo(file, why);
    sayIfNot(saved, this, why);
    return saved;
}

bool NetworkWindow::exportWorkbookTo(const QString& file, QString& why) {
    return done(m_document->exportWorkbook(pathOf(file)), why);
}

void NetworkWindow::askAndExportWorkbook() {
    QString suggested;
    // Example: for /data/a.b.csv the suggestion is /data/a.b.xlsx, because completeBaseName keeps
    // everything up to the last suffix. A system not saved yet suggests no name.
    if (!m_document->path().empty()) {
        const QFileInfo input(QString::fromStdString(m_document->path()));
        suggested =
            input.path() + QStringLiteral("/") + input.completeBaseName() + QStringLiteral(".xlsx");
    }
    const QString file =
        QFileDialog::getSaveFileName(this, QStringLiteral("Экспорт книги .xlsx"), suggested,
                                     QStringLiteral("Книга Excel (*.xlsx)"));
    if (file.isEmpty())
        return;
    QString why;
    if (exportWorkbookTo(file, why))
        statusBar()->showMessage(QStringLiteral("Книга записана: ") + file, 5000);
    else
        QMessageBox::warning(this, windowTitle(), why);
}

bool NetworkWindow::changesLetGo() {
    // Nothing is asked while the stack is at its clean state.
    if (m_undo->isClean())
        return true;
    QMessageBox ask(QMessageBox::Warning, QStringLiteral("Велор — сеть"),
                    QStringLiteral("Сохранить изменения в сети?"), QMessageBox::NoButton, this);
    QPushButton* saveButton = ask.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
    QPushButton* dropButton =
        ask.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    ask.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    ask.setDefaultButton(saveButton);
    ask.exec();
    // The answer is whether the save happened, so a failed or cancelled save keeps the window and
    // its changes.
    if (ask.clickedButton() == saveButton)
        return save();
    // Any way out of the box other than the two named buttons keeps the changes and the window.
    return ask.clickedButton() == dropButton;
}

void NetworkWindow::closeEvent(QCloseEvent* event) {
    if (changesLetGo())
        event->accept();
    else
        event->ignore();
}

void NetworkWindow::rememberRecent(const QString& file) {
    QSettings settings(settingsOwner, settingsName);
    QStringList recent = settings.value(recentKey).toStringList();
    const QString absolute = QFileInfo(file).absoluteFilePath();
    // A file already listed moves to the front instead of standing twice. Its absolute path makes
    // two spellings of one file a single entry.
    recent.removeAll(absolute);
    recent.prepend(absolute);
    // Example: a ninth file pushes the oldest one off the end, keeping eight.
    while (recent.size() > mostRecent)
        recent.removeLast();
    settings.setValue(recentKey, recent);
}

void NetworkWindow::fillRecentMenu() {
    m_recent->clear();
    const QStringList recent =
        QSettings(settingsOwner, settingsName).value(recentKey).toStringList();
    for (const QString& file : recent) {
        QAction* action = m_recent->addAction(file);
        // The file is captured by value, because the menu is refilled and the list is gone by the
        // time the action fires. Declining the unsaved-changes question counts as done, so only a
        // failed open is reported.
        connect(action, &QAction::triggered, this, [this, file] {
            QString why;
            sayIfNot(!changesLetGo() || openNetworkFile(file, why), this, why);
        });
    }
    // An empty list disables the submenu instead of showing it empty.
    m_recent->setEnabled(!recent.isEmpty());
}

} // namespace velor::network_window
