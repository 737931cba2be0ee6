/*
 * Opens the schedule's summaries as windows. openCardList reads one kind of card list from the
 * year archive, shows it in a ListWindow and waits in exec; choosing a line loads that card into
 * the card window. openGrid builds a grid's export member for the chosen date and opens the export
 * on that date's year archive.
 */
#include "schedule_lists_window.h"

#include "archive/archive.h"
#include "archive/card_window.h"
#include "output/export_window.h"
#include "platform/environment.h"
#include "registers/schedule/schedule_layout.h"
#include "search/list_page.h"
#include "search/list_window.h"

void openCardList(CardWindow* card, schedule::CardList which, const QString& archivePath)
{
    ListLines lines;
    try {
        Archive archive(archivePath, schedule::layout().size());
        schedule::appendListLines(archive, which, lines);
    } catch (const ArchiveError&) {
        // The lines read so far are listed.
    }
    const schedule::CardListInfo info = schedule::cardListInfo(which);
    ListWindow window(card, info.className, info.caption);
    ListPage* page = window.page();
    page->setPrintTitle(info.printTitle);
    page->setLines(std::move(lines));
    // The lambda captures the card pointer and a copy of the path, so a choice loads from the same
    // archive that was listed.
    page->setChooseAction([card, archivePath](int position) { loadCardAt(card, archivePath, position); });
    window.exec();
}

void openGrid(QWidget* owner, schedule::Grid which, const QDate& chosen)
{
    const exporting::Member member = schedule::gridMember(which, chosen);
    // The archive is named from the chosen date through gridArchiveName, not from the year open on
    // the card.
    openExport(owner, member, environment::pathInProgramFolder(schedule::gridArchiveName(chosen)));
}
