/*
 * Builds a summary dialog holding one ListPage edge to edge. It resets the page's find state each
 * time the dialog is shown and empties its list whenever the dialog closes. loadCardAt reads one
 * archive record into a card and serves as a choose action.
 */
#include "list_window.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "archive/archive.h"
#include "archive/card_window.h"
#include "list_page.h"
#include "widgets/window_setup.h"

ListWindow::ListWindow(QWidget* owner, const QString& className, const QString& caption, QSize clientSize)
    : QDialog(owner)
{
    setObjectName(className);
    window_setup::makeFixedDialog(this, caption, clientSize);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    page_ = new ListPage(this);
    stack->addWidget(page_);
    // ListPage only emits closeRequested; accepting here sends the close through done, which
    // empties the list.
    connect(page_, &ListPage::closeRequested, this, &QDialog::accept);
}

void ListWindow::showEvent(QShowEvent* event)
{
    page_->resetFind();
    page_->findBox()->setFocus();
    QDialog::showEvent(event);
}

void ListWindow::done(int result)
{
    page_->clearLines();
    QDialog::done(result);
}

void loadCardAt(CardWindow* card, const QString& archivePath, int position)
{
    Archive archive(archivePath, card->layout().size());
    card->loadRecord(archive.read(card->layout(), position), position);
}
