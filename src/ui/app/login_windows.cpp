/*
 * Implements the login window and the change-password window, two fixed-size widgets that check
 * typed text against the password stored in a file in the program folder. TfrmPassword enables OK
 * only for non-blank text and compares the normalised entry with the stored value, emitting
 * loggedIn on a match; its other buttons emit changePasswordRequested and quitRequested.
 * TfrmCambiaPassword checks the old password, requires the new one to be typed twice alike and to
 * be storable, and then writes it. Neither window switches windows itself: each sends signals, and
 * closing either through its frame does the same as its exit button.
 */
#include "login_windows.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/password.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "text/text_rules.h"
#include "widgets/focus_frame.h"
#include "widgets/icons.h"
#include "widgets/window_setup.h"

namespace {

// Shown when the stored password cannot be read at login; the change window uses kChangeFailure
// for both read and write failures.
const QString kReadFailure = QStringLiteral(
    "Attenzione: si \u00e8 verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");
const QString kChangeFailure = QStringLiteral(
    "Attenzione: si \u00e8 verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");

// Both windows read this file and the change window writes it, so the path is built in one place.
QString passwordPath() { return environment::pathInProgramFolder(password::kFileName); }

// Every password field is masked, capped at 255 characters and given a focus frame, so all three
// windows' fields behave alike.
QLineEdit* maskedField(QWidget* parent, const char* name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setEchoMode(QLineEdit::Password);
    field->setMaxLength(255);
    field->setMinimumHeight(28);
    FocusFrame::attach(field);
    return field;
}

// Captions never wrap; each line of text is its own label.
QLabel* caption(const QString& s, QWidget* parent)
{
    auto* label = new QLabel(s, parent);
    label->setWordWrap(false);
    return label;
}

// Return on the main keyboard and Enter on the keypad both count. Any other event type returns
// false before the cast, so only key presses are cast to QKeyEvent.
bool isEnter(QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Whitespace-only text counts as empty, so "   " keeps OK disabled.
bool filled(const QLineEdit* field) { return !text::trimmed(field->text()).isEmpty(); }

}  // namespace

TfrmPassword::TfrmPassword()
{
    setObjectName(QStringLiteral("TfrmPassword"));
    window_setup::makeFixedDialog(this, QStringLiteral(" Rotamia - Autenticazione"), QSize(434, 419));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 24, 28, 24);
    auto* banner = new QHBoxLayout;
    auto* logo = new QLabel(this);
    logo->setPixmap(icons::themed(QStringLiteral("dialog-password"), QColor("#1d3c6e"), QStringLiteral("R")).pixmap(48, 48));
    auto* name = new QLabel(QStringLiteral("Rotamia"), this);
    name->setStyleSheet(QStringLiteral("font: bold 22pt 'DejaVu Sans'; color: #1d3c6e;"));
    banner->addStretch();
    banner->addWidget(logo);
    banner->addWidget(name);
    banner->addStretch();
    layout->addLayout(banner);
    layout->addSpacing(8);
    layout->addWidget(caption(QStringLiteral("E' possibile proteggere l'accesso al programma"), this));
    layout->addWidget(caption(QStringLiteral("con una password di propria scelta."), this));
    layout->addSpacing(8);
    layout->addWidget(caption(QStringLiteral("Per il primo accesso dopo ogni installazione del software,"), this));
    // The default password is quoted on screen for a first login after installation.
    layout->addWidget(caption(QStringLiteral("usare la password \"") + password::kDefault +
                               QStringLiteral("\" (senza le virgolette)."), this));
    layout->addSpacing(16);
    layout->addWidget(caption(QStringLiteral("Immettere la password e premere OK."), this));
    txtPassword_ = maskedField(this, "txtPassword");
    layout->addWidget(txtPassword_);
    layout->addStretch();

    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    // Starts disabled because the field starts empty; updateOk turns it on.
    cmdOK_->setEnabled(false);
    auto* btnCambia = new QPushButton(QStringLiteral("Cambia Password"), this);
    btnCambia->setObjectName(QStringLiteral("btnCambiaPassword"));
    auto* cmdEsci = new QPushButton(QStringLiteral("Esci"), this);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnCambia);
    buttons->addStretch();
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdEsci);
    layout->addLayout(buttons);

    // textChanged covers typing and pasting; the event filter installed next handles Enter and
    // also rechecks OK on key release.
    connect(txtPassword_, &QLineEdit::textChanged, this, &TfrmPassword::updateOk);
    txtPassword_->installEventFilter(this);
    connect(cmdOK_, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(btnCambia, &QPushButton::clicked, this, &TfrmPassword::changePasswordRequested);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::quitRequested);
}

