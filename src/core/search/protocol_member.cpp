/*
 * Defines the protocol search window as a table that is built once, on the first call, in a
 * function-local static and then returned by reference. The archive comes from the calling card's
 * lblFile, so archiveName stays empty. The filters, the result line and the single loadCard tag
 * all name fields of ::protocol::layout().
 */
#include "registers/protocol/protocol_layout.h"
#include "search_members.h"

namespace searchmembers {

using namespace search;

const SearchMember& protocol()
{
    static const SearchMember member = [] {
        SearchMember m;
        m.className = QStringLiteral("TfrmTrovaProtocollo");
        m.title = QStringLiteral(" Trova documenti protocollati");
        m.archiveLabel = QStringLiteral("lblFile");
        m.layout = &::protocol::layout();
        m.filters = {
            {QStringLiteral("N. protocollo:"), QStringLiteral("txtNumero")},
            {QStringLiteral("Tipologia posta (in entrata, in uscita, interna):"), QStringLiteral("panPosta")},
            {QStringLiteral("Data registrazione (gg/mm/aaaa):"), QStringLiteral("txtDataReg")},
            {QStringLiteral("Operatore:"), QStringLiteral("txtOperatore")},
            {QStringLiteral("Categoria:"), QStringLiteral("txtCategoria")},
            {QStringLiteral("Oggetto:"), QStringLiteral("txtOggetto")},
            {QStringLiteral("Mittente:"), QStringLiteral("txtMittente")},
            {QStringLiteral("Destinatario:"), QStringLiteral("txtDestinatario")},
            {QStringLiteral("Riferimenti:"), QStringLiteral("txtRiferimenti")},
            {QStringLiteral("Note:"), QStringLiteral("txtNote")},
        };
        // Widths 14, 10, 10, 35 and 24 pad or cut each column. The recipient comes last, with no
        // width, and is taken whole.
        m.line = {
            lit(QStringLiteral("Prot. n. ")),
            col(QStringLiteral("txtNumero"), 14),
            lit(QStringLiteral("  Data: ")),
            col(QStringLiteral("txtDataReg"), 10),
            lit(QStringLiteral("  Posta: ")),
            col(QStringLiteral("panPosta"), 10),
            lit(QStringLiteral("  ")),
            col(QStringLiteral("txtOggetto"), 35),
            lit(QStringLiteral("  Da: ")),
            col(QStringLiteral("txtMittente"), 24),
            lit(QStringLiteral("  A: ")),
            col(QStringLiteral("txtDestinatario")),
        };
        m.printTitle = QStringLiteral("Protocollo documenti");
        // Only the protocol card's own tag is known here, so a double click from any other caller
        // lists cards and only closes the window.
        m.tags = {TagAction::loadCard(QStringLiteral("protocollo"))};
        return m;
    }();
    return member;
}

}  // namespace searchmembers
