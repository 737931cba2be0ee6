/*
 * Defines the fixed-size record of the equipment archive: the archive's file name, an ordered
 * table giving each field's name, byte width, kind and card label, and the one shared layout built
 * from that table. Table order is byte order inside each record, so moving, resizing or inserting
 * a field shifts every later field in existing files. The two static_asserts fix the field count
 * and the record size, so any such change fails to compile.
 */
#pragma once

#include "archive/record_layout.h"

// An equipment card: one item of the driving school's teaching equipment, with its value, purchase,
// technical assistance and the date of its next revision.
namespace equipment {

inline const QString kArchiveName = QStringLiteral("Attrezzature.pro");

// The fields written out here are 22, and ROTAMIA_ATTACHMENT_FIELDS supplies the remaining six of
// the 28. The summaries read chkEffettuata, the only Flag field, as trimmed text.
inline constexpr std::array kFields = {
    FieldDef{"txtCodice", 30, FieldKind::Text, "Codice attrezzatura:"},
    FieldDef{"txtTipologia", 50, FieldKind::Text, "Tipologia:"},
    FieldDef{"txtEuro", 15, FieldKind::Text, "Valore in euro:"},
    FieldDef{"txtMarca", 50, FieldKind::Text, "Marca e modello:"},
    FieldDef{"txtDescrizione", 250, FieldKind::Text, "Descrizione:"},
    FieldDef{"txtMatricola", 50, FieldKind::Text, "Matricola n."},
    FieldDef{"txtAlimentazione", 50, FieldKind::Text, "Alimentazione:"},
    FieldDef{"txtDimensioni", 50, FieldKind::Text, "Dimensioni:"},
    FieldDef{"txtUtilizzo", 250, FieldKind::Text, "Modalit\xc3\xa0 di utilizzo:"},
    FieldDef{"txtDocumento", 250, FieldKind::Text, "Documento di acquisto:"},
    FieldDef{"txtDataAcq", 10, FieldKind::Text, "Data di acquisto:"},
    FieldDef{"txtGaranzia", 50, FieldKind::Text, "Garanzia:"},
    FieldDef{"txtPersona", 50, FieldKind::Text, "Persona di contatto:"},
    FieldDef{"txtTelAss", 30, FieldKind::Text, "Tel. assistenza tecnica:"},
    FieldDef{"txtDataSca", 10, FieldKind::Text, "Data prossima revisione:"},
    FieldDef{"txtPreavviso", 3, FieldKind::Text, "Giorni di preavviso:"},
    FieldDef{"txtDitta", 50, FieldKind::Text, "Ditta fornitrice:"},
    FieldDef{"txtTitolare", 120, FieldKind::Text, "Titolare o responsabile:"},
    FieldDef{"txtRecapito", 50, FieldKind::Text, "Recapito preferenziale:"},
    FieldDef{"txtPagamento", 250, FieldKind::Text, "Modalit\xc3\xa0 di pagamento:"},
    FieldDef{"txtNote", 250, FieldKind::Text, "Note:"},
    FieldDef{"chkEffettuata", 2, FieldKind::Flag, "Revisione effettuata"},
    ROTAMIA_ATTACHMENT_FIELDS,
};
static_assert(kFields.size() == 28);
// The 22 widths written out here add up to 1920 bytes, so the attachment fields take the other
// 1528 of the 3448.
static_assert(recordSize(kFields) == 3448, "Attrezzature.pro holds records of 3448 bytes");

const RecordLayout& layout();

}  // namespace equipment
