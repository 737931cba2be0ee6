/*
 * Describes the export of the case archive to an Excel file: the window class and caption, the
 * archive with its record layout, the output file and sheet names, and the columns in their order.
 * Each column pairs a heading and a width with the card field whose stored text fills it. The
 * description is built once and shared by every caller.
 */
#include "case_export.h"

#include "case_layout.h"

namespace cases {

using exporting::column;

const exporting::Member& exportMember()
{
    // Built on the first call and kept for the rest of the program's run. A function-local static
    // is initialised only once, even if several threads make the first call together.
    static const exporting::Member member = [] {
        exporting::Member m;
        m.windowClass = QStringLiteral("TfrmExpPratiche");
        m.caption = QStringLiteral(" Esporta archivio pratiche in Microsoft Excel");
        m.archiveName = kArchiveName;
        m.layout = &layout();
        m.fileName = QStringLiteral("Pratiche.xls");
        m.sheetName = QStringLiteral("Riepilogo Pratiche");
        // Twenty columns, one for each text field of the layout and in the same order. The urgency
        // flag, the 32 document labels and the attachment fields are not exported.
        m.columns = {
            column(QStringLiteral("Oggetto pratica"), 400, "txtOggetto"),
            column(QStringLiteral("Tipologia"), 250, "txtTipologia"),
            column(QStringLiteral("Protocollo n."), 200, "txtProtocollo"),
            column(QStringLiteral("Data apertura"), 200, "txtApertura"),
            column(QStringLiteral("Data chiusura"), 200, "txtChiusura"),
            column(QStringLiteral("Stato avanzamento"), 250, "txtStato"),
            column(QStringLiteral("Documenti principali"), 400, "txtDocumenti"),
            column(QStringLiteral("Uffici interessati"), 400, "txtUffici"),
            column(QStringLiteral("Consulente o curatore"), 250, "txtConsulente"),
            column(QStringLiteral("Cliente"), 250, "txtCliente"),
            column(QStringLiteral("Recapito preferenziale"), 250, "txtRecapito"),
            column(QStringLiteral("Via e numero civico"), 250, "txtIndirizzoRes"),
            column(QStringLiteral("Comune di residenza"), 250, "txtComuneRes"),
            column(QStringLiteral("Prov."), 120, "txtProvRes"),
            column(QStringLiteral("CAP"), 120, "txtCapRes"),
            column(QStringLiteral("Codice fiscale"), 250, "txtCodFisc"),
            column(QStringLiteral("Partita IVA"), 200, "txtPartitaIva"),
            column(QStringLiteral("Pagamenti saldati"), 400, "txtSaldati"),
            column(QStringLiteral("Pagamenti da effettuare"), 400, "txtSospesi"),
            column(QStringLiteral("Note"), 400, "txtNote"),
        };
        return m;
    }();
    return member;
}

}  // namespace cases
