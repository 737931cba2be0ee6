#pragma once

class QWidget;

// The launcher's own dialogs: the program overview in the help window, the information
// window and the product window.
void openLauncherHelp(QWidget* owner);
void openInformation(QWidget* owner);
void openProductWindow(QWidget* owner);
