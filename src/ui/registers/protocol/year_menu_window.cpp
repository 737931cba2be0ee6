/*
 * Builds the protocol's year choice window and hands the chosen year to the protocol card. Apri
 * requires four characters, writes the path of that year's archive into the card's hidden lblFile,
 * retitles the card, sets the hidden lblMemory to kToCard and closes. closeEvent reads lblMemory
 * to choose between showing the card and leaving. Each show the program asks for puts the current
 * year back in the field and resets lblMemory to kToLauncher, so closing in any other way than
 * through Apri leads back to the launcher.
 */
#include "year_menu_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/help_windows.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "registers/protocol/protocol_layout.h"
#include "registers/protocol/protocol_window.h"
#include "text/text_rules.h"
#include "widgets/icons.h"

namespace {

// closeEvent compares lblMemory's text against kToCard. Only that value leads on to the card, and
// any other text leads back.
const QString kToLauncher = QStringLiteral("avvio");
const QString kToCard = QStringLiteral("protocollo");

// The protocol card: one of the program's persistent windows, like this one.
TfrmProtocollo* protocolCard()
{
    // The card is looked up among the top-level widgets on every call instead of being kept as a
    // pointer. The first TfrmProtocollo found is returned.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* card = qobject_cast<TfrmProtocollo*>(w)) return card;
    return nullptr;
}

// NoFocus means a click on these buttons leaves the focus where it was, on the year field or on
// Apri.
QToolButton* pictureButton(QWidget* parent, const QString& name, const QString& icon, const QColor& colour,
                           const QString& caption)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    // The first letter of the caption goes to icons::themed along with the theme name and the
    // colour, for example "G" for Guida.
    button->setIcon(icons::themed(icon, colour, caption.left(1)));
    button->setIconSize(QSize(40, 40));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

TfrmMenuProtocollo::TfrmMenuProtocollo()
    : RegisterWindow(QStringLiteral("TfrmMenuProtocollo"), QStringLiteral(" Rotamia - Protocollo Posta"))
{
    // Dates are "dd/mm/yyyy" and numbers use the decimal comma throughout the program.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panMenu"));
    panel->setStyleSheet(QStringLiteral(
        "#panMenu { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f5f8fc, stop:1 #dfe8f3); }"
        "QGroupBox { font-weight: bold; color: #1d3c6e; background: white; border: 1px solid #b8c4d6;"
        " border-radius: 6px; margin-top: 12px; padding: 18px 16px 14px 16px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 12px; padding: 0 4px; }"));
    auto* outer = new QVBoxLayout(panel);
    outer->setContentsMargins(40, 24, 40, 16);

    auto* heading = new QLabel(QStringLiteral("Protocollo Posta"), panel);
    heading->setStyleSheet(QStringLiteral("font: bold 24pt 'DejaVu Sans'; color: #1d3c6e;"));
    auto* sentence = new QLabel(QStringLiteral("In questo ambiente \u00e8 possibile protocollare i documenti interni e "
                                               "la posta in entrata e in uscita."),
                                panel);
    sentence->setObjectName(QStringLiteral("lblDescrizione"));
    sentence->setStyleSheet(QStringLiteral("font: 12pt 'DejaVu Sans'; color: #4a5d7a;"));
    outer->addStretch(1);
    outer->addWidget(heading, 0, Qt::AlignHCenter);
    outer->addSpacing(8);
    outer->addWidget(sentence, 0, Qt::AlignHCenter);
    outer->addSpacing(28);

    auto* box = new QGroupBox(QStringLiteral("Archivio protocollo documenti:"), panel);
    box->setObjectName(QStringLiteral("grpArchivio"));
    auto* row = new QHBoxLayout(box);
    row->setSpacing(10);
    row->addWidget(new QLabel(QStringLiteral("Anno:"), box));
    txtAnnoPreventivi_ = new QLineEdit(box);
    txtAnnoPreventivi_->setObjectName(QStringLiteral("txtAnnoPreventivi"));
    // The four-character limit and the digits-only validator together mean Apri's size check only
    // has to catch a year that is too short.
    txtAnnoPreventivi_->setMaxLength(4);
    txtAnnoPreventivi_->setFixedWidth(80);
    txtAnnoPreventivi_->setAlignment(Qt::AlignCenter);
    // Digits only, typed or pasted; Enter is handled in eventFilter.
    txtAnnoPreventivi_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtAnnoPreventivi_));
    // This window's eventFilter handles the field's keys and turns Enter into a move to Apri.
    txtAnnoPreventivi_->installEventFilter(this);
    row->addWidget(txtAnnoPreventivi_);
    auto* apri = new QPushButton(QStringLiteral("Apri"), box);
    apri->setObjectName(QStringLiteral("btnApriPreventivi"));
    apri->setMinimumWidth(90);
    // Enter in the year leads here, and Enter again opens the year.
    apri->setAutoDefault(true);
    row->addWidget(apri);
    outer->addWidget(box, 0, Qt::AlignHCenter);
    outer->addStretch(2);

    auto* bottom = new QHBoxLayout;
    auto* imgGuida = pictureButton(panel, QStringLiteral("imgGuida"), QStringLiteral("help-browser"), QColor("#1565c0"),
                                   QStringLiteral("Guida"));
    auto* imgEsci = pictureButton(panel, QStringLiteral("imgEsci"), QStringLiteral("application-exit"), QColor("#c62828"),
                                  QStringLiteral("Esci"));
    bottom->addStretch();
    bottom->addWidget(imgGuida);
    bottom->addSpacing(24);
    bottom->addWidget(imgEsci);
    outer->addLayout(bottom);
    setCentralWidget(panel);

    // The label starts at kToLauncher, and only a successful Apri changes it.
    lblMemory_ = new QLabel(kToLauncher, panel);
    lblMemory_->setObjectName(QStringLiteral("lblMemory"));
    lblMemory_->hide();

    connect(apri, &QPushButton::clicked, this, &TfrmMenuProtocollo::btnApriPreventiviClick);
    connect(imgGuida, &QToolButton::clicked, this, &TfrmMenuProtocollo::imgGuidaClick);
    // Esci is a plain close. It goes through closeEvent and, with lblMemory still at kToLauncher,
    // back to the launcher.
    connect(imgEsci, &QToolButton::clicked, this, &QWidget::close);
}

