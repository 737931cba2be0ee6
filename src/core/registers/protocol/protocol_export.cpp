/*
 * Builds the two export descriptions of the protocol archive, the full export and the period
 * summary. Both come from one helper, so they share the layout, the file name and the column list,
 * and differ only in window class, caption and sheet name. Each is built once, on its first
 * request, and is returned by reference.
 */
#include "protocol_export.h"

#include "protocol_layout.h"

namespace protocol {
namespace {

using exporting::column;

// The protocol's columns: every field of the card but the digital copy and the attachments.
std::vector<exporting::Column> columns()
{
    // This list, not the card's field order, sets the exported order: the notes come before the
    // sender and the recipient. Each entry pairs a heading with a layout field name.
    return {
        column(QStringLiteral("N. protocollo"), 200, "txtNumero"),
        column(QStringLiteral("Tipologia posta"), 250, "panPosta"),
        column(QStringLiteral("Data registrazione"), 200, "txtDataReg"),
        column(QStringLiteral("Ufficio"), 250, "txtUfficio"),
        column(QStringLiteral("Operatore"), 250, "txtOperatore"),
        column(QStringLiteral("Categoria"), 250, "txtCategoria"),
        column(QStringLiteral("Collocazione documento cartaceo"), 300, "txtCollocazione"),
        column(QStringLiteral("Oggetto"), 300, "txtOggetto"),
        column(QStringLiteral("Data spedizione"), 200, "txtDataSpe"),
        column(QStringLiteral("Data ricezione"), 200, "txtDataRic"),
        column(QStringLiteral("Formato"), 250, "txtFormato"),
        column(QStringLiteral("N. pagine"), 200, "txtPagine"),
        column(QStringLiteral("Riferimenti"), 300, "txtRiferimenti"),
        column(QStringLiteral("Note"), 300, "txtNote"),
        column(QStringLiteral("Mittente"), 250, "txtMittente"),
        column(QStringLiteral("Recapito mittente"), 250, "txtRecapitoMit"),
        column(QStringLiteral("Destinatario"), 250, "txtDestinatario"),
        column(QStringLiteral("Recapito destinatario"), 250, "txtRecapitoDes"),
    };
}

// Shared by both members, so the summary rows built with summaryMember() have the same columns as
// the archive export.
exporting::Member member(const QString& windowClass, const QString& caption, const QString& sheetName)
{
    exporting::Member m;
    m.windowClass = windowClass;
    m.caption = caption;
    // Points at the static from layout(), so the pointer stays valid for the program's life.
    m.layout = &layout();
    m.fileName = QStringLiteral("Protocollo.xls");
    m.sheetName = sheetName;
    m.columns = columns();
    return m;
}

}  // namespace

const exporting::Member& exportMember()
{
    // The caption's leading space is kept exactly as given.
    static const exporting::Member m = member(QStringLiteral("TfrmExpProtocollo"),
                                              QStringLiteral(" Esporta protocollo posta in Microsoft Excel"),
                                              QStringLiteral("Protocollo Posta"));
    return m;
}

const exporting::Member& summaryMember()
{
    // Same file name as the export; only the window class, caption and sheet name differ.
    static const exporting::Member m = member(QStringLiteral("TfrmRiepProtocollo"),
                                              QStringLiteral(" Riepilogo protocollo per intervallo di tempo"),
                                              QStringLiteral("Protocollo Documenti"));
    return m;
}

}  // namespace protocol
