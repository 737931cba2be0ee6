#pragma once

#include "output/export_member.h"

namespace cases {

// "TfrmExpPratiche": the case archive "Pratiche.pro" to "Pratiche.xls".
const exporting::Member& exportMember();

}  // namespace cases
