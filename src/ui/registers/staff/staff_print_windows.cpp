#include "staff_print_windows.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "archive/control_text.h"
#include "output/pictures.h"
#include "output/report_output.h"
#include "registers/staff/staff_card_print.h"
#include "widgets/window_setup.h"

namespace {

struct Texts {
    const char* className;
    const char* caption;
    const char* title;
    const char* explanation;
    const char* instructions;
    const char* picture;
    const char* buttonName;
    const char* buttonText;
};

const Texts kPrint{"TfrmStampaIstruttore", " Stampa scheda", "Stampa scheda corrente",
                   "Questa operazione provveder\u00e0 a\n"
                   "stampare la scheda corrente su carta\n"
                   "con i dati immessi dall'utente.",
                   "Premere il pulsante Stampa per\n"
                   "dare avvio alla stampa oppure\n"
                   "premere Annulla per annullare\n"
                   "l'operazione.",
                   ":/pictures/printer.svg", "btnStampa", "Stampa"};

const Texts kPreview{"TfrmAnteprimaIstruttore", " Anteprima di stampa", "Anteprima di stampa",
                     "Questa operazione consente di\n"
                     "visualizzare sullo schermo la\n"
                     "scheda corrente come apparir\u00e0\n"
                     "una volta stampata.",
                     "Premere Mostra anteprima per\n"
                     "vedere la pagina e avviare\n"
                     "la stampa su carta.",
                     ":/pictures/printer.svg", "btnAnteprima", "Mostra anteprima"};

QLabel* textLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

}  // namespace

StaffCardOutputWindow::StaffCardOutputWindow(QWidget* card, Output output)
    : QDialog(card), card_(card), output_(output), page_(staff_card_print::makeTemplate())
{
    ensurePictures();
    const Texts& t = output == Output::Print ? kPrint : kPreview;
    setObjectName(QString::fromLatin1(t.className));
    window_setup::makeFixedDialog(this, QString::fromUtf8(t.caption), QSize(364, 287));

    auto* title = textLabel(this, "lblTitolo", QString::fromUtf8(t.title));
    title->setStyleSheet(QStringLiteral("font: bold 12pt 'DejaVu Sans'; color: #1d3c6e;"));
    auto* explanation = textLabel(this, "lblSpiegazione", QString::fromUtf8(t.explanation));
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgStampante"));
    picture->setPixmap(QIcon(QString::fromLatin1(t.picture)).pixmap(64, 64));
    auto* instructions = textLabel(this, "lblIstruzioni", QString::fromUtf8(t.instructions));
    auto* cancel = new QPushButton(QStringLiteral("Annulla"), this);
    cancel->setObjectName(QStringLiteral("btnAnnulla"));
    auto* go = new QPushButton(QString::fromUtf8(t.buttonText), this);
    go->setObjectName(QString::fromLatin1(t.buttonName));
    go->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);
    layout->addWidget(title);
    layout->addWidget(explanation);
    auto* middle = new QHBoxLayout;
    middle->setSpacing(16);
    middle->addWidget(picture, 0, Qt::AlignTop);
    middle->addWidget(instructions, 1);
    layout->addLayout(middle);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(go);
    layout->addLayout(buttons);

    connect(cancel, &QPushButton::clicked, this, &StaffCardOutputWindow::btnAnnullaClick);
    connect(go, &QPushButton::clicked, this, &StaffCardOutputWindow::produce);
}

void StaffCardOutputWindow::produce()
{
    staff_card_print::fill(page_, [this](const QString& name) { return control_text::get(card_, name); });
    if (output_ == Output::Print) report_output::print(this, page_);
    else report_output::preview(this, page_);
    accept();
}

void StaffCardOutputWindow::btnAnnullaClick() { reject(); }

TfrmStampaIstruttore::TfrmStampaIstruttore(QWidget* card) : StaffCardOutputWindow(card, Output::Print) {}

TfrmAnteprimaIstruttore::TfrmAnteprimaIstruttore(QWidget* card) : StaffCardOutputWindow(card, Output::Preview) {}
