/*
 * Lists each member once, as pointers to the tables their functions return by reference.
 */
#include "search_members.h"

namespace searchmembers {

std::vector<const search::SearchMember*> all()
{
    return {
        &students(),
        &staff(),
        &equipment(),
        &fleet(),
        &courses(),
        &schedule(),
        &cases(),
        &protocol(),
    };
}

}  // namespace searchmembers
