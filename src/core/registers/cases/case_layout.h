#pragma once

#include <QStringList>

#include "archive/record_layout.h"

// A case card: one office case handled for a client, with its dates and progress, the client's
// data, the payments, an urgency flag, the list of its associated documents and three attachments.
namespace cases {

inline const QString kArchiveName = QStringLiteral("Pratiche.pro");

// The associated documents live in 32 hidden labels of the card, "lblDoc01" to "lblDoc32".
inline constexpr int kDocuments = 32;
inline constexpr int kDocumentCapacity = 50;

inline constexpr std::array kFields = {
    FieldDef{"txtOggetto", 250, FieldKind::Text, "Oggetto pratica:"},
    FieldDef{"txtTipologia", 50, FieldKind::Text, "Tipologia:"},
    FieldDef{"txtProtocollo", 30, FieldKind::Text, "Protocollo n."},
    FieldDef{"txtApertura", 10, FieldKind::Text, "Data apertura:"},
    FieldDef{"txtChiusura", 10, FieldKind::Text, "Data chiusura:"},
    FieldDef{"txtStato", 30, FieldKind::Text, "Stato avanzamento:"},
    FieldDef{"txtDocumenti", 250, FieldKind::Text, "Documenti principali:"},
    FieldDef{"txtUffici", 250, FieldKind::Text, "Uffici interessati:"},
    FieldDef{"txtConsulente", 50, FieldKind::Text, "Consulente o curatore:"},
    FieldDef{"txtCliente", 50, FieldKind::Text, "Cliente:"},
    FieldDef{"txtRecapito", 50, FieldKind::Text, "Recapito preferenziale:"},
    FieldDef{"txtIndirizzoRes", 50, FieldKind::Text, "Via / Piazza e numero civico:"},
    FieldDef{"txtComuneRes", 50, FieldKind::Text, "Comune di residenza:"},
    FieldDef{"txtProvRes", 2, FieldKind::Text, "Prov."},
    FieldDef{"txtCapRes", 5, FieldKind::Text, "CAP:"},
    FieldDef{"txtCodFisc", 16, FieldKind::Text, "Codice fiscale:"},
    FieldDef{"txtPartitaIva", 11, FieldKind::Text, "Partita IVA:"},
    FieldDef{"txtSaldati", 250, FieldKind::Text, "Pagamenti saldati:"},
    FieldDef{"txtSospesi", 250, FieldKind::Text, "Pagamenti da effettuare:"},
    FieldDef{"txtNote", 250, FieldKind::Text, "Note:"},
    FieldDef{"chkUrgente", 2, FieldKind::Flag, "Pratica urgente"},
    FieldDef{"lblDoc01", 50, FieldKind::Hidden},
    FieldDef{"lblDoc02", 50, FieldKind::Hidden},
    FieldDef{"lblDoc03", 50, FieldKind::Hidden},
    FieldDef{"lblDoc04", 50, FieldKind::Hidden},
    FieldDef{"lblDoc05", 50, FieldKind::Hidden},
    FieldDef{"lblDoc06", 50, FieldKind::Hidden},
    FieldDef{"lblDoc07", 50, FieldKind::Hidden},
    FieldDef{"lblDoc08", 50, FieldKind::Hidden},
    FieldDef{"lblDoc09", 50, FieldKind::Hidden},
    FieldDef{"lblDoc10", 50, FieldKind::Hidden},
    FieldDef{"lblDoc11", 50, FieldKind::Hidden},
    FieldDef{"lblDoc12", 50, FieldKind::Hidden},
    FieldDef{"lblDoc13", 50, FieldKind::Hidden},
    FieldDef{"lblDoc14", 50, FieldKind::Hidden},
    FieldDef{"lblDoc15", 50, FieldKind::Hidden},
    FieldDef{"lblDoc16", 50, FieldKind::Hidden},
    FieldDef{"lblDoc17", 50, FieldKind::Hidden},
    FieldDef{"lblDoc18", 50, FieldKind::Hidden},
    FieldDef{"lblDoc19", 50, FieldKind::Hidden},
    FieldDef{"lblDoc20", 50, FieldKind::Hidden},
    FieldDef{"lblDoc21", 50, FieldKind::Hidden},
    FieldDef{"lblDoc22", 50, FieldKind::Hidden},
    FieldDef{"lblDoc23", 50, FieldKind::Hidden},
    FieldDef{"lblDoc24", 50, FieldKind::Hidden},
    FieldDef{"lblDoc25", 50, FieldKind::Hidden},
    FieldDef{"lblDoc26", 50, FieldKind::Hidden},
    FieldDef{"lblDoc27", 50, FieldKind::Hidden},
    FieldDef{"lblDoc28", 50, FieldKind::Hidden},
    FieldDef{"lblDoc29", 50, FieldKind::Hidden},
    FieldDef{"lblDoc30", 50, FieldKind::Hidden},
    FieldDef{"lblDoc31", 50, FieldKind::Hidden},
    FieldDef{"lblDoc32", 50, FieldKind::Hidden},
    ROTAMIA_ATTACHMENT_FIELDS,
};
static_assert(kFields.size() == 59);
static_assert(recordSize(kFields) == 5075, "Pratiche.pro holds records of 5075 bytes");

const RecordLayout& layout();

// "lblDoc01" ... "lblDoc32": the hidden label of associated document n (1-based).
QString documentLabel(int n);

// The items of the progress state's editable list, in their order; any other text may be typed.
QStringList progressStates();

}  // namespace cases
