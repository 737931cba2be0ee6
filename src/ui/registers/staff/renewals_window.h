#pragma once

class CardWindow;

// " Riepilogo contratti in scadenza o scaduti" (TfrmDaRinnovare): the staff cards whose contract
// is due or past due, one line each in archive order, with find in list, print, and a double
// click that loads the card into the staff card. Opened modally over `card`; returns when closed.
void openRenewals(CardWindow* card);
