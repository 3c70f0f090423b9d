/*
 * An undo command that swaps the document's settings choice. The current choice is captured at
 * construction, so the command must be built before the choice changes; redo and undo each choose,
 * then compute.
 */
#include "network_window/settings_command.h"

#include "network_window/network_document.h"

namespace velor::network_window {

SettingsCommand::SettingsCommand(NetworkDocument& document, SettingsChoice after)
    : QUndoCommand(QStringLiteral("параметры расчёта")), m_document(document),
      m_before(document.choice()), m_after(std::move(after)) {}

void SettingsCommand::redo() {
    m_document.choose(m_after);
    m_document.compute();
}

void SettingsCommand::undo() {
    m_document.choose(m_before);
    m_document.compute();
}

} // namespace velor::network_window
