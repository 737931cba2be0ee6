#pragma once

#include <QString>
#include <array>

#include "output/row_sheet.h"

// The protocol card printed on paper: one A4 portrait page of 16 label/value rows under a title,
// and a footer with the date and time of printing (a row sheet). The format and the page count
// share one row. The kind of mail, the digital copy and the attachments are not printed.
namespace protocol_card_print {

using Row = row_sheet::Row;

inline constexpr std::array<Row, 16> kRows = {{
    {"Protocollo n.", "txtNumero", "txtNumero"},
    {"Data registrazione:", "txtDataReg", "txtDataReg"},
    {"Ufficio:", "txtUfficio", "txtUfficio"},
    {"Operatore:", "txtOperatore", "txtOperatore"},
    {"Categoria:", "txtCategoria", "txtCategoria"},
    {"Collocazione cartaceo:", "txtCollocazione", "txtCollocazione"},
    {"Oggetto:", "txtOggetto", "txtOggetto"},
    {"Data spedizione:", "txtDataSpe", "txtDataSpe"},
    {"Data ricezione:", "txtDataRic", "txtDataRic"},
    {"Formato:", "txtFormato", "txtFormato", "txtPagine", "  -  N. pagine: "},
    {"Riferimenti:", "txtRiferimenti", "txtRiferimenti"},
    {"Mittente:", "txtMittente", "txtMittente"},
    {"Recapito mittente:", "txtRecapitoMit", "txtRecapitoMit"},
    {"Destinatario:", "txtDestinatario", "txtDestinatario"},
    {"Recapito destinatario:", "txtRecapitoDes", "txtRecapitoDes"},
    {"Note:", "txtNote", "txtNote"},
}};

inline const QString kTitle = QStringLiteral("SCHEDA PROTOCOLLO DOCUMENTO");

// The page: made, filled and its values read with the functions of row_sheet.
inline const row_sheet::Sheet kSheet{.reportName = QStringLiteral("Scheda Protocollo"),
                                     .title = kTitle,
                                     .rows = kRows,
                                     .labelWidthMm = 37.8,
                                     .footerTopMm = 88};

}  // namespace protocol_card_print
