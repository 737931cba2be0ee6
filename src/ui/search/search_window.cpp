/*
 * Builds a search dialog with two pages in one column: a filter page with one captioned field per
 * member filter, and the shared ListPage for results, hidden until a search succeeds. Cerca
 * gathers the typed texts, runs the search on the archive and swaps the pages. A double click on a
 * result reads that record again and, by the tag held in hidden lblMemory, either loads it into
 * the owning card or copies fields into the owner. Owner texts go through CardWindow when the
 * owner is one, otherwise through control_text by control name.
 */
#include "search_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "archive/archive.h"
#include "archive/card_window.h"
#include "archive/control_text.h"
#include "list_page.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "search/record_search.h"
#include "text/text_rules.h"
#include "widgets/focus_frame.h"
#include "widgets/line_edits.h"
#include "widgets/window_setup.h"

namespace {

const QSize kClientSize(862, 560);

bool isEnterKey(QEvent* event)
{
    // Only key presses count; the matching release falls through to normal handling.
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

QString ownerText(QWidget* owner, const QString& name)
{
    // qobject_cast yields null for an owner that is not a CardWindow, which is then reached by
    // control name.
    if (auto* card = qobject_cast<CardWindow*>(owner)) return card->text(name);
    return control_text::get(owner, name);
}

void setOwnerText(QWidget* owner, const QString& name, const QString& value)
{
    if (auto* card = qobject_cast<CardWindow*>(owner)) card->setText(name, value);
    else control_text::set(owner, name, value);
}

QLabel* hiddenLabel(QWidget* parent, const QString& name, const QString& text = QString())
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->hide();
    return label;
}

}  // namespace

SearchWindow::SearchWindow(QWidget* owner, const search::SearchMember& member, const QString& tag)
    : QDialog(owner), member_(member), owner_(owner)
{
    setObjectName(member.className);
    window_setup::makeFixedDialog(this, member.title, kClientSize);
    setStyleSheet(QStringLiteral(
        "QLineEdit { background: white; border: 1px solid #9aa9bd; border-radius: 2px; padding: 2px 4px; }"
        "QPushButton { padding: 4px 14px; }"));

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    panAvvio_ = buildFilterPage();
    stack->addWidget(panAvvio_);
    results_ = new ListPage(this);
    results_->setPrintTitle(member.printTitle);
    // The lambda captures this; the page is a child of this dialog, so it cannot outlive the
    // capture.
    results_->setChooseAction([this](int position) { act(position); });
    results_->hide();
    stack->addWidget(results_);
    connect(results_, &ListPage::closeRequested, this, &QDialog::accept);

    // The caller's tag is kept as the text of a hidden label; act reads it back to pick the
    // action.
    lblMemory_ = hiddenLabel(this, QStringLiteral("lblMemory"), tag);
}

