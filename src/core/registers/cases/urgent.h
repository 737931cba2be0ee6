#pragma once

#include <QString>

#include "search/list_lines.h"

class Archive;

// The urgent cases: every card whose flag holds "Sì", one line each with its card's position,
// built as the case search builds its lines (subject, protocol, opening date, client, contact and
// progress in fixed-width columns).
namespace cases {

inline const QString kUrgentCaption = QStringLiteral(" Riepilogo pratiche urgenti");
inline const QString kUrgentPrintTitle = QStringLiteral("Riepilogo Pratiche Urgenti");

// Appends the lines of the urgent cases of `archive` to `lines`, in file order. A failure while
// reading throws ArchiveError and leaves the lines read so far in `lines`.
void appendUrgentLines(Archive& archive, ListLines& lines);

}  // namespace cases
