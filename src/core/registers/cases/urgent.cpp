/*
 * Lists the urgent case cards through the shared flagged-line search on "chkUrgente".
 */
#include "urgent.h"

#include "search/flagged_lines.h"
#include "search/search_members.h"

namespace cases {

void appendUrgentLines(Archive& archive, ListLines& lines)
{
    search::appendFlaggedLines(archive, searchmembers::cases(), u"chkUrgente", lines);
}

}  // namespace cases