QWidget* SearchWindow::buildFilterPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("panAvvio"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(24, 16, 24, 16);
    column->setSpacing(4);
    for (const QString& line :
         {QStringLiteral("Immettere nei campi prescelti una o pi\u00f9 parole consecutive presenti nelle schede da "
                         "trovare e premere il pulsante Cerca."),
          QStringLiteral("Lasciare in bianco tutti gli altri campi."),
          QStringLiteral("Per ogni ricerca \u00e8 possibile utilizzare uno o pi\u00f9 campi contemporaneamente.")}) {
        auto* label = new QLabel(line, page);
        label->setWordWrap(true);
        column->addWidget(label);
    }
    column->addSpacing(10);

    // Each field keeps 4 units free on every side for its focus frame.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(10);
    grid->setContentsMargins(6, 4, 6, 4);
    for (int i = 0; i < int(member_.filters.size()); ++i) {
        auto* caption = new QLabel(member_.filters[size_t(i)].label, page);
        auto* field = new QLineEdit(page);
        // Names run txtFiltro01, txtFiltro02, and so on: the index plus one, zero-padded to two
        // digits.
        field->setObjectName(QStringLiteral("txtFiltro%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        field->setAccessibleName(member_.filters[size_t(i)].label);
        line_edits::dropControlCharacters(field);
        field->setMinimumHeight(24);
        caption->setBuddy(field);
        field->installEventFilter(this);
        // The frame's filter is installed after the dialog's, so it sees each event first; it
        // always returns false, so Enter still reaches this dialog.
        FocusFrame::attach(field);
        grid->addWidget(caption, i, 0);
        grid->addWidget(field, i, 1);
        filters_.push_back(field);
    }
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
    column->addStretch();

    auto* bottom = new QHBoxLayout;
    lblAttendere_ = new QLabel(QStringLiteral("Ricerca schede in corso. Attendere..."), page);
    lblAttendere_->setObjectName(QStringLiteral("lblAttendere"));
    lblAttendere_->setStyleSheet(QStringLiteral("font-weight: bold; color: #b71c1c;"));
    lblAttendere_->hide();
    bottom->addWidget(lblAttendere_);
    bottom->addStretch(1);
    auto* btnAnnulla = new QPushButton(QStringLiteral("Chiudi"), page);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    auto* btnCerca = new QPushButton(QStringLiteral("Cerca"), page);
    btnCerca->setObjectName(QStringLiteral("btnCerca"));
    for (QPushButton* b : {btnAnnulla, btnCerca}) {
        b->setMinimumWidth(96);
        // Auto-default off keeps either button from becoming the dialog's default when it takes
        // the focus.
        b->setAutoDefault(false);
        bottom->addWidget(b);
    }
    column->addLayout(bottom);
    lblConta_ = hiddenLabel(page, QStringLiteral("lblConta"));

    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    // The wait message shows while the button is held down; the search runs on release.
    connect(btnCerca, &QPushButton::pressed, this, [this] {
        lblAttendere_->show();
        // repaint draws the label at once instead of waiting for a queued update.
        lblAttendere_->repaint();
    });
    connect(btnCerca, &QPushButton::clicked, this, &SearchWindow::btnCercaClick);
    return page;
}

bool SearchWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Enter moves through the filter fields in their order, from the last back to the first.
    if (isEnterKey(event)) {
        for (size_t i = 0; i < filters_.size(); ++i) {
            if (filters_[i] == watched) {
                // With a single field the index wraps to itself, so Enter is consumed and the
                // focus stays.
                filters_[(i + 1) % filters_.size()]->setFocus();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SearchWindow::showEvent(QShowEvent* event)
{
    results_->resetFind();
    // The first filter gets the focus only while the filter page is shown; an empty filter list
    // skips it.
    if (!filters_.empty() && panAvvio_->isVisible()) filters_.front()->setFocus();
    QDialog::showEvent(event);
}

void SearchWindow::done(int result)
{
    // Every close route (Chiudi, the result page's close, Escape) empties the results and hides
    // the wait message.
    results_->clearLines();
    lblAttendere_->hide();
    QDialog::done(result);
}

QString SearchWindow::archivePath() const
{
    // A member with a fixed archive name reads that file in the program folder; otherwise the path
    // is the trimmed text of the owner's control named by archiveLabel.
    if (!member_.archiveName.isEmpty()) return environment::pathInProgramFolder(member_.archiveName);
    return text::trimmed(ownerText(owner_, member_.archiveLabel));
}

void SearchWindow::btnCercaClick()
{
    QStringList typed;
    for (QLineEdit* field : filters_) typed << field->text();
    const search::FilterSet filled(member_, typed);
    // The filled-filter count goes into hidden lblConta before the search, even when the search
    // then fails.
    lblConta_->setText(QString::number(filled.filledCount()));

    ListLines lines;
    try {
        lines = search::run(archivePath(), member_, typed);
    } catch (const ArchiveError&) {
        // On an archive error the filter page stays, so the user can change the filters and search
        // again.
        lblAttendere_->hide();
        messages::plain(this, kArchiveAccessMessage);
        return;
    }
    // The count is taken before lines is moved into the page.
    const int found = lines.count();
    results_->setLines(std::move(lines));
    results_->setCountText(QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(found));
    panAvvio_->hide();
    results_->show();
    // Showing a child page does not run the dialog's showEvent, so the find state is reset here.
    results_->resetFind();
    results_->findBox()->setFocus();
}

void SearchWindow::act(int position)
{
    const search::TagAction* action = member_.actionFor(lblMemory_->text());
    if (!action) return;  // a caller this window does not know: the double click only closes it
    Archive archive(archivePath(), member_.layout->size());
    const Record record = archive.read(*member_.layout, position);
    if (action->loadsCard) {
        if (auto* card = qobject_cast<CardWindow*>(owner_)) card->loadRecord(record, position);
        return;
    }
    for (const search::FieldCopy& copy : action->copies)
        setOwnerText(owner_, copy.target, search::copiedValue(copy, record, ownerText(owner_, copy.target)));
}

void openSearch(QWidget* owner, const search::SearchMember& member, const QString& tag)
{
    // The window lives on the stack; exec blocks until it closes, and closing empties its list
    // before the window is destroyed.
    SearchWindow window(owner, member, tag);
    window.exec();
}
