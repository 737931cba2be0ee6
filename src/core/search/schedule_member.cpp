/*
 * Builds the schedule search table once, on the first call, and returns the same static object
 * each time. Like the protocol member it names no archive file: the path comes from the calling
 * card's lblFile. Every field that the filters and the line name belongs to ::schedule::layout().
 */
#include "registers/schedule/schedule_layout.h"
#include "search_members.h"

namespace searchmembers {

using namespace search;

const SearchMember& schedule()
{
    static const SearchMember member = [] {
        SearchMember m;
        m.className = QStringLiteral("TfrmTrovaScadenzario");
        m.title = QStringLiteral(" Trova scadenze attivit\u00e0 in archivio");
        // The year open on the schedule card.
        m.archiveLabel = QStringLiteral("lblFile");
        m.layout = &::schedule::layout();
        // lblData and lblOra are searched as stored text, so a typed "03/" matches wherever those
        // characters occur in the stored date.
        m.filters = {
            {QStringLiteral("Data scadenza (gg/mm/aaaa):"), QStringLiteral("lblData")},
            {QStringLiteral("Ora appuntamento (hh:mm):"), QStringLiteral("lblOra")},
            {QStringLiteral("Responsabile:"), QStringLiteral("txtResponsabile")},
            {QStringLiteral("Persona da incontrare:"), QStringLiteral("txtAllievo")},
            {QStringLiteral("Marca e modello veicolo:"), QStringLiteral("txtMarca")},
            {QStringLiteral("Targa:"), QStringLiteral("txtTarga")},
            {QStringLiteral("Tipologia attivit\u00e0:"), QStringLiteral("txtAttivita")},
            {QStringLiteral("Causale:"), QStringLiteral("txtCausale")},
            {QStringLiteral("Luogo:"), QStringLiteral("txtLuogo")},
            {QStringLiteral("Note:"), QStringLiteral("txtNote")},
        };
        // The lists of payments and appointments build their lines the same way.
        m.line = {
            lit(QStringLiteral("Data: ")),
            col(QStringLiteral("lblData"), 10),
            lit(QStringLiteral("  Ora: ")),
            col(QStringLiteral("lblOra"), 5),
            lit(QStringLiteral("  Resp. ")),
            col(QStringLiteral("txtResponsabile"), 26),
            lit(QStringLiteral("  Pers. ")),
            col(QStringLiteral("txtAllievo"), 26),
            lit(QStringLiteral("  Causale: ")),
            col(QStringLiteral("txtCausale"), 35),
            lit(QStringLiteral("  \u20ac ")),
            col(QStringLiteral("txtCosto")),
        };
        m.printTitle = QStringLiteral("Riepilogo scadenze attivit\u00e0");
        // The tag is "Scadenzario" with a capital S, while other members copy into the schedule
        // card under "scadenzario". Because tags are compared exactly, the two stay distinct.
        m.tags = {TagAction::loadCard(QStringLiteral("Scadenzario"))};
        return m;
    }();
    return member;
}

}  // namespace searchmembers
