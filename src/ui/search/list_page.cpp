/*
 * Builds a list page: two lines of instructions, a find box with its button, the record list, a
 * hint, and a bottom row with the count line and the print and close buttons. An event filter
 * turns Enter in the find box into a move to the find button, and Enter on that button into a
 * find. A find starts from the selected row and carries lastFind_ from one press to the next. A
 * double click passes the line's position to the choose action, then asks to close.
 */
#include "list_page.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "output/list_print.h"
#include "platform/messages.h"
#include "search/list_find.h"

ListPage::ListPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("panContainer"));
    // column_ is kept so that addHeading and addFooter can insert into it later.
    auto* column = column_ = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(6);
    for (const QString& line :
         {QStringLiteral("Immettere una o pi\u00f9 parole consecutive presenti nella scheda in elenco da cercare e "
                         "premere il pulsante Trova."),
          QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo "
                         "clic su Trova.")}) {
        auto* label = new QLabel(line, this);
        label->setWordWrap(true);
        column->addWidget(label);
    }

    auto* findRow = new QHBoxLayout;
    findRow->setSpacing(8);
    txtTrova_ = new QLineEdit(this);
    txtTrova_->setObjectName(QStringLiteral("txtTrova"));
    txtTrova_->setMinimumHeight(26);
    txtTrova_->installEventFilter(this);
    btnTrova_ = new QPushButton(QStringLiteral("Trova"), this);
    btnTrova_->setObjectName(QStringLiteral("btnTrova"));
    btnTrova_->setMinimumWidth(96);
    findRow->addWidget(txtTrova_, 1);
    findRow->addWidget(btnTrova_);
    column->addLayout(findRow);

    list_ = new RecordListView(this);
    column->addWidget(list_, 1);

    hint_ = new QLabel(QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."), this);
    column->addWidget(hint_);

    auto* bottom = new QHBoxLayout;
    lblTrovate_ = new QLabel(this);
    lblTrovate_->setObjectName(QStringLiteral("lblTrovate"));
    lblTrovate_->setStyleSheet(QStringLiteral("font-weight: bold; color: #1d3c6e;"));
    bottom->addWidget(lblTrovate_, 1);
    buttons_ = new QWidget(this);
    auto* bar = new QHBoxLayout(buttons_);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(8);
    auto* btnStampa = new QPushButton(QStringLiteral("Stampa"), buttons_);
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    auto* btnChiudi = new QPushButton(QStringLiteral("Chiudi"), buttons_);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    for (QPushButton* b : {btnStampa, btnChiudi}) {
        b->setMinimumWidth(96);
        bar->addWidget(b);
    }
    bottom->addWidget(buttons_);
    column->addLayout(bottom);

    // The find button acts only when pressed: Enter in the find box just moves onto it.
    for (QPushButton* b : {btnTrova_, btnStampa, btnChiudi}) b->setAutoDefault(false);
    connect(btnTrova_, &QPushButton::clicked, this, &ListPage::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &ListPage::btnStampaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &ListPage::closeRequested);
    // The double-clicked row is selected first, because lstRecordsDblClick reads the selection,
    // not the index.
    connect(list_, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        list_->selectRow(index.row());
        lstRecordsDblClick();
    });
    // The find button is filtered too, so Enter on it finds even though its autoDefault is off.
    btnTrova_->installEventFilter(this);
}

bool ListPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (enter && watched == txtTrova_) {
            btnTrova_->setFocus();
            return true;
        }
        if (enter && watched == btnTrova_) {
            btnTrovaClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ListPage::setDoubleClickHintVisible(bool visible) { hint_->setVisible(visible); }

void ListPage::setHintText(const QString& text)
{
    // Setting a text also shows the hint, undoing an earlier setDoubleClickHintVisible(false).
    hint_->setText(text);
    hint_->show();
}

// Each heading goes to the top, so a later heading sits above an earlier one.
void ListPage::addHeading(QWidget* heading) { column_->insertWidget(0, heading); }

// The footer goes just above the row of the count line and the buttons, which is the last item.
void ListPage::addFooter(QWidget* footer) { column_->insertWidget(column_->count() - 1, footer); }

void ListPage::setLines(ListLines lines)
{
    // Sorting happens only here, as the lines arrive; with sorted_ off, as the renewals list sets
    // it, the given order is kept.
    if (sorted_) lines.sortByText();
    list_->linesModel()->setLines(std::move(lines));
}

void ListPage::clearLines() { list_->linesModel()->clear(); }

void ListPage::resetFind()
{
    lastFind_.clear();
    txtTrova_->clear();
}

void ListPage::setCountText(const QString& text) { lblTrovate_->setText(text); }

void ListPage::btnTrovaClick()
{
    // lastFind_ is passed so that pressing again can go on from the last search; resetFind clears
    // it together with the box.
    const list_find::Outcome outcome = list_find::find(lines(), list_->selectedRow(), txtTrova_->text(), lastFind_);
    if (outcome.emptyList) {
        messages::plain(this, list_find::kEmptyListMessage);
        return;
    }
    // The list is reselected only when the outcome moves the selection.
    if (outcome.selection != list_->selectedRow()) list_->selectRow(outcome.selection);
}

// Prints every line of the list, not only the matches, with printTitle_ and printTrailer_.
void ListPage::btnStampaClick() { printList(window(), printTitle_, lines().toStringList(), printTrailer_); }

void ListPage::lstRecordsDblClick()
{
    // Without a choose action, a double click does nothing, and the page does not close.
    if (!choose_) return;
    const int row = list_->selectedRow();
    // With no row selected nothing is chosen, but the page still asks to close.
    if (row >= 0) {
        try {
            choose_(lines().position(row));
        } catch (const std::exception&) {
            // A line that cannot be opened closes the window without a word, like any failure here.
        }
    }
    emit closeRequested();
}
