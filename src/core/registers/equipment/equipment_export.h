#pragma once

#include "output/export_member.h"

namespace equipment {

// "TfrmExpAttrezzature": the equipment inventory "Attrezzature.pro" to "Attrezzature.xls".
const exporting::Member& exportMember();

}  // namespace equipment
