#pragma once

#include "output/export_member.h"

namespace schedule {

// "TfrmExpScadenzario": the year's archive open on the schedule card to
// "Scadenzario_Autoscuola.xls". The window is given the archive's path.
const exporting::Member& exportMember();

// The nineteen columns of the schedule's exports, the grids' before their ordering key.
std::vector<exporting::Column> exportColumns();

}  // namespace schedule
