/*
 * Sets up the search window of the cases archive. It names the archive file and layout to read,
 * the ten fields the user can type search words into, how each found record becomes one list line,
 * the title of the printed list and what the tag action does with a line. The object is built once
 * inside a static lambda and returned by reference on every call.
 */
#include "registers/cases/case_layout.h"
#include "search_members.h"

namespace searchmembers {

using namespace search;

const SearchMember& cases()
{
    // The static is set up on the first call, and m.layout then points at the layout's own static
    // instance, which lasts as long as this object.
    static const SearchMember member = [] {
        SearchMember m;
        m.className = QStringLiteral("TfrmTrovaPratica");
        m.title = QStringLiteral(" Trova pratiche in archivio");
        m.archiveName = ::cases::kArchiveName;
        m.layout = &::cases::layout();
        // Each filter pairs the label shown with the field it searches. txtRecapito appears in the
        // list line but has no filter.
        m.filters = {
            {QStringLiteral("Oggetto pratica:"), QStringLiteral("txtOggetto")},
            {QStringLiteral("Tipologia:"), QStringLiteral("txtTipologia")},
            {QStringLiteral("Protocollo n."), QStringLiteral("txtProtocollo")},
            {QStringLiteral("Data apertura (gg/mm/aaaa):"), QStringLiteral("txtApertura")},
            {QStringLiteral("Stato avanzamento:"), QStringLiteral("txtStato")},
            {QStringLiteral("Documenti principali:"), QStringLiteral("txtDocumenti")},
            {QStringLiteral("Cognome e nome Cliente:"), QStringLiteral("txtCliente")},
            {QStringLiteral("Codice fiscale Cliente:"), QStringLiteral("txtCodFisc")},
            {QStringLiteral("Consulente o curatore:"), QStringLiteral("txtConsulente")},
            {QStringLiteral("Note:"), QStringLiteral("txtNote")},
        };
        // The urgent cases list builds its lines the same way.
        m.line = {
            col(QStringLiteral("txtOggetto"), 42),
            lit(QStringLiteral("  Prot. ")),
            col(QStringLiteral("txtProtocollo"), 16),
            lit(QStringLiteral("  Data: ")),
            col(QStringLiteral("txtApertura"), 10),
            lit(QStringLiteral("  ")),
            col(QStringLiteral("txtCliente"), 28),
            lit(QStringLiteral("  Tel. ")),
            col(QStringLiteral("txtRecapito"), 14),
            lit(QStringLiteral("  ")),
            col(QStringLiteral("txtStato")),
        };
        // In the line above, the widths and literals add up to 137 characters before the case
        // status, which ends the line with no width.
        m.printTitle = QStringLiteral("Riepilogo Pratiche");
        m.tags = {TagAction::loadCard(QStringLiteral("pratica"))};
        return m;
    }();
    return member;
}

}  // namespace searchmembers
