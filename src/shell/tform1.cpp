#include "shell/tform1.h"

#include "shell/caption_fit.h"
#include "shell/dialogs.h"
#include "shell/error_report.h"
#include "shell/key_filter.h"
#include "shell/message_box_dialogs.h"
#include "ui_contraction_page.h"
#include "ui_direction_page.h"
#include "ui_expansion_page.h"
#include "ui_tform1.h"

#include <QScreen>
#include <QStyle>

namespace {

// The drawing area below the menu bar, as the pages are laid out for.
constexpr QSize clientArea(732, 489);

// Fixed single border, minimise and close only. Given at construction: changing
// the flags of a built window re-creates it and restyles every control.
constexpr Qt::WindowFlags fixedWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

} // namespace

TForm1::TForm1(std::unique_ptr<Dialogs> dialogs, QWidget* parent)
    : QMainWindow(parent, fixedWindowFlags), m_form(std::make_unique<Ui::TForm1>()),
      m_contraction(std::make_unique<Ui::ContractionPage>()),
      m_expansion(std::make_unique<Ui::ExpansionPage>()),
      m_direction(std::make_unique<Ui::DirectionPage>()),
      m_dialogs(dialogs ? std::move(dialogs) : std::make_unique<MessageBoxDialogs>(this)) {
    m_form->setupUi(this);
    buildPages();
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

// Tearing the window down takes the focus from its controls, and an editable
// combo box whose typed text matches one of its items then reports that item as
// picked. No handler may run once the window's forms are going.
TForm1::~TForm1() {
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
    for (QWidget* page : {m_form->TabSheet1, m_form->TabSheet2, m_form->TabSheet3})
        fitCaptionsWhenFirstShown(*page);
}

// Fixed size, centred on the desktop.
void TForm1::fixWindowGeometry() {
    centralWidget()->setFixedSize(clientArea);
    setFixedSize(clientArea.width(), clientArea.height() + menuBar()->sizeHint().height());
    if (const QScreen* desktop = screen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        desktop->availableGeometry()));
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