void TfrmPassword::updateOk() { cmdOK_->setEnabled(filled(txtPassword_)); }

bool TfrmPassword::eventFilter(QObject* watched, QEvent* event)
{
    // Enter is swallowed whether or not OK runs, so on a blank field the key has no effect at all.
    if (watched == txtPassword_ && isEnter(event)) {
        if (filled(txtPassword_)) cmdOKClick();
        return true;
    }
    // Rechecks OK after every key release in the field; all other events go on to the base filter.
    if (watched == txtPassword_ && event->type() == QEvent::KeyRelease) updateOk();
    return QWidget::eventFilter(watched, event);
}

void TfrmPassword::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The window flow answers quitRequested by hiding every window and quitting, so a frame close
    // ends the program.
    emit quitRequested();
}

// Called when the change window closes, so the login starts again from an empty field with the
// focus in it.
void TfrmPassword::resetField()
{
    txtPassword_->clear();
    txtPassword_->setFocus();
}

void TfrmPassword::cmdOKClick()
{
    // A missing or unreadable file aborts with kReadFailure and leaves the typed text in place.
    const std::optional<QString> stored = password::readStored(passwordPath());
    if (!stored) {
        messages::plain(this, kReadFailure);
        return;
    }
    // The stored value is compared with the normalised entry, so two entries that normalise to the
    // same string both succeed.
    if (*stored == password::normalised(txtPassword_->text())) {
        emit loggedIn();
        return;
    }
    messages::warning(this, QStringLiteral("Attenzione: password errata."));
    // A wrong password warns, then empties the field for another try.
    resetField();
}

TfrmCambiaPassword::TfrmCambiaPassword()
{
    setObjectName(QStringLiteral("TfrmCambiaPassword"));
    window_setup::makeFixedDialog(this, QStringLiteral(" Modifica Password"), QSize(434, 371));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 24, 28, 24);
    layout->addWidget(caption(QStringLiteral("Per cambiare la password, compilare i campi"), this));
    layout->addWidget(caption(QStringLiteral("sottostanti e premere il pulsante OK."), this));
    layout->addSpacing(12);
    layout->addWidget(caption(QStringLiteral("Vecchia PW:"), this));
    txtPasswordOld_ = maskedField(this, "txtPasswordOld");
    layout->addWidget(txtPasswordOld_);
    layout->addWidget(caption(QStringLiteral("Nuova PW:"), this));
    txtPasswordNew_ = maskedField(this, "txtPasswordNew");
    layout->addWidget(txtPasswordNew_);
    layout->addWidget(caption(QStringLiteral("Conferma nuova PW:"), this));
    txtConferma_ = maskedField(this, "txtConferma");
    layout->addWidget(txtConferma_);
    layout->addStretch();

    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setEnabled(false);
    auto* cmdEsci = new QPushButton(QStringLiteral("Chiudi"), this);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdEsci);
    layout->addLayout(buttons);

    // All three fields share one OK check and this window's event filter, so a change in any field
    // re-evaluates OK.
    for (QLineEdit* field : {txtPasswordOld_, txtPasswordNew_, txtConferma_}) {
        connect(field, &QLineEdit::textChanged, this, &TfrmCambiaPassword::updateOk);
        field->installEventFilter(this);
    }
    connect(cmdOK_, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    // Chiudi goes through finish and close, so closeEvent emits closed exactly as a frame close
    // does.
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::finish);
}

