/*
 * Builds the protocol's period summary window. A row with two date fields and a Trova button sits
 * above the grid inherited from ExportWindow, and Trova fills that grid with the rows of the
 * year's archive registered in the period. Each show the program asks for resets the fields, with
 * the start empty and the end set to today, so each opening begins a new search.
 * protocol::checkPeriod checks the dates before the archive is read. Any problem stops the search
 * with a message, and a missing or invalid date also puts the focus back on its field.
 */
#include "summary_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>

#include "archive/archive.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "registers/protocol/protocol_export.h"
#include "registers/protocol/protocol_summary.h"
#include "widgets/icons.h"

namespace {

// Both date fields share this hint through watchHint.
const QString kDateHint = QStringLiteral("Indica una data nel formato gg/mm/aaa.");

// Ten characters is the length of dd/mm/yyyy, for example 05/03/2024.
QLineEdit* dateField(QWidget* parent, const QString& name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaxLength(10);
    field->setFixedWidth(110);
    return field;
}

}  // namespace

// The archive path is stored here and read again on every Trova. The card widget is handed on to
// ExportWindow together with the protocol summary member.
TfrmRiepProtocollo::TfrmRiepProtocollo(QWidget* card, const QString& archivePath)
    : ExportWindow(protocol::summaryMember(), card, OwnRows{}), archivePath_(archivePath)
{
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(8);
    txtDataInizio_ = dateField(panel, QStringLiteral("txtDataInizio"));
    txtDataFine_ = dateField(panel, QStringLiteral("txtDataFine"));
    auto* cmdTrova = new QToolButton(panel);
    cmdTrova->setObjectName(QStringLiteral("cmdTrova"));
    cmdTrova->setText(QStringLiteral("Trova"));
    cmdTrova->setIcon(icons::themed(QStringLiteral("edit-find"), QColor("#6a1b9a"), QStringLiteral("T")));
    cmdTrova->setIconSize(QSize(24, 24));
    cmdTrova->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    cmdTrova->setAutoRaise(true);
    cmdTrova->setCursor(Qt::PointingHandCursor);
    row->addWidget(new QLabel(QStringLiteral("Protocollati dalla data:"), panel));
    row->addWidget(txtDataInizio_);
    row->addSpacing(6);
    row->addWidget(new QLabel(QStringLiteral("alla data:"), panel));
    row->addWidget(txtDataFine_);
    row->addSpacing(6);
    row->addWidget(cmdTrova);
    row->addStretch();
    addAboveGrid(panel);

    watchHint(txtDataInizio_, kDateHint);
    watchHint(txtDataFine_, kDateHint);
    watchHint(cmdTrova,
              QStringLiteral("Visualizza il riepilogo dei documenti protocollati nell'intervallo di tempo selezionato."));
    setStatus(QStringLiteral("Riepilogo documenti protocollati in un intervallo di tempo."));
    connect(cmdTrova, &QToolButton::clicked, this, &TfrmRiepProtocollo::cmdTrovaClick);
}

// Only a show the program asks for resets the fields. A spontaneous show, such as restoring from a
// minimised state, keeps what the user typed.
void TfrmRiepProtocollo::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        txtDataInizio_->clear();
        txtDataFine_->setText(environment::formatDate(environment::today()));
        txtDataInizio_->setFocus();
    }
    ExportWindow::showEvent(event);
}

void TfrmRiepProtocollo::cmdTrovaClick()
{
    using Check = protocol::PeriodCheck;
    // checkPeriod returns a problem kind with its message. When there is no problem, it also
    // returns the parsed start and end used below.
    const Check period = protocol::checkPeriod(txtDataInizio_->text(), txtDataFine_->text());
    switch (period.problem) {
    case Check::None:
        break;
    // A missing date is a warning, and the focus goes to the empty field so it can be typed at
    // once.
    case Check::StartMissing:
    case Check::EndMissing:
        messages::warning(this, period.message);
        (period.problem == Check::StartMissing ? txtDataInizio_ : txtDataFine_)->setFocus();
        return;
    // An unreadable date gets a plain message, and the focus goes to the field that holds it.
    case Check::StartInvalid:
    case Check::EndInvalid:
        messages::plain(this, period.message);
        (period.problem == Check::StartInvalid ? txtDataInizio_ : txtDataFine_)->setFocus();
        return;
    // Both dates are valid but the end comes before the start. No single field is at fault, so the
    // focus stays where it is.
    case Check::EndBeforeStart:
        messages::plain(this, period.message);
        return;
    }
    // setRows runs only after summaryRows has returned, so a failed read never fills the grid
    // partway.
    try {
        setRows(protocol::summaryRows(archivePath_, period.start, period.end));
    } catch (const ArchiveError&) {
        // The list stays as it was.
        messages::plain(this, kArchiveAccessMessage);
    }
}
