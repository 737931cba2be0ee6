#include "flagged_lines.h"

#include "archive/archive.h"
#include "record_search.h"

namespace search {

void appendFlaggedLines(Archive& archive, const SearchMember& member, QStringView flag, ListLines& lines)
{
    const LineBuilder builder(member);
    archive.scan([&](int position, const char* bytes) {
        if (Record(*member.layout, bytes).flag(flag) == true) builder.appendLine(bytes, position, lines);
        return true;
    });
}

}  // namespace search
