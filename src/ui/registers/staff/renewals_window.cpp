/*
 * Reads the staff archive for the lines of contracts due by today, then shows them unsorted in a
 * modal list window whose double click loads the chosen record into the calling card; if the
 * archive cannot be read, a plain message ends the call and no window opens.
 */
#include "renewals_window.h"

#include "archive/archive.h"
#include "archive/card_window.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "registers/staff/renewals.h"
#include "registers/staff/staff_layout.h"
#include "search/list_page.h"
#include "search/list_window.h"

void openRenewals(CardWindow* card)
{
    const QString path = environment::pathInProgramFolder(staff::kArchiveName);
    ListLines lines;
    try {
        Archive archive(path, staff::layout().size());
        lines = staff::renewalLines(archive, environment::today());
    } catch (const ArchiveError&) {
        // A list window reports the archive failure in a plain message, not a card's error box.
        messages::plain(card, kArchiveAccessMessage);
        return;
    }
    ListWindow window(card, QStringLiteral("TfrmDaRinnovare"), QStringLiteral(" ") + staff::kRenewalsTitle);
    ListPage* page = window.page();
    // Sorting is off, so the lines keep the order renewalLines gave them.
    page->setSorted(false);
    page->setPrintTitle(staff::kRenewalsTitle);
    page->setLines(std::move(lines));
    page->setChooseAction([card, path](int position) { loadCardAt(card, path, position); });
    window.exec();
}
