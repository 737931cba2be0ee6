/*
 * Defines the fixed-size record format of the staff archive: its file name, the ordered field
 * definitions and compile-time checks on that list. Each entry gives a field's name, its capacity
 * in characters, its kind and its label text, and the attachment entries come last. layout() wraps
 * kFields in one shared RecordLayout, through which a field is found by name, as
 * appendFlaggedLines does with indexOf.
 */
#pragma once

#include "archive/record_layout.h"

// A staff card: one member of the teaching staff or another collaborator, with the contract.
namespace staff {

inline const QString kArchiveName = QStringLiteral("Dipendenti.pro");

// Code looks values up by field name, and several names do not match their labels, so go by the
// label. txtFamiliari holds the availability, txtProfessione the other titles, txtProdotti the
// assigned equipment, txtCodice the job, txtZona the level, txtAcquisto the contract type and
// txtDecorrenza the hire date. Every one of the 45 entries before the attachments is Text.
inline constexpr std::array kFields = {
    FieldDef{"txtCognome", 50, FieldKind::Text, "Cognome:"},
    FieldDef{"txtNome", 50, FieldKind::Text, "Nome:"},
    FieldDef{"txtCodFisc", 16, FieldKind::Text, "Codice fiscale:"},
    FieldDef{"txtSesso", 1, FieldKind::Text, "Sesso:"},
    FieldDef{"txtDataNasc", 10, FieldKind::Text, "Data di nascita:"},
    FieldDef{"txtComuneNasc", 50, FieldKind::Text, "Comune di nascita:"},
    FieldDef{"txtProvNasc", 2, FieldKind::Text, "Prov."},
    FieldDef{"txtIva", 11, FieldKind::Text, "Partita IVA:"},
    FieldDef{"txtIndirizzo", 50, FieldKind::Text, "Via e numero civico:"},
    FieldDef{"txtCap", 5, FieldKind::Text, "CAP:"},
    FieldDef{"txtComuneRes", 50, FieldKind::Text, "Comune di residenza:"},
    FieldDef{"txtProvRes", 2, FieldKind::Text, "Prov."},
    FieldDef{"txtStato", 50, FieldKind::Text, "Stato civile:"},
    FieldDef{"txtFamiliari", 250, FieldKind::Text, "Giorni e orari disponibilit\xc3\xa0:"},
    FieldDef{"txtRecapito", 50, FieldKind::Text, "Telefono preferenziale:"},
    FieldDef{"txtTelCasa", 50, FieldKind::Text, "Tel. casa:"},
    FieldDef{"txtTelCel", 50, FieldKind::Text, "Tel. cellulare:"},
    FieldDef{"txtTelUff", 50, FieldKind::Text, "Tel. ufficio:"},
    FieldDef{"txtFax", 50, FieldKind::Text, "Fax:"},
    FieldDef{"txtEmail", 50, FieldKind::Text, "E-mail:"},
    FieldDef{"txtQualifiche", 250, FieldKind::Text, "Qualifica principale:"},
    FieldDef{"txtProfessione", 50, FieldKind::Text, "Altri titoli:"},
    FieldDef{"txtIban", 27, FieldKind::Text, "IBAN:"},
    FieldDef{"txtIntestatario", 50, FieldKind::Text, "Intestatario C/C:"},
    FieldDef{"txtBanca", 50, FieldKind::Text, "Banca:"},
    FieldDef{"txtCarta", 50, FieldKind::Text, "Carta di credito n."},
    FieldDef{"txtScadeCarta", 10, FieldKind::Text, "Scadenza:"},
    FieldDef{"txtProdotti", 250, FieldKind::Text, "Equipaggiamento assegnato:"},
    FieldDef{"txtPagamento", 120, FieldKind::Text, "Modalit\xc3\xa0 di pagamento:"},
    FieldDef{"txtNote", 250, FieldKind::Text, "Note:"},
    FieldDef{"txtTipoDoc", 50, FieldKind::Text, "Tipo di documento:"},
    FieldDef{"txtNumDoc", 50, FieldKind::Text, "Numero:"},
    FieldDef{"txtEnteRil", 50, FieldKind::Text, "Ente di rilascio:"},
    FieldDef{"txtDataRil", 10, FieldKind::Text, "Data di rilascio:"},
    FieldDef{"txtDataSca", 10, FieldKind::Text, "Data di scadenza:"},
    FieldDef{"txtCodice", 30, FieldKind::Text, "Mansione:"},
    FieldDef{"txtCategoria", 50, FieldKind::Text, "Categoria:"},
    FieldDef{"txtZona", 50, FieldKind::Text, "Livello:"},
    FieldDef{"txtAcquisto", 50, FieldKind::Text, "Tipo contratto:"},
    FieldDef{"txtDecorrenza", 10, FieldKind::Text, "Data assunzione:"},
    FieldDef{"txtScadenza", 10, FieldKind::Text, "Prossima scadenza:"},
    FieldDef{"txtPreavviso", 3, FieldKind::Text, "Giorni di preavviso:"},
    FieldDef{"txtTotale", 15, FieldKind::Text, "Compenso totale: \xe2\x82\xac"},
    FieldDef{"txtFrazionamento", 50, FieldKind::Text, "Frazionamento:"},
    FieldDef{"txtRata", 50, FieldKind::Text, "Importo rata: \xe2\x82\xac"},
    ROTAMIA_ATTACHMENT_FIELDS,
};
// These two asserts pin the format. The 45 own fields plus the attachment entries must make 51,
// and the computed size must stay 4043 bytes, the record size of existing Dipendenti.pro files. An
// edit that changes either number stops the build.
static_assert(kFields.size() == 51);
static_assert(recordSize(kFields) == 4043, "Dipendenti.pro holds records of 4043 bytes");

const RecordLayout& layout();

// What the amount field txtRata accepts on screen, though its record field holds 50 characters.
inline constexpr int kRataInputLimit = 15;

}  // namespace staff
