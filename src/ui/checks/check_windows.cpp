/*
 * Builds the four check dialogs on one base. CheckWindow lays out a prompt, a large input field
 * and the Controlla and Chiudi buttons from a Design, and filters the field's keys. On Controlla
 * it passes the text to the subclass's judge and shows the returned report. Each subclass supplies
 * only its Design and forwards judge to a checks report function. The eventFilter turns Enter into
 * a move to Controlla, drops non-digits when digitsOnly is set, and normalises after each key
 * release when asked.
 */
#include "check_windows.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "checks/iban.h"
#include "checks/payment_card.h"
#include "checks/tax_code.h"
#include "checks/vat_number.h"
#include "platform/messages.h"
#include "text/text_rules.h"
#include "widgets/line_edits.h"
#include "widgets/window_setup.h"

namespace {

// The payment card field takes more than the 20 characters that are judged.
constexpr int kCardInputLimit = 30;

// Covers both the main Return key and the keypad Enter.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// A key that would type a character into the field (not an editing or moving key, not a
// shortcut).
bool typesCharacter(const QKeyEvent* event)
{
    // With Ctrl, Alt or Meta held, the key is a shortcut and passes through even in a digit-only
    // field.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString typed = event->text();
    // Control characters below 32 and DEL (127) belong to editing keys (Backspace's text is
    // character 8), so they are not filtered.
    return !typed.isEmpty() && typed.at(0).unicode() >= 32 && typed.at(0).unicode() != 127;
}

bool isDigitKey(const QKeyEvent* event)
{
    const QString typed = event->text();
    // Only a single ASCII digit counts, so a key producing several characters is dropped in a
    // digit-only field.
    return typed.size() == 1 && checks::isAsciiDigit(typed.at(0));
}

}  // namespace

CheckWindow::CheckWindow(QWidget* parent, const Design& design) : QDialog(parent), design_(design)
{
    setObjectName(QLatin1String(design.className));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(12);

    auto* prompt = new QLabel(design.prompt, this);
    layout->addWidget(prompt);

    input_ = new QLineEdit(this);
    input_->setObjectName(QLatin1String(design.fieldName));
    input_->setMaxLength(design.inputLimit);
    QFont large = input_->font();
    large.setPointSize(16);
    large.setBold(true);
    input_->setFont(large);
    // The filter sees the field's keys before the line edit handles them.
    input_->installEventFilter(this);
    layout->addWidget(input_);
    layout->addStretch();

    btnControlla_ = new QPushButton(QStringLiteral("Controlla"), this);
    btnControlla_->setObjectName(QStringLiteral("btnControlla"));
    auto* btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnControlla_);
    buttons->addWidget(btnChiudi);
    layout->addLayout(buttons);

    connect(btnControlla_, &QPushButton::clicked, this, &CheckWindow::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);

    window_setup::makeFixedDialog(this, design.title, QSize(500, 180));
}

void CheckWindow::setInputText(const QString& text) { line_edits::setTextWhole(input_, text); }

void CheckWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Focus is set after the base showEvent, so the user can type at once.
    input_->setFocus();
}

void CheckWindow::keyPressEvent(QKeyEvent* event)
{
    // The window closes only through its buttons: Escape does nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool CheckWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == input_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter is consumed and moves the focus to Controlla instead of reaching the line edit.
        if (isEnter(key->key())) {
            btnControlla_->setFocus();
            return true;
        }
        // Returning true discards the typed character.
        if (design_.digitsOnly && typesCharacter(key) && !isDigitKey(key)) return true;
    }
    // Normalising runs on release, after the key's character is already in the text.
    if (watched == input_ && event->type() == QEvent::KeyRelease && design_.normaliseOnKeyRelease) normalise();
    return QDialog::eventFilter(watched, event);
}

void CheckWindow::normalise()
{
    const QString before = input_->text();
    // Example: "  ab1 " becomes "AB1".
    const QString after = text::trimmed(text::upperAscii(before));
    // Returning early on unchanged text avoids a setText, which would move the cursor, on every
    // key.
    if (after == before) return;
    // Keep the cursor where it was in the text that remains.
    qsizetype leading = 0;
    while (leading < before.size() && before.at(leading).unicode() <= 32) ++leading;
    const qsizetype cursor = std::clamp<qsizetype>(input_->cursorPosition() - leading, 0, after.size());
    input_->setText(after);
    input_->setCursorPosition(int(cursor));
}

void CheckWindow::btnControllaClick()
{
    const checks::Report report = judge(input_->text());
    switch (report.kind) {
    case checks::Report::Kind::Information:
        messages::information(this, report.text);
        break;
    case checks::Report::Kind::Warning:
        messages::warning(this, report.text);
        break;
    // A report of kind None shows no message.
    case checks::Report::Kind::None:
        break;
    }
    // A report that does not close the window sends the focus back to the field for correction.
    if (report.closesWindow)
        accept();
    else
        input_->setFocus();
}

// The Design fields are: class name, title, prompt, field name, input limit, digitsOnly,
// normaliseOnKeyRelease. The tax code accepts any character and is normalised.
TfrmCodFisc::TfrmCodFisc(QWidget* parent)
    : CheckWindow(parent, {"TfrmCodFisc", QStringLiteral(" Controllo codice fiscale"),
                           QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
                           "txtCodFisc", checks::kTaxCodeLength, false, true})
{
}

checks::Report TfrmCodFisc::judge(const QString& input) const { return checks::taxCodeReport(input); }

// The VAT number takes digits only and is not normalised.
TfrmPartitaIva::TfrmPartitaIva(QWidget* parent)
    : CheckWindow(parent, {"TfrmPartitaIva", QStringLiteral(" Controllo partita IVA"),
                           QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
                           "txtPartitaIva", checks::kVatNumberLength, true, false})
{
}

checks::Report TfrmPartitaIva::judge(const QString& input) const { return checks::vatNumberReport(input); }

TfrmIban::TfrmIban(QWidget* parent)
    : CheckWindow(parent, {"TfrmIban", QStringLiteral(" Controllo IBAN"),
                           QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."), "txtIban",
                           checks::kIbanLength, false, true})
{
}

checks::Report TfrmIban::judge(const QString& input) const { return checks::ibanReport(input); }

// The card number takes digits only, is normalised, and allows 30 characters.
TfrmCarta::TfrmCarta(QWidget* parent)
    : CheckWindow(parent, {"TfrmCarta", QStringLiteral(" Controllo carta di credito"),
                           QStringLiteral("Immettere il numero di carta di credito e premere il pulsante di controllo."),
                           "txtNumero", kCardInputLimit, true, true})
{
}

checks::Report TfrmCarta::judge(const QString& input) const { return checks::paymentCardReport(input); }
