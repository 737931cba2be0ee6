#pragma once

#include "registers/equipment/equipment_summaries.h"

class CardWindow;

// The summaries of the equipment card, each a list window opened modally over `card` that returns
// when closed; a double click on a line loads its card into the equipment card. The lists are
// sorted by their text. An archive that cannot be opened gives an empty list without a message.

// " Riepilogo revisioni in scadenza o scadute" (TfrmScadenze) or " Riepilogo revisioni scadute"
// (TfrmScadute).
void openRevisions(CardWindow* card, equipment::Revisions which);

// " Calcolo valore totale attrezzature" (TfrmValoreTotale): every item with a value, and the total
// beside "VALORE TOTALE:" in lblTotale, which the printed title carries too.
void openValueTotal(CardWindow* card);
