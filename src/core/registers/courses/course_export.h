#pragma once

#include "output/export_member.h"

namespace courses {

// "TfrmExpCorsi": the course archive "Corsi.pro" to "Registro_Corsi.xls".
const exporting::Member& exportMember();

}  // namespace courses
