#include "shell/tform1.h"

#include "shell/dialogs.h"
#include "shell/error_report.h"
#include "shell/key_filter.h"
#include "shell/message_box_dialogs.h"
#include "ui_contraction_page.h"
#include "ui_direction_page.h"
#include "ui_expansion_page.h"
#include "ui_tform1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace {

// The drawing area below the menu bar, as the pages are laid out for.
constexpr QSize clientArea(732, 489);

} // namespace

TForm1::TForm1(std::unique_ptr<Dialogs> dialogs, QWidget* parent)
    : QMainWindow(parent), m_form(std::make_unique<Ui::TForm1>()),
      m_contraction(std::make_unique<Ui::ContractionPage>()),
      m_expansion(std::make_unique<Ui::ExpansionPage>()),
      m_direction(std::make_unique<Ui::DirectionPage>()),
      m_dialogs(dialogs ? std::move(dialogs) : std::make_unique<MessageBoxDialogs>(this)) {
    m_form->setupUi(this);
    buildPages();
    setUpComboBoxes();
    fitCaptionsToText();
    setUpTabOrder();
    auto* keyFilter = new DecimalCommaFilter(this); // owned by the window
    keyFilter->bindNumberInputsOf(this);
    wireCommands();
    wireContraction();
    wireGeometry();
    wireExpansion();
    wireDirection();
    fixWindowGeometry();
}

TForm1::~TForm1() {
    // The controls outlive this part of the window: hiding it while it is torn
    // down moves the focus, and a combo box losing it may announce its text.
    // No handler may run on a form that is already gone.
    for (QObject* control : findChildren<QObject*>())
        control->disconnect(this);
}

void TForm1::buildPages() {
    m_contraction->setupUi(m_form->TabSheet1);
    m_expansion->setupUi(m_form->TabSheet2);
    m_direction->setupUi(m_form->TabSheet3);
    // The generated setup writes a combo box's start text before it unselects
    // the item, which empties the text again; writing the texts once more keeps
    // the start text of a combo box with no item selected.
    m_contraction->retranslateUi(m_form->TabSheet1);
    m_expansion->retranslateUi(m_form->TabSheet2);
    m_direction->retranslateUi(m_form->TabSheet3);
    m_form->PageControl1->setCurrentIndex(0);
}

// Fixed single border, minimise and close only, centred on the desktop.
void TForm1::fixWindowGeometry() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    centralWidget()->setFixedSize(clientArea);
    setFixedSize(clientArea.width(), clientArea.height() + menuBar()->sizeHint().height());
    if (const QScreen* desktop = screen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        desktop->availableGeometry()));
}

// Editable combo boxes take exactly what is typed: no inline completion (it
// would turn a typed "1" into "10") and no new items on Enter.
void TForm1::setUpComboBoxes() {
    for (QComboBox* comboBox : findChildren<QComboBox*>()) {
        if (!comboBox->isEditable())
            continue;
        comboBox->setCompleter(nullptr);
        comboBox->setInsertPolicy(QComboBox::NoInsert);
    }
}

// The pages' controls come after the page control in the tab order, and the
// exit button after them all.
void TForm1::setUpTabOrder() {
    QWidget* lastFocusable = nullptr;
    for (QWidget* widget = nextInFocusChain(); widget != this;
         widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget != m_form->BitBtn5)
            lastFocusable = widget;
    }
    if (lastFocusable)
        setTabOrder(lastFocusable, m_form->BitBtn5);
}

// Captions, and the radio buttons and check boxes that carry their own, take
// the width of their text, as they were drawn for; only the word-wrapped
// labels keep the size they were given.
void TForm1::fitCaptionsToText() {
    QList<QWidget*> captions;
    for (QLabel* label : findChildren<QLabel*>()) {
        if (!label->wordWrap())
            captions << label;
    }
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        if (qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button))
            captions << button;
    }
    for (QWidget* caption : captions) {
        const QSize needed = caption->sizeHint();
        caption->resize(std::max(caption->width(), needed.width()),
                        std::max(caption->height(), needed.height()));
    }
}

void TForm1::wireCommands() {
    on(m_form->BitBtn5, &QPushButton::clicked, &TForm1::BitBtn5Click);
    on(m_form->CloseMi, &QAction::triggered, &TForm1::CloseMiClick);
    on(m_form->AboutMi, &QAction::triggered, &TForm1::AboutMiClick);
}

void TForm1::runGuarded(Handler handler) {
    try {
        (this->*handler)();
    } catch (const std::exception& failure) {
        reportFailure(*m_dialogs, failure);
    }
}

void TForm1::BitBtn5Click() {
    close();
}

void TForm1::CloseMiClick() {
    close();
}

void TForm1::AboutMiClick() {
    m_dialogs->about(QStringLiteral("О программе..."),
                     QStringLiteral("Велор 2.0 — разработка команды Велор, 2026."));
}
