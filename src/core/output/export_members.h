#pragma once

#include "export_member.h"

// The export of each register: one description per export window. A register's export is added
// here as one more function returning its member.
namespace exporting {

// "TfrmExpAllievi": the student archive "Allievi.pro" to "Registro_Allievi.xls".
const Member& studentsExport();

}  // namespace exporting
