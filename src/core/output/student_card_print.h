#pragma once

#include <QString>
#include <array>

#include "row_sheet.h"

// The student card printed on paper: one A4 page of 35 label/value rows under a title, and a
// footer with the date and time of printing (a row sheet). The value boxes carry the names of the
// card controls that fill them.
namespace student_card_print {

using Row = row_sheet::Row;

// Every value box is named after the card control that fills it.
inline constexpr std::array<Row, 35> kRows = {{
    {"Codice corso:", "txtCodiceCor", "txtCodiceCor"},
    {"Tipologia corso:", "txtTipologiaCor", "txtTipologiaCor"},
    {"N. iscrizione allievo:", "txtNumIsc", "txtNumIsc"},
    {"Data iscrizione:", "txtDataIsc", "txtDataIsc"},
    {"Estremi foglio rosa:", "txtFoglio", "txtFoglio"},
    {"Responsabile didattico:", "txtResponsabile", "txtResponsabile"},
    {"Data inizio corso:", "txtDataInizio", "txtDataInizio"},
    {"Data termine corso:", "txtDataTermine", "txtDataTermine"},
    {"Cognome e nome allievo:", "txtAllievo", "txtAllievo"},
    {"Data di nascita:", "txtDataNascPro", "txtDataNascPro"},
    {"Luogo di nascita:", "txtLuogoNascPro", "txtLuogoNascPro", "txtProvNascPro"},
    {"Codice fiscale:", "txtCodFiscPro", "txtCodFiscPro"},
    {"Comune di residenza:", "txtComuneResPro", "txtComuneResPro", "txtProvResPro"},
    {"CAP:", "txtCapResPro", "txtCapResPro"},
    {"Via e numero civico:", "txtViaPro", "txtViaPro"},
    {"Tipo documento:", "txtTipoDocPro", "txtTipoDocPro"},
    {"Numero documento:", "txtNumDocPro", "txtNumDocPro"},
    {"Ente di rilascio:", "txtEnteRilPro", "txtEnteRilPro"},
    {"Data di rilascio:", "txtDataRilPro", "txtDataRilPro"},
    {"Data di scadenza:", "txtDataScaPro", "txtDataScaPro"},
    {"Tel. casa:", "txtTelCasa", "txtTelCasa"},
    {"Tel. ufficio:", "txtTelUff", "txtTelUff"},
    {"Tel. cellulare:", "txtTelCel", "txtTelCel"},
    {"Tel. preferenziale:", "txtPreferenziale", "txtPreferenziale"},
    {"Indirizzo e-mail:", "txtEmail", "txtEmail"},
    {"Categoria patente:", "txtCatPat", "txtCatPat"},
    {"Numero patente:", "txtNumPat", "txtNumPat"},
    {"Data di rilascio:", "txtRilPat", "txtRilPat"},
    {"Data di scadenza:", "txtScaPat", "txtScaPat"},
    {"Altre patenti possedute:", "txtPatenti", "txtPatenti"},
    {"Data esame di teoria:", "txtDataTeo", "txtDataTeo"},
    {"Esito esame di teoria:", "txtEsitoTeo", "txtEsitoTeo"},
    {"Data esame di guida:", "txtDataGuida", "txtDataGuida"},
    {"Esito esame di guida:", "txtEsitoGuida", "txtEsitoGuida"},
    {"Note:", "txtNote", "txtNote"},
}};

inline const QString kTitle = QStringLiteral("SCHEDA ANAGRAFICA ALLIEVO");

// The name of the label box of a row: "tit" followed by the value box's name without "txt".
using row_sheet::labelName;

// The page: made, filled and its values read with the functions of row_sheet.
inline const row_sheet::Sheet kSheet{.reportName = QStringLiteral("Scheda anagrafica allievo"),
                                     .title = kTitle,
                                     .rows = kRows,
                                     .labelWidthMm = 37.8,
                                     .footerTopMm = 183};

}  // namespace student_card_print
