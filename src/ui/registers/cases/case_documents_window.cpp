/*
 * Builds the case's document list dialog: numbered line edits in two columns, each loaded from the
 * card label with its number. Edits stay in the fields until Applica e chiudi copies every field
 * back to the card's labels; Annulla drops them. Print and preview build a new list template each
 * time from the card's current texts and the fields as typed, so they include edits not yet
 * applied. An event filter on each field makes Enter move focus to the next field, wrapping
 * around.
 */
#include "case_documents_window.h"

#include <algorithm>

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "archive/card_window.h"
#include "output/report_output.h"
#include "registers/cases/case_documents_print.h"
#include "registers/cases/case_layout.h"
#include "text/text_rules.h"
#include "widgets/window_setup.h"

namespace {

// The documents stand in two columns of 16, numbered down the first column and then the second.
constexpr int kRowsPerColumn = cases::kDocuments / 2;

}  // namespace

TfrmDettagli::TfrmDettagli(CardWindow* card) : QDialog(card), card_(card)
{
    setObjectName(QStringLiteral("TfrmDettagli"));
    window_setup::makeFixedDialog(this, QStringLiteral(" Documenti associati alla pratica"), QSize(956, 616));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 14);
    auto* instructions = new QLabel(
        QStringLiteral("Elencare i documenti associati alla pratica nei campi sottostanti. Le copie digitali degli "
                       "originali vanno invece archiviate nella cartella abbinata alla pratica."),
        this);
    instructions->setWordWrap(true);
    layout->addWidget(instructions);
    layout->addSpacing(6);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    // Grid column 2 is only a gap between the first column's number and field (grid columns 0 and
    // 1) and the second column's pair (3 and 4).
    grid->setColumnMinimumWidth(2, 24);
    for (int n = 1; n <= cases::kDocuments; ++n) {
        // With 16 rows per column, n = 17 gives row 0 and grid column 3, and n = 32 gives row 15
        // and grid column 3.
        const int row = (n - 1) % kRowsPerColumn;
        const int column = (n - 1) / kRowsPerColumn * 3;
        auto* number = new QLabel(QStringLiteral("%1.").arg(n), this);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* field = new QLineEdit(this);
        // The number is padded to two digits, so document 5 is named "txtDoc05".
        field->setObjectName(QStringLiteral("txtDoc%1").arg(n, 2, 10, QLatin1Char('0')));
        // The limit also applies to the setText below, which cuts a longer label to the capacity;
        // applying then writes back the shortened text.
        field->setMaxLength(cases::kDocumentCapacity);
        field->setText(text::trimmed(card->text(cases::documentLabel(n))));
        // The dialog filters each field's key presses itself so that eventFilter can take Enter.
        field->installEventFilter(this);
        grid->addWidget(number, row, column);
        grid->addWidget(field, row, column + 1);
        // fields_ keeps document order, so index n - 1 is document n for documents() and
        // btnChiudiClick.
        fields_.push_back(field);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    layout->addLayout(grid);
    layout->addStretch();

    auto* buttons = new QHBoxLayout;
    const auto addButton = [&](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        // With no auto-default button, Enter in a field never presses Stampa or Applica e chiudi.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    connect(addButton("btnStampa", "Stampa"), &QPushButton::clicked, this, &TfrmDettagli::btnStampaClick);
    connect(addButton("btnAnteprima", "Anteprima"), &QPushButton::clicked, this, &TfrmDettagli::btnAnteprimaClick);
    buttons->addStretch();
    connect(addButton("btnAnnulla", "Annulla"), &QPushButton::clicked, this, &QDialog::reject);
    connect(addButton("btnChiudi", "Applica e chiudi"), &QPushButton::clicked, this, &TfrmDettagli::btnChiudiClick);
    layout->addLayout(buttons);
    fields_.front()->setFocus();
}

void TfrmDettagli::open(CardWindow* card)
{
    // The window lives on the stack; exec blocks until it closes, and then the window is
    // destroyed.
    TfrmDettagli window(card);
    window.exec();
}

QStringList TfrmDettagli::documents() const
{
    QStringList out;
    for (const QLineEdit* field : fields_) out << text::trimmed(field->text());
    return out;
}

void TfrmDettagli::btnChiudiClick()
{
    // Every label is written, the empty ones too, so a cleared line is cleared on the card.
    const QStringList texts = documents();
    // texts has one entry per field in document order, so texts.at(n - 1) matches label n.
    for (int n = 1; n <= cases::kDocuments; ++n) card_->setText(cases::documentLabel(n), texts.at(n - 1));
    accept();
}

report::ReportTemplate TfrmDettagli::filledList() const
{
    report::ReportTemplate list = case_documents_print::documentListTemplate();
    // The card's texts are read when the list is filled, so the header shows the card as it is at
    // that moment, including unsaved edits.
    case_documents_print::fill(list, [this](const QString& name) { return card_->text(name); }, documents());
    return list;
}

void TfrmDettagli::btnStampaClick() { report_output::print(this, filledList()); }

void TfrmDettagli::btnAnteprimaClick() { report_output::preview(this, filledList()); }

bool TfrmDettagli::eventFilter(QObject* watched, QEvent* event)
{
    // Enter moves down the list, from the last document back to the first.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const auto at = std::find(fields_.begin(), fields_.end(), watched);
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && at != fields_.end()) {
            // Moving from the last field gives (size - 1 + 1) % size = 0, so focus returns to the
            // first field.
            const size_t next = (size_t(at - fields_.begin()) + 1) % fields_.size();
            fields_[next]->setFocus();
            return true;
        }
    }
    // Other keys and events on other objects go on to the default handling.
    return QDialog::eventFilter(watched, event);
}
