#pragma once

#include "archive/record_layout.h"

// A course card: one course the school organises, the key its students' cards name it by (the
// course code), where and when it is held, who teaches it and how it went.
namespace courses {

inline const QString kArchiveName = QStringLiteral("Corsi.pro");

inline constexpr std::array kFields = {
    FieldDef{"txtCodiceCor", 30, FieldKind::Text, "Codice corso:"},
    FieldDef{"txtTipologiaCor", 50, FieldKind::Text, "Tipologia corso:"},
    FieldDef{"txtSede", 50, FieldKind::Text, "Sede:"},
    FieldDef{"txtTotIscritti", 3, FieldKind::Text, "Totale iscritti:"},
    FieldDef{"txtVeicoli", 250, FieldKind::Text, "Veicoli utilizzati:"},
    FieldDef{"txtResponsabile", 50, FieldKind::Text, "Responsabile didattico:"},
    FieldDef{"txtDataInizio", 10, FieldKind::Text, "Data inizio:"},
    FieldDef{"txtDataTermine", 10, FieldKind::Text, "Data termine:"},
    FieldDef{"txtAssidui", 250, FieldKind::Text, "Frequentatori pi\xc3\xb9 assidui:"},
    FieldDef{"txtRinunciatari", 250, FieldKind::Text, "Rinunciatari o espulsi:"},
    FieldDef{"txtBocciati", 250, FieldKind::Text, "Bocciati a esame finale:"},
    FieldDef{"txtDocenti", 250, FieldKind::Text, "Docenti impiegati:"},
    FieldDef{"txtOrario", 250, FieldKind::Text, "Orario settimanale:"},
    FieldDef{"txtTesti", 250, FieldKind::Text, "Materiale didattico:"},
    FieldDef{"txtNote", 250, FieldKind::Text, "Note:"},
    FieldDef{"chkRicontatta", 2, FieldKind::Flag, "Corso terminato"},
    ROTAMIA_ATTACHMENT_FIELDS,
};
static_assert(kFields.size() == 22);
static_assert(recordSize(kFields) == 3727, "Corsi.pro holds records of 3727 bytes");

const RecordLayout& layout();

}  // namespace courses
