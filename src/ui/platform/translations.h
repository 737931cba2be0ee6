#pragma once

// Qt's own texts (the buttons of message boxes, the print, page and file dialogs) in Italian,
// whatever the user's locale.
namespace translations {

// Loads Qt's Italian translation from the system's Qt translations. Without it the program
// runs with Qt's English texts and says nothing; returns whether it was loaded.
bool installItalian();

}  // namespace translations
