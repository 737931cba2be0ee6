#pragma once

#include "output/export_member.h"

namespace fleet {

// "TfrmExpFlotta": the vehicle archive "Flotta_Automezzi.pro" to "Parco_Veicolare.xls".
const exporting::Member& exportMember();

}  // namespace fleet
