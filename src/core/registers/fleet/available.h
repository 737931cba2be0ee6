#pragma once

#include <QString>

#include "search/list_lines.h"

class Archive;

// The vehicles available today: every card whose flag holds "Sì", one line each with its card's
// position, built as the vehicle search builds its lines (make and model, plate, owner, contact,
// notes in fixed-width columns, so the plate always starts at character 40).
namespace fleet {

inline const QString kAvailableTitle = QStringLiteral("Riepilogo veicoli disponibili");

// Appends the lines of the available vehicles of `archive` to `lines`, in file order. A failure
// while reading throws ArchiveError and leaves the lines read so far in `lines`.
void appendAvailableLines(Archive& archive, ListLines& lines);

}  // namespace fleet
