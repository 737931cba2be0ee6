#include "available.h"

#include "archive/archive.h"
#include "fleet_layout.h"
#include "search/record_search.h"
#include "search/search_members.h"

namespace fleet {

void appendAvailableLines(Archive& archive, ListLines& lines)
{
    const search::LineBuilder builder(searchmembers::fleet());
    archive.scan([&](int position, const char* bytes) {
        // A flag holding anything but "Sì" (empty, "No", another text) is not available.
        if (Record(layout(), bytes).flag(u"chkDisponibile") == true) builder.appendLine(bytes, position, lines);
        return true;
    });
}

}  // namespace fleet
