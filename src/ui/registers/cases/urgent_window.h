#pragma once

class CardWindow;

// " Riepilogo pratiche urgenti" (TfrmUrgenti): the cases marked urgent, one line each in
// alphabetical order, with find in list, print, and a double click that loads the chosen line's
// own card into the case card. Opened modally over `card`; returns when closed.
void openUrgent(CardWindow* card);
