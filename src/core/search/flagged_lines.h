#pragma once

#include <QStringView>

#include "list_lines.h"
#include "search_member.h"

class Archive;

namespace search {

// Appends to `lines`, in file order, the search line of every record of `archive` whose flag
// `flag` holds "Sì" (empty, "No" or any other text does not count), each with its position: the
// lists of the available vehicles and of the urgent cases. A failure while reading throws
// ArchiveError and leaves the lines read so far in `lines`.
void appendFlaggedLines(Archive& archive, const SearchMember& member, QStringView flag, ListLines& lines);

}  // namespace search
