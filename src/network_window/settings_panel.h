#pragma once

#include "network_window/settings_choice.h"

#include <QGroupBox>

class QComboBox;
class QLineEdit;
class QPushButton;

// The settings the network is worked out with, as controls, each named by its
// caption: the system, the tolerance, vmax, the air's temperature, the walls'
// roughness and the sizes ducts are chosen from. A value typed is taken when
// its field is left or Enter is pressed; one out of range is refused in
// velor-calc's words and the field shows what stands.

namespace velor::network_window {

class NetworkDocument;

class SettingsPanel : public QGroupBox {
    Q_OBJECT

public:
    SettingsPanel(NetworkDocument& document, QWidget* parent = nullptr);

    // Shows what the document has chosen.
    void showChoice();

signals:
    void chosen(const velor::network_window::SettingsChoice& choice);
    void refused(const QString& why);

private:
    QLineEdit* numberField(const char* name);
    void takeTyped();
    void takeSystem();
    void chooseSizesFile();

    NetworkDocument& m_document;
    QComboBox* m_system;
    QLineEdit* m_tolerance;
    QLineEdit* m_maxVelocity;
    QLineEdit* m_temperature;
    QLineEdit* m_roughness;
    QComboBox* m_sizes;
    QPushButton* m_sizesFile;
};

} // namespace velor::network_window
