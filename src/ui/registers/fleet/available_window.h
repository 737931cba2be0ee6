#pragma once

class CardWindow;

// " Riepilogo veicoli disponibili" (TfrmDisponibili): the vehicles marked available, one line each
// in alphabetical order, with find in list, print, and a double click that loads the chosen
// line's own card into the vehicle card. Opened modally over `card`; returns when closed.
void openAvailable(CardWindow* card);
