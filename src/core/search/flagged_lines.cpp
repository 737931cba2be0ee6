#include "flagged_lines.h"

#include <stdexcept>

#include "archive/archive.h"
#include "archive/fixed_field.h"
#include "record_search.h"

namespace search {

void appendFlaggedLines(Archive& archive, const SearchMember& member, QStringView flag, ListLines& lines)
{
    const LineBuilder builder(member);
    const int index = member.layout->indexOf(flag);
    if (index < 0) throw std::logic_error("no such flag: " + flag.toString().toStdString());
    const int offset = member.layout->offset(index);
    const int capacity = member.layout->field(index).capacity;
    archive.scan([&](int position, const char* bytes) {
        // Only the flag is decoded, not the whole record: the line is built from the bytes.
        if (fixed_field::load(bytes + offset, capacity) == flag_text::yes) builder.appendLine(bytes, position, lines);
        return true;
    });
}

}  // namespace search
