#pragma once

#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "output/report_templates.h"

// The case card on paper: the card template "Scheda informativa" with 24 rows, the first five
// associated documents last. The consultant, the urgency flag and documents 6 to 32 are not
// printed; the whole document list has a print of its own.
namespace case_card_print {

inline const QString kTitle = QStringLiteral("SCHEDA DETTAGLI PRATICA");
// The VAT number row reads "N. " and the number, also when there is none.
inline const QString kVatPrefix = QStringLiteral("N. ");

inline constexpr std::array<report::CardRowSource, report::kCardRows> kRows = {{
    {"Oggetto pratica:", "txtOggetto"},
    {"Tipologia:", "txtTipologia"},
    {"Protocollo n.", "txtProtocollo"},
    {"Data apertura:", "txtApertura"},
    {"Data chiusura:", "txtChiusura"},
    {"Stato avanzamento:", "txtStato"},
    {"Documenti principali:", "txtDocumenti"},
    {"Uffici interessati:", "txtUffici"},
    {"Cliente:", "txtCliente"},
    {"Recapito preferenziale:", "txtRecapito"},
    {"Via e numero civico:", "txtIndirizzoRes"},
    {"Comune di residenza:", "txtComuneRes"},
    {"Provincia:", "txtProvRes"},
    {"CAP:", "txtCapRes"},
    {"Codice fiscale:", "txtCodFisc"},
    {"Partita IVA:", "txtPartitaIva"},
    {"Pagamenti saldati:", "txtSaldati"},
    {"Pagamenti da effettuare:", "txtSospesi"},
    {"Note:", "txtNote"},
    {"Documento associato 1:", "lblDoc01"},
    {"Documento associato 2:", "lblDoc02"},
    {"Documento associato 3:", "lblDoc03"},
    {"Documento associato 4:", "lblDoc04"},
    {"Documento associato 5:", "lblDoc05"},
}};

// The 24 rows from the card's controls as they are on screen (`controlText` gives the text of
// the control of a name).
std::vector<report::CardRow> rows(const std::function<QString(const QString&)>& controlText);

}  // namespace case_card_print
