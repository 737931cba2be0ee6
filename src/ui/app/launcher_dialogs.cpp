#include "launcher_dialogs.h"

// The help, information and product windows arrive with the output subsystem.
void openLauncherHelp(QWidget*) {}
void openInformation(QWidget*) {}
void openProductWindow(QWidget*) {}