// The window is persistent and shown again on each request, so every show empties all three fields
// and starts at the old password; nothing typed on an earlier visit survives.
void TfrmCambiaPassword::showEvent(QShowEvent* event)
{
    txtPasswordOld_->clear();
    txtPasswordNew_->clear();
    txtConferma_->clear();
    txtPasswordOld_->setFocus();
    QWidget::showEvent(event);
}

void TfrmCambiaPassword::updateOk()
{
    // OK needs all three fields non-blank; for example, a filled old and new password with an
    // empty confirmation keeps it off.
    cmdOK_->setEnabled(filled(txtPasswordOld_) && filled(txtPasswordNew_) && filled(txtConferma_));
}

bool TfrmCambiaPassword::eventFilter(QObject* watched, QEvent* event)
{
    // Only the three fields install this filter, so the cycle old, new, confirm, back to old
    // covers every watched object.
    if (isEnter(event)) {
        // Enter moves round the three fields; it never presses OK here.
        if (watched == txtPasswordOld_) txtPasswordNew_->setFocus();
        else if (watched == txtPasswordNew_) txtConferma_->setFocus();
        else if (watched == txtConferma_) txtPasswordOld_->setFocus();
        return true;
    }
    // Key releases in any field recheck OK; other events go on to the base filter.
    if (event->type() == QEvent::KeyRelease) updateOk();
    return QWidget::eventFilter(watched, event);
}

void TfrmCambiaPassword::cmdOKClick()
{
    // The checks run in a fixed order and stop at the first failure: read, old password,
    // confirmation, storable characters, write.
    const std::optional<QString> stored = password::readStored(passwordPath());
    if (!stored) {
        messages::plain(this, kChangeFailure);
        return;
    }
    // A wrong old password clears only that field; the new password and its confirmation stay as
    // typed.
    if (*stored != password::normalised(txtPasswordOld_->text())) {
        messages::plain(this, QStringLiteral("Attenzione: vecchia password errata."));
        txtPasswordOld_->clear();
        txtPasswordOld_->setFocus();
        return;
    }
    // Both entries are trimmed before comparing. On a mismatch both are cleared, because it is not
    // known which one is wrong.
    if (text::trimmed(txtPasswordNew_->text()) != text::trimmed(txtConferma_->text())) {
        messages::plain(this, QStringLiteral(
            "Attenzione: la nuova password non \u00e8 stata confermata correttamente. "
            "E' necessario reinserire entrambi i valori."));
        txtPasswordNew_->clear();
        txtConferma_->clear();
        txtPasswordNew_->setFocus();
        return;
    }
    // The check runs on the normalised new password; a non-empty result is the character that
    // cannot be stored and is quoted in the message.
    if (const QString unstorable = password::unstorableCharacter(password::normalised(txtPasswordNew_->text()));
        !unstorable.isEmpty()) {
        messages::warning(this, QStringLiteral("Attenzione: la nuova password contiene il carattere \"") + unstorable +
                                    QStringLiteral("\", che non pu\u00f2 essere memorizzato. "
                                                   "Scegliere una password senza questo carattere."));
        txtPasswordNew_->clear();
        txtConferma_->clear();
        txtPasswordNew_->setFocus();
        return;
    }
    // A failed write reports kChangeFailure and keeps the window open with the fields as typed.
    if (!password::writeStored(passwordPath(), txtPasswordNew_->text())) {
        messages::plain(this, kChangeFailure);
        return;
    }
    // On success the window closes through finish, which emits closed and so brings the login
    // window back.
    messages::plain(this, QStringLiteral("Modifica della password completata con successo."));
    finish();
}

void TfrmCambiaPassword::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The window flow answers closed by showing the login window again and resetting its field.
    emit closed();
}

void TfrmCambiaPassword::finish() { close(); }
