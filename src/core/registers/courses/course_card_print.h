#pragma once

#include <QString>
#include <array>

#include "output/row_sheet.h"

// The course card printed on paper: one A4 portrait page of 15 label/value rows under a title, and
// a footer with the date and time of printing (a row sheet). The value boxes carry the names of
// the card controls that fill them; whether the course has ended is not printed.
namespace course_card_print {

using Row = row_sheet::Row;

inline constexpr std::array<Row, 15> kRows = {{
    {"Codice corso:", "txtCodiceCor", "txtCodiceCor"},
    {"Tipologia corso:", "txtTipologiaCor", "txtTipologiaCor"},
    {"Sede:", "txtSede", "txtSede"},
    {"Totale iscritti:", "txtTotIscritti", "txtTotIscritti"},
    {"Veicoli utilizzati:", "txtVeicoli", "txtVeicoli"},
    {"Responsabile didattico:", "txtResponsabile", "txtResponsabile"},
    {"Data inizio corso:", "txtDataInizio", "txtDataInizio"},
    {"Data termine corso:", "txtDataTermine", "txtDataTermine"},
    {"Frequentatori pi\xc3\xb9 assidui:", "txtAssidui", "txtAssidui"},
    {"Rinunciatari o espulsi:", "txtRinunciatari", "txtRinunciatari"},
    {"Bocciati a esame finale:", "txtBocciati", "txtBocciati"},
    {"Docenti impiegati:", "txtDocenti", "txtDocenti"},
    {"Orario settimanale:", "txtOrario", "txtOrario"},
    {"Materiale didattico:", "txtTesti", "txtTesti"},
    {"Note:", "txtNote", "txtNote"},
}};

inline const QString kTitle = QStringLiteral("SCHEDA CORSO");

inline const row_sheet::Sheet kSheet{.reportName = QStringLiteral("Scheda corso"),
                                     .title = kTitle,
                                     .rows = kRows,
                                     .labelWidthMm = 38,
                                     .footerTopMm = 83};

}  // namespace course_card_print
