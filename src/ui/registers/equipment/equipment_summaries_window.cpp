/*
 * Opens the equipment summaries as modal list windows: the revisions due or overdue, and every
 * item with a value together with their total. Each opener reads its lines from the equipment
 * archive in the program folder. If the archive throws ArchiveError, the opener keeps its starting
 * values and still shows the window. It then builds a ListWindow and passes the lines to showList,
 * which sorts them, sets the print title and makes a double click load the chosen position's card
 * into the calling card.
 */
#include "equipment_summaries_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>

#include "archive/archive.h"
#include "archive/card_window.h"
#include "platform/environment.h"
#include "registers/equipment/equipment_layout.h"
#include "search/list_page.h"
#include "search/list_window.h"
#include "text/text_rules.h"

namespace {

// Shows the lines sorted, with the print title; a double click opens the line's card.
void showList(ListWindow& window, CardWindow* card, const QString& path, const QString& printTitle, ListLines lines)
{
    ListPage* page = window.page();
    page->setSorted(true);
    page->setPrintTitle(printTitle);
    page->setLines(std::move(lines));
    // The lambda captures the card pointer and the path by value. The double click therefore loads
    // from the same archive file the lines were read from.
    page->setChooseAction([card, path](int position) { loadCardAt(card, path, position); });
}

}  // namespace

void openRevisions(CardWindow* card, equipment::Revisions which)
{
    // The one flag picks both the window's class name and its title, so the two always match.
    const bool due = which == equipment::Revisions::Due;
    const QString path = environment::pathInProgramFolder(equipment::kArchiveName);
    ListLines lines;
    try {
        Archive archive(path, equipment::layout().size());
        // Today's date is passed in, so which revisions count as due or overdue is judged against
        // the day the window opens.
        lines = equipment::revisionLines(archive, which, environment::today());
    } catch (const ArchiveError&) {
        // The list stays empty; these summaries say nothing about the archive.
    }
    const QString title = due ? equipment::kDueTitle : equipment::kOverdueTitle;
    ListWindow window(card, due ? QStringLiteral("TfrmScadenze") : QStringLiteral("TfrmScadute"),
                      QStringLiteral(" ") + title);
    showList(window, card, path, title, std::move(lines));
    window.exec();
}

void openValueTotal(CardWindow* card)
{
    const QString path = environment::pathInProgramFolder(equipment::kArchiveName);
    // The list starts empty with "0,00" as the total, and both stay as they are if the archive
    // cannot be opened.
    equipment::ValueList list{{}, QStringLiteral("0,00")};
    try {
        Archive archive(path, equipment::layout().size());
        list = equipment::valueList(archive);
    } catch (const ArchiveError&) {
        // The list stays empty and the total, without the euro sign, says it could not be worked out.
    }
    ListWindow window(card, QStringLiteral("TfrmValoreTotale"), QStringLiteral(" ") + equipment::kTotalTitle,
                      QSize(862, 590));

    // The total row is parented to the window and appended to its layout below the list page. Qt
    // deletes it together with the window when exec returns and the window goes out of scope.
    auto* totalRow = new QWidget(&window);
    auto* row = new QHBoxLayout(totalRow);
    row->setContentsMargins(16, 0, 16, 12);
    auto* caption = new QLabel(QStringLiteral("VALORE TOTALE:"), totalRow);
    auto* lblTotale = new QLabel(list.total, totalRow);
    lblTotale->setObjectName(QStringLiteral("lblTotale"));
    for (QLabel* label : {caption, lblTotale}) label->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13pt; color: #1d3c6e;"));
    row->addWidget(caption);
    // Stretch factor 1 gives the total label the remaining width, so the caption stays at its
    // natural size on the left.
    row->addWidget(lblTotale, 1);
    window.layout()->addWidget(totalRow);

    // The printed title ends with the same trimmed text the label shows, so the paper and the
    // screen give the same total.
    showList(window, card, path, equipment::kTotalPrintTitle + text::trimmed(lblTotale->text()), std::move(list.lines));
    window.exec();
}
