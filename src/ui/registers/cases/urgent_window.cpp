/*
 * Builds the urgent-case summary. It reads the case archive in the program folder into one line
 * per urgent case. It then shows those lines sorted in a modal list, where a double click loads
 * that case's card.
 */
#include "urgent_window.h"

#include "archive/archive.h"
#include "archive/card_window.h"
#include "platform/environment.h"
#include "registers/cases/case_layout.h"
#include "registers/cases/urgent.h"
#include "search/list_page.h"
#include "search/list_window.h"

void openUrgent(CardWindow* card)
{
    const QString path = environment::pathInProgramFolder(cases::kArchiveName);
    ListLines lines;
    try {
        Archive archive(path, cases::layout().size());
        cases::appendUrgentLines(archive, lines);
    } catch (const ArchiveError&) {
        // The list shows what was read before the failure, without a message.
    }
    ListWindow window(card, QStringLiteral("TfrmUrgenti"), cases::kUrgentCaption);
    ListPage* page = window.page();
    page->setSorted(true);
    page->setPrintTitle(cases::kUrgentPrintTitle);
    page->setLines(std::move(lines));
    // The path is captured by value, so the action reads the same archive file the list was built
    // from.
    page->setChooseAction([card, path](int position) { loadCardAt(card, path, position); });
    window.exec();
}
