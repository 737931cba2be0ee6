/*
 * Dialog that sets where automatic protocol numbering starts and whether the year follows the
 * number. The constructor builds the explanation lines, a start field limited to five digits, the
 * year checkbox and the two buttons, and keeps the caller's tag in a hidden label. forProtocol
 * compares that tag with "protocollo". Only then does showEvent load the values from the settings
 * file and btnApplicaClick write them back. The start field is normalised by
 * protocol::normalisedStart when it loses focus and again on apply, and Enter in it moves the
 * focus to the apply button instead of closing the dialog.
 */
#include "numbering_window.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QVBoxLayout>

#include "archive/archive.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "registers/protocol/protocol_numbering.h"
#include "settings/ini_file.h"
#include "text/text_rules.h"
#include "widgets/window_setup.h"

TfrmNumerazione::TfrmNumerazione(QWidget* owner, const QString& tag) : QDialog(owner)
{
    setObjectName(QStringLiteral("TfrmNumerazione"));
    window_setup::makeFixedDialog(this, QStringLiteral(" Impostazione inizio numerazione"), QSize(480, 330));
    window_setup::centreOnOwner(this, owner);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(2);
    // Six lines, named lblRigo01 to lblRigo06 below from their position plus one.
    const char* lines[] = {"Utilizzare la presente funzione se si vuole", "far partire la numerazione automatica del",
                           "protocollo da un numero superiore a 1.", "Attenzione: per sfruttare la numerazione",
                           "automatica bisogna premere il pulsante", "Nuovo prima di compilare la scheda."};
    for (int i = 0; i < 6; ++i) {
        auto* line = new QLabel(QString::fromUtf8(lines[i]), this);
        line->setObjectName(QStringLiteral("lblRigo0%1").arg(i + 1));
        // A gap goes before the fourth line, and the fourth to sixth lines, the warning, are shown
        // in red.
        if (i == 3) layout->addSpacing(10);
        if (i >= 3) line->setStyleSheet(QStringLiteral("color: #b71c1c;"));
        layout->addWidget(line);
    }

    auto* group = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), this);
    group->setObjectName(QStringLiteral("grpNumerazione"));
    auto* inGroup = new QHBoxLayout(group);
    // The field starts at kDefaultStart, so it is never empty even when the settings are not read.
    txtInizio_ = new QLineEdit(protocol::kDefaultStart, group);
    txtInizio_->setObjectName(QStringLiteral("txtInizio"));
    // Together with the digits-only validator, the longest start accepted is five digits, for
    // example 99999.
    txtInizio_->setMaxLength(5);
    txtInizio_->setAlignment(Qt::AlignCenter);
    txtInizio_->setFixedWidth(90);
    // Digits only, typed or pasted.
    txtInizio_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtInizio_));
    // Key and focus events of the start field go through eventFilter first.
    txtInizio_->installEventFilter(this);
    inGroup->addStretch();
    inGroup->addWidget(txtInizio_);
    inGroup->addStretch();
    layout->addSpacing(12);
    layout->addWidget(group);

    chkTipo_ = new QCheckBox(QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"), this);
    chkTipo_->setObjectName(QStringLiteral("chkTipo"));
    layout->addSpacing(8);
    layout->addWidget(chkTipo_);
    layout->addStretch();

    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(QStringLiteral("Annulla"), this);
    cancel->setObjectName(QStringLiteral("btnAnnulla"));
    auto* apply = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    apply->setObjectName(QStringLiteral("btnApplica"));
    // Enter elsewhere in the dialog presses Applica; in the start field eventFilter takes Enter
    // before that can happen.
    apply->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(apply);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &TfrmNumerazione::btnAnnullaClick);
    connect(apply, &QPushButton::clicked, this, &TfrmNumerazione::btnApplicaClick);

    // The tag is kept as the text of a hidden label and compared, trimmed, by forProtocol.
    lblMemory_ = new QLabel(tag, this);
    lblMemory_->setObjectName(QStringLiteral("lblMemory"));
    lblMemory_->hide();
}

bool TfrmNumerazione::forProtocol() const { return text::trimmed(lblMemory_->text()) == QLatin1String("protocollo"); }

QString TfrmNumerazione::settingsPath() const { return environment::pathInProgramFolder(protocol::kSettingsFile); }

void TfrmNumerazione::showEvent(QShowEvent* event)
{
    // Only a showing caused by the program, such as exec, reloads the values; events from the
    // window system, such as restoring a minimised window, keep what is being edited.
    if (!event->spontaneous()) {
        if (forProtocol()) {
            const IniFile settings(settingsPath());
            txtInizio_->setText(settings.read(protocol::kNumberingSection, protocol::kStartKey));
            chkTipo_->setChecked(protocol::yearSuffixOn(settings.read(protocol::kNumberingSection, protocol::kYearSuffixKey)));
        }
        // An empty value from the settings falls back to the default start.
        if (text::trimmed(txtInizio_->text()).isEmpty()) txtInizio_->setText(protocol::kDefaultStart);
        txtInizio_->setFocus();
    }
    QDialog::showEvent(event);
}

bool TfrmNumerazione::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtInizio_) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Returning true consumes the key, so the dialog does not also treat it as a press
                // of the default button; the user confirms with the focused button.
                findChild<QPushButton*>(QStringLiteral("btnApplica"))->setFocus();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Leaving the field, not a menu or another window taking the focus for a while.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                txtInizio_->setText(protocol::normalisedStart(txtInizio_->text()));
        }
    }
    // Every other event, and every event of other objects, goes on to QDialog unchanged.
    return QDialog::eventFilter(watched, event);
}

void TfrmNumerazione::btnApplicaClick()
{
    // The field may still have the focus when the button is pressed without taking it.
    txtInizio_->setText(protocol::normalisedStart(txtInizio_->text()));
    if (forProtocol()) {
        const IniFile settings(settingsPath());
        // With && the second write is skipped when the first fails, so a failed start number is
        // never stored next to a new year setting.
        const bool stored =
            settings.write(protocol::kNumberingSection, protocol::kStartKey, text::trimmed(txtInizio_->text())) &&
            settings.write(protocol::kNumberingSection, protocol::kYearSuffixKey,
                           chkTipo_->isChecked() ? protocol::kSuffixOn : protocol::kSuffixOff);
        if (!stored) {
            // Closing as if stored would lose the setting without a word.
            messages::error(this, kArchiveAccessMessage);
            return;
        }
    }
    // Reached when the tag is not "protocollo", or when both writes succeeded.
    accept();
}

void TfrmNumerazione::btnAnnullaClick() { reject(); }
