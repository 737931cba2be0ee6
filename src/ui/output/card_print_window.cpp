/*
 * A confirmation dialog shown before printing or previewing a card. Its texts come from kPrint or
 * kPreview according to the Output chosen. The page template is made once from the sheet in the
 * constructor. Pressing the go button fills the template from the card's controls and hands it to
 * report_output, so the output shows the card as it stands at that moment. Annulla rejects without
 * any output.
 */
#include "card_print_window.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "archive/control_text.h"
#include "pictures.h"
#include "report_output.h"
#include "widgets/window_setup.h"

namespace {

struct Texts {
    const char* caption;
    const char* title;
    const char* explanation;
    const char* instructions;
    const char* buttonName;
    const char* buttonText;
};

// In order: window caption, bold title, explanation, instructions, and the go button's object name
// and caption; the texts are read with QString::fromUtf8.
const Texts kPrint{" Stampa scheda", "Stampa scheda corrente",
                   "Questa operazione provveder\u00e0 a\n"
                   "stampare la scheda corrente su carta\n"
                   "con i dati immessi dall'utente.",
                   "Premere il pulsante Stampa per\n"
                   "dare avvio alla stampa oppure\n"
                   "premere Annulla per annullare\n"
                   "l'operazione.",
                   "btnStampa", "Stampa"};

const Texts kPreview{" Anteprima di stampa", "Anteprima di stampa",
                     "Questa operazione consente di\n"
                     "visualizzare sullo schermo la\n"
                     "scheda corrente come apparir\u00e0\n"
                     "una volta stampata.",
                     "Premere Mostra anteprima per\n"
                     "vedere la pagina e avviare\n"
                     "la stampa su carta.",
                     "btnAnteprima", "Mostra anteprima"};

QLabel* textLabel(QWidget* parent, const char* name, const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

}  // namespace

CardPrintWindow::CardPrintWindow(QWidget* card, const QString& className, Output output, Placement placement,
                                 const row_sheet::Sheet& sheet)
    : QDialog(card), card_(card), output_(output), sheet_(sheet), page_(row_sheet::makeTemplate(sheet))
{
    // Called before the printer icon is read from the :/pictures resource.
    ensurePictures();
    const Texts& t = output == Output::Print ? kPrint : kPreview;
    setObjectName(className);
    window_setup::makeFixedDialog(this, QString::fromUtf8(t.caption), QSize(364, 287));
    // With any other placement, the dialog is not centred on the card.
    if (placement == Placement::Owner) window_setup::centreOnOwner(this, card);

    auto* title = textLabel(this, "lblTitolo", t.title);
    title->setStyleSheet(QStringLiteral("font: bold 12pt 'DejaVu Sans'; color: #1d3c6e;"));
    auto* explanation = textLabel(this, "lblSpiegazione", t.explanation);
    auto* printer = new QLabel(this);
    printer->setObjectName(QStringLiteral("imgStampante"));
    printer->setPixmap(QIcon(QStringLiteral(":/pictures/printer.svg")).pixmap(64, 64));
    auto* instructions = textLabel(this, "lblIstruzioni", t.instructions);
    auto* cancel = new QPushButton(QStringLiteral("Annulla"), this);
    cancel->setObjectName(QStringLiteral("btnAnnulla"));
    auto* go = new QPushButton(QString::fromUtf8(t.buttonText), this);
    go->setObjectName(QString::fromLatin1(t.buttonName));
    // The go button is the default, so Enter starts the output.
    go->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);
    layout->addWidget(title);
    layout->addWidget(explanation);
    auto* middle = new QHBoxLayout;
    middle->setSpacing(16);
    middle->addWidget(printer, 0, Qt::AlignTop);
    middle->addWidget(instructions, 1);
    layout->addLayout(middle);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(go);
    layout->addLayout(buttons);

    connect(cancel, &QPushButton::clicked, this, &CardPrintWindow::btnAnnullaClick);
    connect(go, &QPushButton::clicked, this, &CardPrintWindow::produce);
}

void CardPrintWindow::produce()
{
    // Each name in the sheet is looked up among the card's controls by control_text::get; a name
    // with no control fills in empty text.
    row_sheet::fill(page_, sheet_, [this](const QString& name) { return control_text::get(card_, name); });
    // The print or preview dialog is parented to this window, which accepts once that call
    // returns.
    if (output_ == Output::Print) report_output::print(this, page_);
    else report_output::preview(this, page_);
    accept();
}

void CardPrintWindow::btnAnnullaClick() { reject(); }

void CardPrintWindow::setExplanation(const QString& lines)
{
    // Replaces the default explanation; the label always exists because the constructor creates
    // it.
    findChild<QLabel*>(QStringLiteral("lblSpiegazione"))->setText(lines);
}
