#pragma once

#include "files/network_file.h"
#include "network/model.h"
#include "network_window/row_results.h"
#include "network_window/settings_choice.h"
#include "table/diagnostics.h"

#include <QObject>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The network the window shows: its rows in the core's model, and what the
// last computation made of them. Every edit goes through here and is followed
// by one computation, after which computed() tells every view to follow.

namespace velor::network_window {

class NetworkDocument : public QObject {
    Q_OBJECT

public:
    // An empty system of one section.
    explicit NetworkDocument(QObject* parent = nullptr);

    // A network file in place of what is open; empty when it is, else why
    // not in Russian, and what is open stays as it was.
    std::string open(const std::string& path);
    // The same of a file's bytes; name: what the failure calls them.
    std::string readBytes(std::string bytes, const std::string& name);
    // Written to path in the way its file was written (a new system as Excel
    // writes CSV UTF-8), which is its file from then on; empty when saved,
    // else why not, in Russian, and a file that was there is left as it was.
    std::string save(const std::string& path);
    // The workbook velor-calc writes of the same network, at path; empty when
    // written, else why not. The network is computed again after it.
    std::string exportWorkbook(const std::string& path);
    // Its file; empty for a system not saved yet.
    const std::string& path() const { return m_path; }

    const network::Model& model() const { return m_file->model(); }
    const std::vector<std::string>& header() const { return model().header(); }
    std::size_t rowCount() const { return model().rowCount(); }
    std::string_view cell(std::size_t row, std::size_t column) const {
        return model().cell(row, column);
    }
    const network::NetworkSettings& settings() const { return model().settings(); }
    const SettingsChoice& choice() const { return m_choice; }

    // Edits: none computes; compute() once after them.
    void setCell(std::size_t row, std::size_t column, std::string_view text);
    void insertRow(std::size_t before, const std::vector<std::string>& cells);
    void removeRow(std::size_t row);
    // The row's cells, as far as the header goes.
    std::vector<std::string> rowCells(std::size_t row) const;
    void choose(SettingsChoice choice);

    void compute();

    // Nothing when the rows are no network: told() says why.
    const network::WorkedNetwork* worked() const { return m_worked; }
    const RowResults& rows() const { return m_rows; }
    const std::vector<table::Diagnostic>& told() const { return m_told.kept; }
    // What was told of a row, on its line, in the order told.
    std::vector<const table::Diagnostic*> toldOf(std::size_t row) const;
    // Where the header places an input column; nothing when it has none.
    std::optional<std::size_t> columnOf(std::size_t input) const;

signals:
    // Before the rows are replaced whole (a file read), and after.
    void aboutToReplace();
    void replaced();
    // After every computation.
    void computed();

private:
    void placeTold();
    void replaceWith(files::NetworkFile file);

    struct Told : table::DiagnosticSink {
        std::vector<table::Diagnostic> kept;
        void report(const table::Diagnostic& diagnostic) override { kept.push_back(diagnostic); }
    };

    std::optional<files::NetworkFile> m_file;
    std::string m_path;
    SettingsChoice m_choice;
    RowResults m_rows;
    Told m_told;
    // The rows told of, and where in m_told: a few rows of many.
    std::unordered_multimap<std::size_t, std::size_t> m_toldRows;
    const network::WorkedNetwork* m_worked = nullptr;
};

} // namespace velor::network_window
