#pragma once

#include <QString>
#include <QStringList>

#include "archive/record_layout.h"

// A protocol card: one document registered in the yearly mail protocol, with its number, the date
// of registration, the kind of mail, who registered it, its subject, sender and recipient, the path
// of its digital copy and three attached files.
namespace protocol {

// Each calendar year has its own archive: the four-digit year followed by this extension.
inline const QString kArchiveExtension = QStringLiteral(".prt");

// The kind of mail is stored as the text of the radio button chosen on the card.
inline const QString kIncoming = QStringLiteral("In entrata");
inline const QString kOutgoing = QStringLiteral("In uscita");
inline const QString kInternal = QStringLiteral("Interna");

inline constexpr std::array kFields = {
    FieldDef{"txtNumero", 16, FieldKind::Text, "N. protocollo:"},
    FieldDef{"panPosta", 20, FieldKind::Text, "Tipologia posta:"},
    FieldDef{"txtDataReg", 10, FieldKind::Text, "Data registrazione:"},
    FieldDef{"txtUfficio", 50, FieldKind::Text, "Ufficio:"},
    FieldDef{"txtOperatore", 50, FieldKind::Text, "Operatore:"},
    FieldDef{"txtCategoria", 50, FieldKind::Text, "Categoria:"},
    FieldDef{"txtCollocazione", 120, FieldKind::Text, "Collocazione documento cartaceo:"},
    FieldDef{"txtOggetto", 250, FieldKind::Text, "Oggetto:"},
    FieldDef{"txtDataSpe", 10, FieldKind::Text, "Data spedizione:"},
    FieldDef{"txtDataRic", 10, FieldKind::Text, "Data ricezione:"},
    FieldDef{"txtFormato", 50, FieldKind::Text, "Formato:"},
    FieldDef{"txtPagine", 12, FieldKind::Text, "N. pagine:"},
    FieldDef{"txtRiferimenti", 250, FieldKind::Text, "Riferimenti:"},
    FieldDef{"txtNote", 250, FieldKind::Text, "Note:"},
    FieldDef{"txtMittente", 120, FieldKind::Text, "Mittente:"},
    FieldDef{"txtRecapitoMit", 120, FieldKind::Text, "Recapito:"},
    FieldDef{"txtDestinatario", 120, FieldKind::Text, "Destinatario:"},
    FieldDef{"txtRecapitoDes", 120, FieldKind::Text, "Recapito:"},
    FieldDef{"txtCopia", 250, FieldKind::Text, "Copia digitale documento:"},
    ROTAMIA_ATTACHMENT_FIELDS,
};
static_assert(kFields.size() == 25);
static_assert(recordSize(kFields) == 3403, "a yearly protocol archive holds records of 3403 bytes");

const RecordLayout& layout();

// The archive file of a year, e.g. "2018.prt".
inline QString archiveName(const QString& year) { return year + kArchiveExtension; }

}  // namespace protocol
