/*
 * Defines the fixed-size record format of the student archive: its file name, the ordered field
 * definitions and compile-time checks on the count and size. Each entry gives a field's name,
 * capacity, kind and label text, with the attachment entries last. layout() wraps them in one
 * shared RecordLayout.
 */
#pragma once

#include "archive/record_layout.h"

// A student card: one enrolment of a student in a course.
namespace students {

inline const QString kArchiveName = QStringLiteral("Allievi.pro");

// txtCodiceCor, txtTipologiaCor, txtResponsabile, txtDataInizio and txtDataTermine have the same
// names as the course fields that the course search copies into a student card, field to field by
// name. A rename here must be matched in that copy list.
inline constexpr std::array kFields = {
    FieldDef{"txtCodiceCor", 30, FieldKind::Text, "Codice corso:"},
    FieldDef{"txtTipologiaCor", 50, FieldKind::Text, "Tipologia corso:"},
    FieldDef{"txtNumIsc", 30, FieldKind::Text, "Numero iscrizione allievo:"},
    FieldDef{"txtDataIsc", 10, FieldKind::Text, "Data iscrizione:"},
    FieldDef{"txtFoglio", 50, FieldKind::Text, "Estremi foglio rosa:"},
    FieldDef{"txtResponsabile", 50, FieldKind::Text, "Responsabile didattico:"},
    FieldDef{"txtDataInizio", 10, FieldKind::Text, "Data inizio:"},
    FieldDef{"txtDataTermine", 10, FieldKind::Text, "Data termine:"},
    FieldDef{"txtAllievo", 120, FieldKind::Text, "Cognome e nome:"},
    FieldDef{"txtDataNascPro", 10, FieldKind::Text, "Data nascita:"},
    FieldDef{"txtLuogoNascPro", 50, FieldKind::Text, "Luogo nascita:"},
    FieldDef{"txtProvNascPro", 2, FieldKind::Text, "Prov."},
    FieldDef{"txtCodFiscPro", 16, FieldKind::Text, "Codice fiscale:"},
    FieldDef{"txtComuneResPro", 50, FieldKind::Text, "Comune di residenza:"},
    FieldDef{"txtProvResPro", 2, FieldKind::Text, "Prov."},
    FieldDef{"txtCapResPro", 5, FieldKind::Text, "CAP:"},
    FieldDef{"txtViaPro", 120, FieldKind::Text, "Via e numero civico:"},
    FieldDef{"txtTipoDocPro", 50, FieldKind::Text, "Tipo documento:"},
    FieldDef{"txtNumDocPro", 30, FieldKind::Text, "Numero:"},
    FieldDef{"txtEnteRilPro", 50, FieldKind::Text, "Ente rilascio:"},
    FieldDef{"txtDataRilPro", 10, FieldKind::Text, "Data rilascio:"},
    FieldDef{"txtDataScaPro", 10, FieldKind::Text, "Data scadenza:"},
    FieldDef{"txtTelCasa", 30, FieldKind::Text, "Tel. casa:"},
    FieldDef{"txtTelUff", 30, FieldKind::Text, "Tel. ufficio:"},
    FieldDef{"txtTelCel", 30, FieldKind::Text, "Tel. cellulare:"},
    FieldDef{"txtPreferenziale", 30, FieldKind::Text, "Tel. preferenziale:"},
    FieldDef{"txtEmail", 50, FieldKind::Text, "E-mail:"},
    FieldDef{"txtCatPat", 30, FieldKind::Text, "Categoria patente:"},
    FieldDef{"txtNumPat", 50, FieldKind::Text, "Numero:"},
    FieldDef{"txtRilPat", 10, FieldKind::Text, "Data rilascio:"},
    FieldDef{"txtScaPat", 10, FieldKind::Text, "Data scadenza:"},
    FieldDef{"txtPatenti", 50, FieldKind::Text, "Altre patenti possedute:"},
    FieldDef{"txtDataTeo", 10, FieldKind::Text, "Data esame di teoria:"},
    FieldDef{"txtEsitoTeo", 120, FieldKind::Text, "Esito esame di teoria:"},
    FieldDef{"txtDataGuida", 10, FieldKind::Text, "Data esame di guida:"},
    FieldDef{"txtEsitoGuida", 120, FieldKind::Text, "Esito esame di guida:"},
    FieldDef{"txtNote", 250, FieldKind::Text, "Note:"},
    FieldDef{"chkRicontatta", 2, FieldKind::Flag, "Corso terminato"},
    ROTAMIA_ATTACHMENT_FIELDS,
};
// The 38 own fields plus the attachment entries make 44, and the size must stay 3141 bytes to
// match existing Allievi.pro records. chkRicontatta is the only Flag field. Its 2 characters hold
// the Sì or No texts, and it is labelled as the course being finished.
static_assert(kFields.size() == 44);
static_assert(recordSize(kFields) == 3141, "Allievi.pro holds records of 3141 bytes");

const RecordLayout& layout();

}  // namespace students