void TfrmMenuProtocollo::showEvent(QShowEvent* event)
{
    // Resetting lblMemory here keeps an earlier Apri from sending the next close on to the card.
    // The field gets today's year as four digits.
    if (!event->spontaneous()) {
        txtAnnoPreventivi_->setText(environment::today().toString(QStringLiteral("yyyy")));
        lblMemory_->setText(kToLauncher);
        txtAnnoPreventivi_->setFocus();
    }
    RegisterWindow::showEvent(event);
}

bool TfrmMenuProtocollo::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses in the year field are handled here. Every other key and object goes on to
    // RegisterWindow.
    if (watched == txtAnnoPreventivi_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Apri is not kept as a member, so it is found by its object name. Returning true
            // consumes the Enter, so the field does nothing else with it.
            findChild<QPushButton*>(QStringLiteral("btnApriPreventivi"))->setFocus();
            return true;
        }
    }
    return RegisterWindow::eventFilter(watched, event);
}

void TfrmMenuProtocollo::btnApriPreventiviClick()
{
    // Only the length is checked. For example "25" is refused with a warning, and the focus goes
    // back to the year.
    if (txtAnnoPreventivi_->text().size() != 4) {
        messages::warning(this, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        txtAnnoPreventivi_->setFocus();
        return;
    }
    const QString year = text::trimmed(txtAnnoPreventivi_->text());
    // With no card, nothing is written, but lblMemory still changes below. closeEvent then finds
    // no card and leaves.
    if (TfrmProtocollo* card = protocolCard()) {
        // protocol::archiveName turns the year into a file name, and the full path in the program
        // folder goes into the card's hidden lblFile.
        card->setText(QStringLiteral("lblFile"), environment::pathInProgramFolder(protocol::archiveName(year)));
        card->setWindowTitle(QStringLiteral(" Rotamia - Protocollo Posta anno ") + year);
    }
    // This is set before close() because closeEvent runs from within close and must already see
    // kToCard.
    lblMemory_->setText(kToCard);
    close();
}

void TfrmMenuProtocollo::imgGuidaClick() { openHelp(this, objectName()); }

void TfrmMenuProtocollo::closeEvent(QCloseEvent* event)
{
    // The window is hidden, never destroyed; where it leads depends on how it was closed.
    event->ignore();
    // Going on to the card needs both kToCard from Apri and an existing card. Anything else calls
    // leave().
    TfrmProtocollo* card = lblMemory_->text() == kToCard ? protocolCard() : nullptr;
    if (!card) {
        leave();
        return;
    }
    // This window is hidden first, and then the card is shown maximised.
    hide();
    card->showMaximized();
}
