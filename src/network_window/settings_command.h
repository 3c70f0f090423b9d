#pragma once

#include "network_window/settings_choice.h"

#include <QUndoCommand>

// A change of the settings, undone as a typed cell is.

namespace velor::network_window {

class NetworkDocument;

class SettingsCommand : public QUndoCommand {
public:
    SettingsCommand(NetworkDocument& document, SettingsChoice after);
    void redo() override;
    void undo() override;

private:
    NetworkDocument& m_document;
    SettingsChoice m_before;
    SettingsChoice m_after;
};

} // namespace velor::network_window
