#pragma once

#include "export_member.h"

// The exports of the registers: one description per export window. A register may keep its
// member here or beside its own layout; the export window takes any of them.
namespace exporting {

// "TfrmExpAllievi": the student archive "Allievi.pro" to "Registro_Allievi.xls".
const Member& studentsExport();

}  // namespace exporting
