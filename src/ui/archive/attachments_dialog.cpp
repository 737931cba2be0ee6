/*
 * Edits the three file attachments of a record card in a modal dialog; each slot has a read-only
 * path, a delete button, a file picker, an open button and a description. The dialog copies the
 * card's six label texts in when it is built and writes them back only through Applica e chiudi,
 * while Annulla leaves the card untouched. Paths and descriptions are trimmed both when read from
 * the card and when written back. lblMemory keeps the tag that was passed in, hidden.
 */
#include "attachments_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "archive/control_text.h"
#include "platform/file_dialogs.h"
#include "platform/shell.h"
#include "text/text_rules.h"
#include "widgets/icons.h"
#include "widgets/line_edits.h"
#include "widgets/window_setup.h"

// The first three names hold paths and the last three hold descriptions, so slot i pairs entries i
// and i + 3; for example, slot 1 uses lblFile02 and lblDesc02.
const QStringList TfrmAllegaCartella::kCardLabels = {
    QStringLiteral("lblFile01"), QStringLiteral("lblFile02"), QStringLiteral("lblFile03"),
    QStringLiteral("lblDesc01"), QStringLiteral("lblDesc02"), QStringLiteral("lblDesc03"),
};

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* card, const QString& tag) : QDialog(card), card_(card)
{
    setObjectName(QStringLiteral("TfrmAllegaCartella"));
    window_setup::makeFixedDialog(this, QStringLiteral(" Allega file"), QSize(634, 534));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    for (const char* line : {"Selezionare i file da allegare alla scheda corrente servendosi del pulsante Sfoglia.",
                             "Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche.",
                             "Per aprire un file \u00e8 sufficiente premere il pulsante Apri."})
        layout->addWidget(new QLabel(QString::fromUtf8(line), this));
    lblMemory_ = new QLabel(tag, this);
    lblMemory_->setObjectName(QStringLiteral("lblMemory"));
    lblMemory_->hide();

    for (int i = 0; i < 3; ++i) {
        // For i = 1 this gives the suffix "02" for object names and the ordinal "2°" for the
        // captions.
        const QString n = QStringLiteral("0%1").arg(i + 1);
        const QString ordinal = QStringLiteral("%1\u00b0").arg(i + 1);
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(6);
        grid->addWidget(new QLabel(QStringLiteral("Percorso %1 file allegato:").arg(ordinal), this), 0, 0, 1, 4);
        paths_[i] = new QLineEdit(this);
        paths_[i]->setObjectName(QStringLiteral("txtFile") + n);
        // Read-only, so a path can only come from Sfoglia or be emptied with the delete button.
        paths_[i]->setReadOnly(true);
        auto* erase = new QToolButton(this);
        erase->setObjectName(QStringLiteral("imgCancella") + n);
        erase->setIcon(icons::themed(QStringLiteral("edit-delete"), QColor("#c62828"), QStringLiteral("X")));
        erase->setToolTip(QStringLiteral("Elimina"));
        auto* browse = new QPushButton(QStringLiteral("Sfoglia..."), this);
        browse->setObjectName(QStringLiteral("btnSfoglia") + n);
        auto* openFile = new QPushButton(QStringLiteral("Apri"), this);
        openFile->setObjectName(QStringLiteral("btnApri") + n);
        // Starts disabled; the textChanged connection below turns it on whenever the path holds
        // non-blank text.
        openFile->setEnabled(false);
        grid->addWidget(paths_[i], 1, 0);
        grid->addWidget(erase, 1, 1);
        grid->addWidget(browse, 1, 2);
        grid->addWidget(openFile, 1, 3);
        grid->addWidget(new QLabel(QStringLiteral("Descrizione %1 file allegato:").arg(ordinal), this), 2, 0, 1, 4);
        descriptions_[i] = new QLineEdit(this);
        descriptions_[i]->setObjectName(QStringLiteral("txtDesc") + n);
        // Descriptions are free text, so control characters are filtered out of them as they are
        // typed.
        line_edits::dropControlCharacters(descriptions_[i]);
        grid->addWidget(descriptions_[i], 3, 0, 1, 4);
        layout->addSpacing(8);
        layout->addLayout(grid);

        // Both the field pointer and i are captured by value, so each slot's buttons act only on
        // their own slot.
        QLineEdit* path = paths_[i];
        connect(path, &QLineEdit::textChanged, openFile,
                [openFile](const QString& t) { openFile->setEnabled(!text::trimmed(t).isEmpty()); });
        connect(erase, &QToolButton::clicked, path, &QLineEdit::clear);
        connect(browse, &QPushButton::clicked, this, [this, i] { this->browse(i); });
        // The shell gets the trimmed path; the button is only enabled when that path is non-blank.
        connect(openFile, &QPushButton::clicked, this, [path] { shell::open(text::trimmed(path->text())); });
    }
    layout->addStretch();

    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(QStringLiteral("Annulla"), this);
    cancel->setObjectName(QStringLiteral("btnAnnulla"));
    auto* apply = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    apply->setObjectName(QStringLiteral("btnApplica"));
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(apply);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(apply, &QPushButton::clicked, this, &TfrmAllegaCartella::applyAndClose);

    // Runs after the connections, so setText fires textChanged and enables Apri for each slot that
    // already holds a path.
    for (int i = 0; i < 3; ++i) {
        paths_[i]->setText(text::trimmed(control_text::get(card, kCardLabels[i])));
        descriptions_[i]->setText(text::trimmed(control_text::get(card, kCardLabels[i + 3])));
    }
}

// Runs the dialog modally on the stack; the card changes only if the user applies.
void TfrmAllegaCartella::open(QWidget* card, const QString& tag)
{
    TfrmAllegaCartella dialog(card, tag);
    dialog.exec();
}

// slot is 0 to 2, as bound by each Sfoglia button's lambda.
void TfrmAllegaCartella::browse(int slot)
{
    // A cancelled dialog leaves the slot as it was.
    const QString chosen = file_dialogs::openFile(this, QStringLiteral("Selezionare il file da allegare:"),
                                                  QStringLiteral("Tutti i file (*.*)"));
    if (!chosen.isEmpty()) paths_[slot]->setText(chosen);
}

void TfrmAllegaCartella::applyAndClose()
{
    // Writes all six labels, unchanged ones included, then closes with accept; the card's own
    // Salva is still needed to keep the changes, as the dialog's instructions tell the user.
    for (int i = 0; i < 3; ++i) {
        control_text::set(card_, kCardLabels[i], text::trimmed(paths_[i]->text()));
        control_text::set(card_, kCardLabels[i + 3], text::trimmed(descriptions_[i]->text()));
    }
    accept();
}
