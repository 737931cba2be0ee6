/*
 * Shows the case folder dialog: explanatory text, an Apri cartella button and Chiudi. The case's
 * archive position is kept as text in a hidden label. The button parses that text back and asks
 * cases::ensureFolder for the folder path. When a path comes back, it is opened through the
 * desktop shell and the dialog closes; an empty path shows an error and leaves the dialog open for
 * another try.
 */
#include "case_folder_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/messages.h"
#include "platform/shell.h"
#include "registers/cases/case_folder.h"
#include "text/text_rules.h"
#include "widgets/icons.h"
#include "widgets/window_setup.h"

// Each "\n\r" pair counts as one break when messages::displayed prepares the box, so the two pairs
// leave one empty line between the sentences.
const QString TfrmCartella::kCreateFailedMessage = QStringLiteral(
    "Attenzione: il sistema non permette di creare la cartella abbinata alla pratica.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

TfrmCartella::TfrmCartella(QWidget* card, int position) : QDialog(card)
{
    setObjectName(QStringLiteral("TfrmCartella"));
    const QString caption = QStringLiteral("Gestione cartella abbinata alla scheda corrente");
    window_setup::makeFixedDialog(this, QStringLiteral(" ") + caption, QSize(671, 545));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 20, 28, 20);
    layout->setSpacing(10);
    auto* heading = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgCartella"));
    picture->setPixmap(icons::themed(QStringLiteral("folder-open"), QColor("#f9a825"), QStringLiteral("C")).pixmap(64, 64));
    auto* title = new QLabel(caption, this);
    title->setStyleSheet(QStringLiteral("font-size: 13pt; font-weight: bold; color: #1d3c6e;"));
    heading->addWidget(picture);
    heading->addSpacing(12);
    heading->addWidget(title, 1);
    layout->addLayout(heading);
    layout->addSpacing(16);

    const char* paragraphs[] = {
        "E' possibile utilizzare una cartella abbinata alla scheda corrente in cui conservare qualsiasi file\n"
        "riferito alla pratica.",
        "Fare clic sul pulsante sottostante per aprire la cartella associata a questa scheda.",
        "La cartella \u00e8 posizionata nella stessa directory in cui \u00e8 installato il software.",
        "Per effettuare un backup del programma e di tutti i dati archiviati, basta copiare la cartella di\n"
        "installazione e incollarla su un hard disk esterno o su una chiavetta USB.",
    };
    // Each paragraph gets its own label followed by 10 pixels of space, and the stretch after the
    // loop pushes the buttons to the bottom.
    for (const char* text : paragraphs) {
        layout->addWidget(new QLabel(QString::fromUtf8(text), this));
        layout->addSpacing(10);
    }
    layout->addStretch();

    auto* btnApriCartella = new QPushButton(QStringLiteral("Apri cartella"), this);
    btnApriCartella->setObjectName(QStringLiteral("btnApriCartella"));
    btnApriCartella->setMinimumHeight(36);
    btnApriCartella->setStyleSheet(QStringLiteral("font-weight: bold; padding: 4px 24px;"));
    auto* btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnChiudi->setMinimumHeight(36);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnApriCartella);
    buttons->addWidget(btnChiudi);
    layout->addLayout(buttons);
    connect(btnApriCartella, &QPushButton::clicked, this, &TfrmCartella::btnApriCartellaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);

    // The position is kept only as the text of this hidden label, and btnApriCartellaClick reads
    // it from there.
    lblMemory_ = new QLabel(QString::number(position), this);
    lblMemory_->setObjectName(QStringLiteral("lblMemory"));
    lblMemory_->hide();
}

void TfrmCartella::open(QWidget* card, int position)
{
    // The window lives on the stack and is destroyed once exec returns.
    TfrmCartella window(card, position);
    window.exec();
}

void TfrmCartella::btnApriCartellaClick()
{
    // toInt gives 0 for text that is not a number.
    const QString path = cases::ensureFolder(text::trimmed(lblMemory_->text()).toInt());
    if (path.isEmpty()) {
        messages::error(this, kCreateFailedMessage);
        return;
    }
    // shell::open neither waits nor reports failure, so the dialog accepts even if no file manager
    // opens.
    shell::open(path);
    accept();
}
