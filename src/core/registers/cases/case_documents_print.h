#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "output/report_model.h"

// The list of a case's associated documents on paper: one A4 portrait page with the case's
// header data (subject, kind, protocol, opening date, progress, consultant, client, contact) and
// the 32 documents, each label and value on one line.
namespace case_documents_print {

inline const QString kTitle = QStringLiteral("Elenco documenti associati a pratica");

// The header rows: the template's label and value objects are "tit" and "txt" followed by the
// name, and the value comes from the case card's control of the same "txt" name.
inline constexpr const char* kHeaderNames[] = {"Oggetto", "Tipologia", "Protocollo", "Apertura",
                                               "Stato",   "Consulente", "Cliente",   "Recapito"};

// "Scheda informativa": the template with its fixed labels and empty values.
report::ReportTemplate documentListTemplate();

// Fills the template: portrait, the header values from the case card's controls as they are on
// screen (`cardText` gives the text of the card's control of a name), the documents as given
// (`documents` holds up to 32 texts, the rest stay empty), every value trimmed, and the footer.
void fill(report::ReportTemplate& list, const std::function<QString(const QString&)>& cardText,
          const QStringList& documents);

}  // namespace case_documents_print
