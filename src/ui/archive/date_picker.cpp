/*
 * A modal calendar dialog that writes the chosen date, formatted by environment::formatDate, into
 * a date field of the card that opened it. The constructor keeps the caller's tag in a hidden
 * label. Importa looks that tag up in kTargets to pick the field, fills it through control_text
 * and accepts. Annulla only rejects.
 */
#include "date_picker.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "archive/control_text.h"
#include "platform/environment.h"
#include "widgets/window_setup.h"

namespace {

// The callers' tags and the card field each one fills, compared in this order.
struct DateTarget {
    const char* tag;
    const char* field;
};
// Each entry pairs a tag with the object name of the card field it fills; a new date field needs a
// pair here.
constexpr DateTarget kTargets[] = {{"datasca", "txtDataSca"}, {"datareg", "txtDataReg"}};

}  // namespace

TfrmCalendario::TfrmCalendario(QWidget* card, const QString& tag) : QDialog(card), card_(card)
{
    setObjectName(QStringLiteral("TfrmCalendario"));
    window_setup::makeFixedDialog(this, QStringLiteral(" Importazione data"), QSize(253, 294));

    auto* layout = new QVBoxLayout(this);
    // Narrow margins leave the calendar room for the names of all seven days.
    layout->setContentsMargins(4, 8, 4, 8);
    layout->addWidget(new QLabel(QStringLiteral("Importare una data:"), this));

    calAppuntamenti_ = new QCalendarWidget(this);
    calAppuntamenti_->setObjectName(QStringLiteral("calAppuntamenti"));
    calAppuntamenti_->setGridVisible(true);
    calAppuntamenti_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The calendar opens on the date environment::today gives.
    calAppuntamenti_->setSelectedDate(environment::today());
    layout->addWidget(calAppuntamenti_, 1);

    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(QStringLiteral("Annulla"), this);
    cancel->setObjectName(QStringLiteral("btnAnnulla"));
    auto* import = new QPushButton(QStringLiteral("Importa"), this);
    import->setObjectName(QStringLiteral("btnImportaData"));
    import->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(import);
    layout->addLayout(buttons);

    // The tag rides in a hidden label and is read back only when Importa is pressed.
    lblMemory_ = new QLabel(tag, this);
    lblMemory_->setObjectName(QStringLiteral("lblMemory"));
    lblMemory_->hide();

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(import, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    window_setup::centreOnOwner(this, card);
}

void TfrmCalendario::btnImportaDataClick()
{
    // The tag is compared as written, not trimmed; an unknown tag leaves the picker open.
    const QString tag = lblMemory_->text();
    for (const DateTarget& target : kTargets) {
        if (tag != QLatin1String(target.tag)) continue;
        // When the card has no child of that name, setTextOf gets null and changes nothing, yet
        // the picker still accepts.
        control_text::setTextOf(card_->findChild<QWidget*>(QLatin1String(target.field)),
                                environment::formatDate(calAppuntamenti_->selectedDate()));
        accept();
        return;
    }
}

void openDatePicker(QWidget* card, const QString& tag)
{
    // Created on the stack: exec blocks until the dialog closes, and it is destroyed on return.
    TfrmCalendario picker(card, tag);
    picker.exec();
}
