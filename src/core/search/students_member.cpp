/*
 * Builds the student search table once, on the first call, and returns the same static object each
 * time. The filters, the line columns and the copy sources name fields of ::students::layout().
 * The copy targets instead name controls of the case card or the schedule card, and several differ
 * from the source names.
 */
#include "registers/students/student_layout.h"
#include "search_members.h"

namespace searchmembers {

using namespace search;

const SearchMember& students()
{
    static const SearchMember member = [] {
        SearchMember m;
        m.className = QStringLiteral("TfrmTrovaAllievi");
        m.title = QStringLiteral(" Trova allievi in archivio");
        m.archiveName = ::students::kArchiveName;
        m.layout = &::students::layout();
        // The filters are listed in the order that Enter moves through them, and each one searches
        // the field on its right.
        m.filters = {
            {QStringLiteral("Codice corso:"), QStringLiteral("txtCodiceCor")},
            {QStringLiteral("Tipologia corso:"), QStringLiteral("txtTipologiaCor")},
            {QStringLiteral("Numero iscrizione allievo:"), QStringLiteral("txtNumIsc")},
            {QStringLiteral("Responsabile didattico:"), QStringLiteral("txtResponsabile")},
            {QStringLiteral("Cognome e nome allievo:"), QStringLiteral("txtAllievo")},
            {QStringLiteral("Codice fiscale:"), QStringLiteral("txtCodFiscPro")},
            {QStringLiteral("Esito esame di teoria:"), QStringLiteral("txtEsitoTeo")},
            {QStringLiteral("Esito esame di guida:"), QStringLiteral("txtEsitoGuida")},
            {QStringLiteral("Categoria patente:"), QStringLiteral("txtCatPat")},
            {QStringLiteral("Note:"), QStringLiteral("txtNote")},
        };
        // Widths 28, 14, 10, 14, 18 and 14 line up the columns. The licence category comes last,
        // with no width, and is taken whole.
        m.line = {
            col(QStringLiteral("txtAllievo"), 28),
            lit(QStringLiteral("  Isc. n. ")),
            col(QStringLiteral("txtNumIsc"), 14),
            lit(QStringLiteral("  Data: ")),
            col(QStringLiteral("txtDataIsc"), 10),
            lit(QStringLiteral("  Tel. ")),
            col(QStringLiteral("txtPreferenziale"), 14),
            lit(QStringLiteral("  Corso: ")),
            col(QStringLiteral("txtCodiceCor"), 18),
            lit(QStringLiteral("  Pat. n. ")),
            col(QStringLiteral("txtNumPat"), 14),
            lit(QStringLiteral("  Cat. ")),
            col(QStringLiteral("txtCatPat")),
        };
        m.printTitle = QStringLiteral("Riepilogo allievi registrati");
        // For pratica, seven fields are copied, each from a single source and each replacing its
        // target, under other names: txtViaPro fills txtIndirizzoRes, for example. For
        // scadenzario, three fields are copied under the same names they have here.
        m.tags = {
            TagAction::loadCard(QStringLiteral("allievi")),
            TagAction::copy(QStringLiteral("pratica"),
                            {
                                {QStringLiteral("txtCliente"), {QStringLiteral("txtAllievo")}},
                                {QStringLiteral("txtRecapito"), {QStringLiteral("txtPreferenziale")}},
                                {QStringLiteral("txtIndirizzoRes"), {QStringLiteral("txtViaPro")}},
                                {QStringLiteral("txtComuneRes"), {QStringLiteral("txtComuneResPro")}},
                                {QStringLiteral("txtProvRes"), {QStringLiteral("txtProvResPro")}},
                                {QStringLiteral("txtCapRes"), {QStringLiteral("txtCapResPro")}},
                                {QStringLiteral("txtCodFisc"), {QStringLiteral("txtCodFiscPro")}},
                            }),
            TagAction::copy(QStringLiteral("scadenzario"),
                            {
                                {QStringLiteral("txtAllievo"), {QStringLiteral("txtAllievo")}},
                                {QStringLiteral("txtCodFiscPro"), {QStringLiteral("txtCodFiscPro")}},
                                {QStringLiteral("txtPreferenziale"), {QStringLiteral("txtPreferenziale")}},
                            }),
        };
        return m;
    }();
    return member;
}

}  // namespace searchmembers
