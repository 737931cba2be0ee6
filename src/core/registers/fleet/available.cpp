#include "available.h"

#include "archive/archive.h"
#include "archive/fixed_field.h"
#include "fleet_layout.h"
#include "search/record_search.h"
#include "search/search_members.h"

namespace fleet {

void appendAvailableLines(Archive& archive, ListLines& lines)
{
    const search::LineBuilder builder(searchmembers::fleet());
    const int flag = layout().indexOf(u"chkDisponibile");
    const int offset = layout().offset(flag);
    const int capacity = layout().field(flag).capacity;
    archive.scan([&](int position, const char* bytes) {
        // A flag holding anything but "Sì" (empty, "No", another text) is not available. Only the
        // flag is decoded: the line is built from the bytes.
        if (fixed_field::load(bytes + offset, capacity) == flag_text::yes) builder.appendLine(bytes, position, lines);
        return true;
    });
}

}  // namespace fleet
