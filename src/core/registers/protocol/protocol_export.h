#pragma once

#include "output/export_member.h"

namespace protocol {

// "TfrmExpProtocollo": the open year's protocol archive to "Protocollo.xls". The archive is the
// one the protocol card works on, handed to the export window with its path.
const exporting::Member& exportMember();

// "TfrmRiepProtocollo": the documents of the period summary to "Protocollo.xls", sheet "Protocollo
// Documenti", in the columns of the archive export.
const exporting::Member& summaryMember();

}  // namespace protocol
