#pragma once

#include <QString>
#include <array>

#include "output/row_sheet.h"

// The staff card printed on paper: one A4 portrait page of 41 label/value rows under a title,
// and a footer with the date and time of printing (a row sheet). The value boxes carry the names
// of the card controls that fill them; the notice days and the attachments are not printed.
namespace staff_card_print {

using Row = row_sheet::Row;

inline constexpr std::array<Row, 41> kRows = {{
    {"Cognome e nome:", "txtIstruttore", "txtCognome", "txtNome"},
    {"Codice fiscale:", "txtCodFisc", "txtCodFisc"},
    {"Sesso:", "txtSesso", "txtSesso"},
    {"Data di nascita:", "txtDataNasc", "txtDataNasc"},
    {"Comune di nascita:", "txtComuneNasc", "txtComuneNasc", "txtProvNasc"},
    {"Partita IVA:", "txtIva", "txtIva"},
    {"Via e numero civico:", "txtIndirizzo", "txtIndirizzo"},
    {"CAP:", "txtCap", "txtCap"},
    {"Comune di residenza:", "txtComuneRes", "txtComuneRes", "txtProvRes"},
    {"Stato civile:", "txtStato", "txtStato"},
    {"Giorni e orari disponibilit\xc3\xa0:", "txtFamiliari", "txtFamiliari"},
    {"Telefono preferenziale:", "txtRecapito", "txtRecapito"},
    {"Tel. casa:", "txtTelCasa", "txtTelCasa"},
    {"Tel cellulare:", "txtTelCel", "txtTelCel"},
    {"Tel. ufficio:", "txtTelUff", "txtTelUff"},
    {"Fax:", "txtFax", "txtFax"},
    {"E-mail:", "txtEmail", "txtEmail"},
    {"Qualifica principale:", "txtQualifiche", "txtQualifiche"},
    {"Altri titoli:", "txtProfessione", "txtProfessione"},
    {"IBAN:", "txtIban", "txtIban"},
    {"Intestatario C/C:", "txtIntestatario", "txtIntestatario"},
    {"Banca:", "txtBanca", "txtBanca"},
    {"Carta di credito n.", "txtCarta", "txtCarta"},
    {"Scadenza carta di credito:", "txtScadeCarta", "txtScadeCarta"},
    {"Equipaggiamento assegnato:", "txtProdotti", "txtProdotti"},
    {"Modalit\xc3\xa0 di pagamento:", "txtPagamento", "txtPagamento"},
    {"Note:", "txtNote", "txtNote"},
    {"Tipo documento:", "txtTipoDoc", "txtTipoDoc"},
    {"Numero documento:", "txtNumDoc", "txtNumDoc"},
    {"Ente di rilascio:", "txtEnteRil", "txtEnteRil"},
    {"Data di rilascio:", "txtDataRil", "txtDataRil"},
    {"Data di scadenza:", "txtDataSca", "txtDataSca"},
    {"Mansione:", "txtCodice", "txtCodice"},
    {"Categoria:", "txtCategoria", "txtCategoria"},
    {"Livello:", "txtZona", "txtZona"},
    {"Tipo di contratto:", "txtAcquisto", "txtAcquisto"},
    {"Data assunzione:", "txtDecorrenza", "txtDecorrenza"},
    {"Prossima scadenza:", "txtScadenza", "txtScadenza"},
    {"Compenso totale: \xe2\x82\xac", "txtTotale", "txtTotale"},
    {"Frazionamento:", "txtFrazionamento", "txtFrazionamento"},
    {"Importo rata: \xe2\x82\xac", "txtRata", "txtRata"},
}};

inline const QString kTitle = QStringLiteral("SCHEDA ANAGRAFICA DIPENDENTE");

// The name of the label box of a row: "tit" followed by the value box's name without "txt".
using row_sheet::labelName;

// The page: made, filled and its values read with the functions of row_sheet.
inline const row_sheet::Sheet kSheet{.reportName = QStringLiteral("Scheda anagrafica dipendente"),
                                     .title = kTitle,
                                     .rows = kRows,
                                     .labelWidthMm = 38,
                                     .footerTopMm = 213};

}  // namespace staff_card_print
