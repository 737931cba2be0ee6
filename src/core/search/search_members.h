#pragma once

#include "search_member.h"

// The members of the search window family, one per register. A register adds its member here:
// a function returning its table (see search_member.h for the format), defined in a file of its
// own in this folder.
namespace searchmembers {

// TfrmTrovaAllievi: the student register "Allievi.pro". Its own tag "allievi" loads the card; the
// case card ("pratica") and the schedule card ("scadenzario") copy a student's data with it.
const search::SearchMember& students();

}  // namespace searchmembers
