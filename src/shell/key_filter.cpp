#include "shell/key_filter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <array>

namespace {

// The inputs whose typing goes through the filter, page by page. The confusor
// inputs, the sudden-change read-outs and the Z-shaped elbow's l/b and read-out
// are left out on purpose: a point typed there stays a point.
constexpr std::array keyFilteredControls{
    // Сужение потока
    "DiffD1", "h1Edit", "b1Edit", "DiffD2", "h2Edit", "b2Edit", "LEdit", "VnSuzhCb",
    // Расширение потока
    "ColDiff", "StrDiff", "DiffVelor", "DiffD1Cb", "DiffHLe", "DiffBLe", "DiffD2Cb", "DiffH2Le",
    "DiffB2Le", "DiffLLe", "VnRasshCb",
    // Изменение направления потока
    "ColOtvCb", "StrOtvCb", "Otv", "OtvRLe", "OtvSaLe", "OtvSbLe", "OtvScLe", "UtkaLLe", "UtkaALe",
    "UtkaBLe", "UtkaCLe", "KolenoCb", "KolenoA", "KolenoB", "KolenoC", "Koleno"};

} // namespace

void FormKeyPress(QChar& key) {
    if (key == QLatin1Char('.'))
        key = QLatin1Char(',');
}

void DecimalCommaFilter::bind(QWidget* control) {
    // An editable combo box keeps the focus itself and hands typed keys straight
    // to its line edit, past the line edit's filters, so both are filtered.
    control->installEventFilter(this);
    if (auto* comboBox = qobject_cast<QComboBox*>(control); comboBox && comboBox->lineEdit())
        comboBox->lineEdit()->installEventFilter(this);
}

void DecimalCommaFilter::bindNumberInputsOf(QWidget* window) {
    for (const char* name : keyFilteredControls) {
        if (auto* control = window->findChild<QWidget*>(QLatin1String(name)))
            bind(control);
        else
            qWarning("no control named %s takes the decimal comma", name);
    }
}

bool DecimalCommaFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->text().size() != 1)
        return false;
    QChar typed = key->text().front();
    FormKeyPress(typed);
    if (typed == key->text().front())
        return false;
    // The control gets the replaced character in place of the typed one.
    QKeyEvent replaced(QEvent::KeyPress, typed.unicode(), key->modifiers(), QString(typed),
                       key->isAutoRepeat(), static_cast<quint16>(key->count()));
    QCoreApplication::sendEvent(watched, &replaced);
    return true;
}
