/*
 * Reads the vehicles marked available from the fleet archive and shows them in a sorted modal
 * list, where a double click loads the chosen line's card into the vehicle card.
 */
#include "available_window.h"

#include "archive/archive.h"
#include "archive/card_window.h"
#include "platform/environment.h"
#include "registers/fleet/available.h"
#include "registers/fleet/fleet_layout.h"
#include "search/list_page.h"
#include "search/list_window.h"

void openAvailable(CardWindow* card)
{
    const QString path = environment::pathInProgramFolder(fleet::kArchiveName);
    ListLines lines;
    try {
        Archive archive(path, fleet::layout().size());
        // The lines are appended one by one into `lines`, which is why a failure part way leaves
        // the earlier ones in place.
        fleet::appendAvailableLines(archive, lines);
    } catch (const ArchiveError&) {
        // The list shows what was read before the failure, without a message.
    }
    ListWindow window(card, QStringLiteral("TfrmDisponibili"), QStringLiteral(" ") + fleet::kAvailableTitle);
    ListPage* page = window.page();
    page->setSorted(true);
    page->setPrintTitle(fleet::kAvailableTitle);
    page->setLines(std::move(lines));
    // The path is captured by value, so the card is loaded from the same archive file the list
    // came from.
    page->setChooseAction([card, path](int position) { loadCardAt(card, path, position); });
    window.exec();
}
