#pragma once

#include "output/export_member.h"

namespace staff {

// "TfrmExpIstruttori": the staff archive "Dipendenti.pro" to "Personale_Didattico.xls".
const exporting::Member& exportMember();

}  // namespace staff
