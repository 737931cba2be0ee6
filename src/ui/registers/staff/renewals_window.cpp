#include "renewals_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "archive/archive.h"
#include "archive/card_window.h"
#include "output/list_print.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "registers/staff/renewals.h"
#include "registers/staff/staff_layout.h"
#include "text/text_rules.h"
#include "widgets/window_setup.h"

TfrmDaRinnovare::TfrmDaRinnovare(CardWindow* card) : QDialog(card), card_(card)
{
    setObjectName(QStringLiteral("TfrmDaRinnovare"));
    window_setup::makeFixedDialog(this, QStringLiteral(" ") + staff::kRenewalsTitle, QSize(862, 560));

    txtTrova_ = new QLineEdit(this);
    txtTrova_->setObjectName(QStringLiteral("txtTrova"));
    auto* trova = new QPushButton(QStringLiteral("Trova"), this);
    trova->setObjectName(QStringLiteral("btnTrova"));
    lstRecords_ = new QListWidget(this);
    lstRecords_->setObjectName(QStringLiteral("lstRecords"));
    QFont mono(QStringLiteral("Courier New"), 12);
    mono.setStyleHint(QFont::TypeWriter);
    lstRecords_->setFont(mono);
    lstRecords_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords_->setUniformItemSizes(true);
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi->setObjectName(QStringLiteral("btnChiudi"));
    auto* stampa = new QPushButton(QStringLiteral("Stampa"), this);
    stampa->setObjectName(QStringLiteral("btnStampa"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Immettere una o pi\u00f9 parole consecutive presenti nella scheda in "
                                                "elenco da cercare e premere il pulsante Trova."), this));
    auto* find = new QHBoxLayout;
    find->addWidget(txtTrova_, 1);
    find->addWidget(trova);
    layout->addLayout(find);
    layout->addWidget(lstRecords_, 1);
    layout->addWidget(
        new QLabel(QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."), this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(chiudi);
    buttons->addWidget(stampa);
    layout->addLayout(buttons);

    connect(trova, &QPushButton::clicked, this, &TfrmDaRinnovare::btnTrovaClick);
    connect(stampa, &QPushButton::clicked, this, &TfrmDaRinnovare::btnStampaClick);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);
    connect(lstRecords_, &QListWidget::itemDoubleClicked, this, &TfrmDaRinnovare::lstRecordsDblClick);
}

QStringList TfrmDaRinnovare::lines() const
{
    QStringList out;
    for (int i = 0; i < lstRecords_->count(); ++i) out << lstRecords_->item(i)->text();
    return out;
}

void TfrmDaRinnovare::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fill();
}

void TfrmDaRinnovare::fill()
{
    lastFind_.clear();
    txtTrova_->clear();
    lstRecords_->clear();
    try {
        Archive archive = Archive::inProgramFolder(staff::kArchiveName, staff::layout().size());
        lstRecords_->addItems(staff::renewalLines(archive, environment::today()));
    } catch (const ArchiveError&) {
    }
    txtTrova_->setFocus();
}

void TfrmDaRinnovare::btnTrovaClick()
{
    if (lstRecords_->count() == 0) {
        messages::plain(this, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        return;
    }
    if (lstRecords_->currentRow() < 0) lstRecords_->setCurrentRow(0);
    const QString s = text::lowerAscii(txtTrova_->text());
    const int n = lstRecords_->count();
    auto matches = [&](int row) { return !s.isEmpty() && text::lowerAscii(lstRecords_->item(row)->text()).contains(s); };
    int start = lstRecords_->currentRow();
    int found = -1;
    if (s != lastFind_) {
        start = 0;
        if (matches(0)) found = 0;
    }
    for (int step = 1; found < 0 && step <= n; ++step) {
        const int row = (start + step) % n;
        if (matches(row)) found = row;
    }
    if (found >= 0) lstRecords_->setCurrentRow(found);
    lastFind_ = s;
}

void TfrmDaRinnovare::btnStampaClick() { printList(this, staff::kRenewalsTitle, lines()); }

void TfrmDaRinnovare::lstRecordsDblClick()
{
    if (QListWidgetItem* item = lstRecords_->currentItem()) {
        try {
            Archive archive = Archive::inProgramFolder(staff::kArchiveName, staff::layout().size());
            for (const int position : staff::positionsOfRenewalLine(archive, item->text()))
                card_->loadRecord(archive.read(staff::layout(), position), position);
        } catch (const ArchiveError&) {
        }
    }
    accept();
}
