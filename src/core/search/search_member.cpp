/*
 * Finds a caller's tag by comparing both sides trimmed and case-sensitively, returning the first
 * matching entry.
 */
#include "search_member.h"

#include "text/text_rules.h"

namespace search {

const TagAction* SearchMember::actionFor(const QString& tag) const
{
    const QString wanted = text::trimmed(tag);
    for (const TagAction& action : tags)
        if (text::trimmed(action.tag) == wanted) return &action;
    return nullptr;
}

}  // namespace search
