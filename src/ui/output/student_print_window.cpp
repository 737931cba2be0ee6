#include "student_print_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "archive/control_text.h"
#include "output/student_card_print.h"
#include "pictures.h"
#include "report_output.h"
#include "widgets/window_setup.h"

namespace {

QLabel* textLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

void centreOnOwner(QWidget* window, QWidget* owner)
{
    if (!owner || !owner->isVisible()) return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(owner->window()->frameGeometry().center());
    window->move(frame.topLeft());
}

}  // namespace

TfrmStampaAllievo::TfrmStampaAllievo(QWidget* card)
    : QDialog(card), card_(card), page_(student_card_print::makeTemplate())
{
    ensurePictures();
    setObjectName(QStringLiteral("TfrmStampaAllievo"));
    window_setup::makeFixedDialog(this, QStringLiteral(" Stampa scheda"), QSize(364, 287));
    centreOnOwner(this, card);

    auto* title = textLabel(this, QStringLiteral("lblTitolo"), QStringLiteral("Stampa scheda corrente"));
    title->setStyleSheet(QStringLiteral("font: bold 12pt 'DejaVu Sans'; color: #1d3c6e;"));
    auto* explanation = textLabel(this, QStringLiteral("lblSpiegazione"),
                                  QStringLiteral("Questa operazione provveder\u00e0 a\n"
                                                 "stampare la scheda corrente su carta\n"
                                                 "con i dati immessi dall'utente."));
    auto* printer = new QLabel(this);
    printer->setObjectName(QStringLiteral("imgStampante"));
    printer->setPixmap(QIcon(QStringLiteral(":/pictures/printer.svg")).pixmap(64, 64));
    auto* instructions = textLabel(this, QStringLiteral("lblIstruzioni"),
                                   QStringLiteral("Premere il pulsante Stampa per\n"
                                                  "dare avvio alla stampa oppure\n"
                                                  "premere Annulla per annullare\n"
                                                  "l'operazione."));
    auto* cancel = new QPushButton(QStringLiteral("Annulla"), this);
    cancel->setObjectName(QStringLiteral("btnAnnulla"));
    auto* print = new QPushButton(QStringLiteral("Stampa"), this);
    print->setObjectName(QStringLiteral("btnStampa"));
    print->setDefault(true);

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
    buttons->addWidget(print);
    layout->addLayout(buttons);

    connect(cancel, &QPushButton::clicked, this, &TfrmStampaAllievo::btnAnnullaClick);
    connect(print, &QPushButton::clicked, this, &TfrmStampaAllievo::btnStampaClick);
}

void TfrmStampaAllievo::btnStampaClick()
{
    student_card_print::fill(page_, [this](const QString& name) { return control_text::get(card_, name); });
    report_output::print(this, page_);
    accept();
}

void TfrmStampaAllievo::btnAnnullaClick() { reject(); }

void openStudentPrint(QWidget* card)
{
    TfrmStampaAllievo window(card);
    window.exec();
}
