#pragma once

#include <QString>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "report_model.h"

// The student card printed on paper: one A4 page of 35 label/value rows under a title, and a
// footer with the date and time of printing. The value boxes carry the names of the card controls
// that fill them.
namespace student_card_print {

struct Row {
    const char* label;
    const char* field;         // the card control, and the name of the value box
    const char* joined = "";   // a second control whose text follows the first after one blank
};

inline constexpr std::array<Row, 35> kRows = {{
    {"Codice corso:", "txtCodiceCor"},
    {"Tipologia corso:", "txtTipologiaCor"},
    {"N. iscrizione allievo:", "txtNumIsc"},
    {"Data iscrizione:", "txtDataIsc"},
    {"Estremi foglio rosa:", "txtFoglio"},
    {"Responsabile didattico:", "txtResponsabile"},
    {"Data inizio corso:", "txtDataInizio"},
    {"Data termine corso:", "txtDataTermine"},
    {"Cognome e nome allievo:", "txtAllievo"},
    {"Data di nascita:", "txtDataNascPro"},
    {"Luogo di nascita:", "txtLuogoNascPro", "txtProvNascPro"},
    {"Codice fiscale:", "txtCodFiscPro"},
    {"Comune di residenza:", "txtComuneResPro", "txtProvResPro"},
    {"CAP:", "txtCapResPro"},
    {"Via e numero civico:", "txtViaPro"},
    {"Tipo documento:", "txtTipoDocPro"},
    {"Numero documento:", "txtNumDocPro"},
    {"Ente di rilascio:", "txtEnteRilPro"},
    {"Data di rilascio:", "txtDataRilPro"},
    {"Data di scadenza:", "txtDataScaPro"},
    {"Tel. casa:", "txtTelCasa"},
    {"Tel. ufficio:", "txtTelUff"},
    {"Tel. cellulare:", "txtTelCel"},
    {"Tel. preferenziale:", "txtPreferenziale"},
    {"Indirizzo e-mail:", "txtEmail"},
    {"Categoria patente:", "txtCatPat"},
    {"Numero patente:", "txtNumPat"},
    {"Data di rilascio:", "txtRilPat"},
    {"Data di scadenza:", "txtScaPat"},
    {"Altre patenti possedute:", "txtPatenti"},
    {"Data esame di teoria:", "txtDataTeo"},
    {"Esito esame di teoria:", "txtEsitoTeo"},
    {"Data esame di guida:", "txtDataGuida"},
    {"Esito esame di guida:", "txtEsitoGuida"},
    {"Note:", "txtNote"},
}};

inline const QString kTitle = QStringLiteral("SCHEDA ANAGRAFICA ALLIEVO");

// The name of the label box of a row: "tit" followed by the field's name without its prefix.
QString labelName(const Row& row);

// The page template, with its fixed title and labels and empty values.
report::ReportTemplate makeTemplate();

// The value of every row, keyed by the value box's name: the trimmed text of the control, or of
// the two controls joined by one blank. `controlText` gives the text of the card control of a name.
std::vector<std::pair<QString, QString>> rowValues(const std::function<QString(const QString&)>& controlText);

// Fills the template: portrait, every row in order, then the footer "txtCalce".
void fill(report::ReportTemplate& page, const std::function<QString(const QString&)>& controlText);

}  // namespace student_card_print
