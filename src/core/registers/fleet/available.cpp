/*
 * Lists the available vehicles by passing the fleet search member and the flag field
 * chkDisponibile to the shared flagged-line scan.
 */
#include "available.h"

#include "search/flagged_lines.h"
#include "search/search_members.h"

namespace fleet {

void appendAvailableLines(Archive& archive, ListLines& lines)
{
    search::appendFlaggedLines(archive, searchmembers::fleet(), u"chkDisponibile", lines);
}

}  // namespace fleet
