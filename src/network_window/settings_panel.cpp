/*
 * A form of settings controls that reads the document's current SettingsChoice and emits either
 * chosen with a whole new choice or refused with a message; it never writes to the document
 * itself. Typed numbers are checked against duct ranges in takeTyped when a field's editing
 * finishes. The system and sizes combo boxes go to takeSystem, and a sizes file is read and parsed
 * in chooseSizesFile. showChoice writes the document's choice back into every control, both at
 * construction and after a refusal.
 */
#include "network_window/settings_panel.h"

#include "duct/air_flow.h"
#include "duct/setting_ranges.h"
#include "lookup/number_text.h"
#include "network/system_name.h"
#include "network_window/network_document.h"
#include "network_window/qt_text.h"
#include "text/with_comma.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velor::network_window {
namespace {

// The first entry of the sizes combo box; index 0 stands for the built-in series throughout the
// panel.
constexpr const char* builtInSizes = "встроенный (data/duct_sizes.txt)";

QString shown(double value) {
    return QString::fromStdString(displayText(value));
}

// A field's number within its range; nothing, with why in words, otherwise.
std::optional<double> numberIn(const QLineEdit& field, const duct::SettingRange& range,
                               QString& why) {
    // Both unparsable and out-of-range text end up at the message; the word for number is added
    // only when the text did not parse, and each call overwrites why, so the last failing field's
    // message is kept.
    const std::string text = field.text().toStdString();
    const std::optional<double> value = text::numberOf(text);
    if (value && range.within(*value))
        return value;
    why = field.accessibleName() + QStringLiteral(": ожидается ") +
          (value ? QString() : QStringLiteral("число ")) + qText(range.expected) +
          QStringLiteral(", а не «") + field.text() + QStringLiteral("»");
    return std::nullopt;
}

// Air and sizes are left out of the comparison: air follows the temperature and the series follows
// sizesFile, so a choice differing in those alone counts as the same.
bool sameChoice(const SettingsChoice& one, const SettingsChoice& other) {
    return one.settings.system == other.settings.system &&
           one.settings.tolerance == other.settings.tolerance &&
           one.settings.maxVelocity == other.settings.maxVelocity &&
           one.settings.duct.roughness == other.settings.duct.roughness &&
           one.temperature == other.temperature && one.sizesFile == other.sizesFile;
}

} // namespace

SettingsPanel::SettingsPanel(NetworkDocument& document, QWidget* parent)
    : QGroupBox(QStringLiteral("Параметры расчёта"), parent), m_document(document),
      m_system(new QComboBox(this)), m_tolerance(numberField("Допустимая невязка, %")),
      m_maxVelocity(numberField("Скорость подбора сечений vmax, м/с")),
      m_temperature(numberField("Температура воздуха, °C")),
      m_roughness(numberField("Шероховатость Kэ, мм")), m_sizes(new QComboBox(this)),
      m_sizesFile(new QPushButton(QStringLiteral("Файл…"), this)) {
    auto* form = new QFormLayout(this);
    // The label becomes the field's buddy, so its mnemonic focuses the field; with a widget beside
    // it, the field takes the stretch and the other keeps its natural width.
    const auto row = [this, form](const QString& caption, QWidget* field, QWidget* beside) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        if (!beside) {
            form->addRow(label, field);
            return;
        }
        auto* both = new QHBoxLayout;
        both->addWidget(field, 1);
        both->addWidget(beside);
        form->addRow(label, both);
    };
    // Supply is added at index 0 and Exhaust at 1, the mapping showChoice and takeSystem both rely
    // on.
    for (const network::System system : {network::System::Supply, network::System::Exhaust}) {
        const std::string_view name = network::systemName(system);
        m_system->addItem(qText(name));
    }
    m_system->setAccessibleName(QStringLiteral("Система"));
    row(QStringLiteral("Система"), m_system, nullptr);
    // Each number field is captioned by the accessible name numberField gave it.
    for (QLineEdit* field : {m_tolerance, m_maxVelocity, m_temperature, m_roughness})
        row(field->accessibleName(), field, nullptr);
    // An empty temperature field means no temperature is set.
    m_temperature->setPlaceholderText(QStringLiteral("не задана"));
    m_sizes->setAccessibleName(QStringLiteral("Ряд размеров"));
    m_sizesFile->setAccessibleName(QStringLiteral("Ряд размеров из файла"));
    row(QStringLiteral("Ряд размеров"), m_sizes, m_sizesFile);
    connect(m_system, &QComboBox::activated, this, &SettingsPanel::takeSystem);
    // Both combo boxes go to takeSystem, which handles the system and a switch back to the
    // built-in sizes.
    connect(m_sizes, &QComboBox::activated, this, &SettingsPanel::takeSystem);
    connect(m_sizesFile, &QPushButton::clicked, this, &SettingsPanel::chooseSizesFile);
    showChoice();
}

