/*
 * Sets the record of one vehicle card in the single fleet archive file: 31 card fields plus the
 * shared attachment fields, each with a name, width, kind and caption. The two compile-time checks
 * fix the field count and the record size, so a changed width or an added field stops the build.
 * layout() turns the array into the RecordLayout that records are read with, and the three list
 * functions feed the editable lists of the card. Accented captions are written as UTF-8 byte
 * escapes.
 */
#pragma once

#include <QStringList>

#include "archive/record_layout.h"

// A vehicle card: one vehicle of the school's fleet, its technical data, how the school holds it,
// its owner, and whether it is available today.
namespace fleet {

// One archive holds the whole fleet; the protocol, by contrast, opens one archive per year.
inline const QString kArchiveName = QStringLiteral("Flotta_Automezzi.pro");

// The entries and their widths define the record, so reordering or resizing them changes what the
// archive holds. The element type and count of the std::array are deduced from the initialisers.
inline constexpr std::array kFields = {
    FieldDef{"txtVeicolo", 50, FieldKind::Text, "Tipo veicolo:"},
    FieldDef{"txtMarca", 50, FieldKind::Text, "Marca:"},
    FieldDef{"txtModello", 50, FieldKind::Text, "Modello:"},
    FieldDef{"txtPatente", 50, FieldKind::Text, "Categoria di patente:"},
    FieldDef{"txtAlimentazione", 50, FieldKind::Text, "Alimentazione:"},
    FieldDef{"txtTarga", 30, FieldKind::Text, "Targa:"},
    FieldDef{"txtImpianti", 250, FieldKind::Text, "Impianti e accessori:"},
    FieldDef{"txtTelaio", 50, FieldKind::Text, "Telaio:"},
    FieldDef{"txtImmatricolazione", 30, FieldKind::Text, "Data immatricolazione:"},
    FieldDef{"txtCilindrata", 30, FieldKind::Text, "Cilindrata:"},
    FieldDef{"txtCavalli", 30, FieldKind::Text, "Cavalli fiscali / kW:"},
    FieldDef{"txtPossesso", 50, FieldKind::Text, "Tipo di possesso:"},
    FieldDef{"txtAtto", 50, FieldKind::Text, "Estremi atto:"},
    FieldDef{"txtCambio", 50, FieldKind::Text, "Cambio:"},
    FieldDef{"txtPosti", 30, FieldKind::Text, "Numero posti:"},
    FieldDef{"txtPeso", 30, FieldKind::Text, "Peso massimo (in t):"},
    FieldDef{"txtRimorchio", 50, FieldKind::Text, "Rimorchio / Semirimorchio:"},
    FieldDef{"txtVelocita", 50, FieldKind::Text, "Velocit\xc3\xa0 raggiunta:"},
    FieldDef{"txtRuote", 50, FieldKind::Text, "Numero ruote:"},
    FieldDef{"txtPneumatici", 120, FieldKind::Text, "Pneumatici:"},
    FieldDef{"txtAssi", 30, FieldKind::Text, "Numero assi:"},
    FieldDef{"txtAmbientale", 30, FieldKind::Text, "Compatibilit\xc3\xa0 ambientale:"},
    FieldDef{"txtOfficina", 250, FieldKind::Text, "Estremi Libretto di circolazione e Certificato di propriet\xc3\xa0:"},
    FieldDef{"txtCompagnia", 50, FieldKind::Text, "Copertura assicurativa:"},
    FieldDef{"txtIncidenti", 250, FieldKind::Text, "Incidenti subiti:"},
    FieldDef{"txtStato", 30, FieldKind::Text, "Stato veicolo:"},
    FieldDef{"txtConducente", 50, FieldKind::Text, "Proprietario:"},
    FieldDef{"txtCodFisc", 16, FieldKind::Text, "Codice fiscale:"},
    FieldDef{"txtRecapito", 50, FieldKind::Text, "Recapito preferenziale:"},
    FieldDef{"chkDisponibile", 2, FieldKind::Flag, "Veicolo disponibile"},
    FieldDef{"txtNote", 250, FieldKind::Text, "Note:"},
    ROTAMIA_ATTACHMENT_FIELDS,
};
// 31 card fields plus the six entries that ROTAMIA_ATTACHMENT_FIELDS adds.
static_assert(kFields.size() == 37);
// Any change of width that alters the record size breaks the build, which keeps the layout matched
// to existing archive files.
static_assert(recordSize(kFields) == 3695, "Flotta_Automezzi.pro holds records of 3695 bytes");

// Defined in fleet_layout.cpp as one shared static instance.
const RecordLayout& layout();

// The items the three editable lists offer, in their order; any other text may be typed.
QStringList vehicleKinds();  // txtVeicolo
QStringList fuels();         // txtAlimentazione
QStringList conditions();    // txtStato

}  // namespace fleet
