#pragma once

#include <QStringList>

#include "archive/record_layout.h"

// A schedule card: one deadline or appointment of the year, with its date and time, the days of
// notice, the person responsible, the person to meet, the vehicle, the reason, the payment and two
// flags. The cards of one calendar year live in their own archive, "2018.sca" for 2018.
namespace schedule {

// The archive's extension after the four-digit year.
inline const QString kExtension = QStringLiteral(".sca");

inline constexpr std::array kFields = {
    FieldDef{"txtGiorno", 2, FieldKind::Text, "Giorno:"},
    FieldDef{"txtMese", 10, FieldKind::Text, "Mese:"},
    FieldDef{"lblAnno", 4, FieldKind::Hidden},
    FieldDef{"lblData", 10, FieldKind::Hidden},
    FieldDef{"txtOreApp", 2, FieldKind::Text, "Ore:"},
    FieldDef{"txtMinutiApp", 2, FieldKind::Text, "Minuti:"},
    FieldDef{"lblOra", 5, FieldKind::Hidden},
    FieldDef{"txtAvviso", 3, FieldKind::Text, "Avvisa n. giorni prima della scadenza."},
    FieldDef{"txtResponsabile", 50, FieldKind::Text, "Responsabile:"},
    FieldDef{"txtCodFisc", 16, FieldKind::Text, "Codice fiscale:"},
    FieldDef{"txtRecapito", 50, FieldKind::Text, "Telefono preferenziale:"},
    FieldDef{"txtAllievo", 50, FieldKind::Text, "Persona da incontrare:"},
    FieldDef{"txtCodFiscPro", 16, FieldKind::Text, "Codice fiscale:"},
    FieldDef{"txtPreferenziale", 30, FieldKind::Text, "Telefono preferenziale:"},
    FieldDef{"txtVeicolo", 50, FieldKind::Text, "Tipo veicolo:"},
    FieldDef{"txtMarca", 50, FieldKind::Text, "Marca e modello:"},
    FieldDef{"txtTarga", 30, FieldKind::Text, "Targa:"},
    FieldDef{"txtAttivita", 50, FieldKind::Text, "Tipologia attivit\xc3\xa0:"},
    FieldDef{"txtCausale", 250, FieldKind::Text, "Causale:"},
    FieldDef{"txtOfficina", 150, FieldKind::Text, "Modalit\xc3\xa0 di pagamento:"},
    FieldDef{"txtCosto", 15, FieldKind::Text, "Importo in euro:"},
    FieldDef{"txtLuogo", 50, FieldKind::Text, "Luogo:"},
    FieldDef{"txtNote", 250, FieldKind::Text, "Note:"},
    FieldDef{"chkDaConfermare", 2, FieldKind::Flag, "Appuntamento da confermare"},
    FieldDef{"chkEffettuata", 2, FieldKind::Flag, "Pagamento effettuato"},
};
static_assert(kFields.size() == 25);
static_assert(recordSize(kFields) == 1174, "a schedule archive holds records of 1174 bytes");

const RecordLayout& layout();

// The archive of a year in the program's folder, e.g. "2018.sca".
QString archiveName(const QString& year);

// The entries of the four drop-down fields: "01" to "31", "Gennaio" to "Dicembre", "00" to "23"
// and "00" to "59".
QStringList days();
QStringList months();
QStringList hours();
QStringList minutes();

// The month's number, 1 to 12, of a month name in any letter case and with blanks around it;
// 0 for any other text.
int monthNumber(const QString& name);

}  // namespace schedule