QLineEdit* SettingsPanel::numberField(const char* name) {
    auto* field = new QLineEdit(this);
    field->setAccessibleName(QString::fromUtf8(name));
    // editingFinished fires on Enter or when the field loses focus, so each field is taken
    // separately.
    connect(field, &QLineEdit::editingFinished, this, &SettingsPanel::takeTyped);
    return field;
}

void SettingsPanel::showChoice() {
    const SettingsChoice& choice = m_document.choice();
    m_system->setCurrentIndex(choice.settings.system == network::System::Supply ? 0 : 1);
    m_tolerance->setText(shown(choice.settings.tolerance));
    m_maxVelocity->setText(shown(choice.settings.maxVelocity));
    m_temperature->setText(choice.temperature ? shown(*choice.temperature) : QString());
    m_roughness->setText(shown(choice.settings.duct.roughness));
    // The sizes combo box is rebuilt every time: the built-in entry, plus the file's entry,
    // selected, when one is in use; without a file, index 0 stays current.
    m_sizes->clear();
    m_sizes->addItem(QString::fromUtf8(builtInSizes));
    if (!choice.sizesFile.empty()) {
        m_sizes->addItem(QString::fromStdString(choice.sizesFile));
        m_sizes->setCurrentIndex(1);
    }
}

void SettingsPanel::takeTyped() {
    // Starting from the document's choice keeps the system and sizes, which this method does not
    // touch.
    SettingsChoice choice = m_document.choice();
    QString why;
    // All three fields are parsed even after one fails, so why ends up with the last failure.
    const std::optional<double> tolerance = numberIn(*m_tolerance, duct::toleranceRange, why);
    const std::optional<double> maxVelocity = numberIn(*m_maxVelocity, duct::maxVelocityRange, why);
    const std::optional<double> roughness = numberIn(*m_roughness, duct::roughnessRange, why);
    std::optional<double> temperature;
    // An empty field means no temperature; a refused one falls back to the document's, but why is
    // then set, so the whole take is refused anyway.
    if (!m_temperature->text().trimmed().isEmpty() &&
        !(temperature = numberIn(*m_temperature, duct::temperatureRange, why)))
        temperature = choice.temperature;
    if (!why.isEmpty()) {
        emit refused(why);
        // On refusal every field goes back to the document's values, including fields typed
        // validly.
        showChoice();
        return;
    }
    // Each optional holds a value here, since an empty one would have set why.
    choice.settings.tolerance = *tolerance;
    choice.settings.maxVelocity = *maxVelocity;
    choice.settings.duct.roughness = *roughness;
    choice.temperature = temperature;
    // Air follows the temperature; without one, it is the air of a default duct::Settings.
    choice.settings.duct.air = temperature ? duct::airAt(*temperature) : duct::Settings{}.air;
    // Leaving a field with its value unchanged emits nothing.
    if (!sameChoice(choice, m_document.choice()))
        emit chosen(choice);
}

void SettingsPanel::takeSystem() {
    SettingsChoice choice = m_document.choice();
    choice.settings.system =
        m_system->currentIndex() == 0 ? network::System::Supply : network::System::Exhaust;
    // Choosing the built-in entry while a file is in use drops the file and restores the default
    // series; choosing the file's entry again changes nothing.
    if (m_sizes->currentIndex() == 0 && !choice.sizesFile.empty()) {
        choice.sizesFile.clear();
        choice.settings.sizes = network::SizeSeries::defaults();
    }
    if (!sameChoice(choice, m_document.choice()))
        emit chosen(choice);
}

void SettingsPanel::chooseSizesFile() {
    const QString name = QFileDialog::getOpenFileName(this, QStringLiteral("Ряд размеров"));
    // An empty name means the dialog was cancelled.
    if (name.isEmpty())
        return;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        emit refused(QStringLiteral("Ряд размеров: файл не прочитан: ") + file.errorString());
        return;
    }
    const QByteArray bytes = file.readAll();
    SettingsChoice choice = m_document.choice();
    try {
        // A parse failure is refused with the file's name and the parser's message, and the
        // document's choice stays as it was.
        choice.settings.sizes =
            network::SizeSeries::read(std::string_view(bytes.constData(), bytes.size()));
    } catch (const network::SizeListError& error) {
        emit refused(QStringLiteral("Ряд размеров ") + name + QStringLiteral(": ") +
                     QString::fromUtf8(error.what()));
        return;
    }
    // This emits without comparing choices, so opening the file already in use emits again.
    choice.sizesFile = name.toStdString();
    emit chosen(choice);
}

} // namespace velor::network_window
