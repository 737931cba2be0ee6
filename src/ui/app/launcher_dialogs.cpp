/*
 * Runs the launcher's help topic, information window and product window modally; each window lives
 * on the stack.
 */
#include "launcher_dialogs.h"

#include "help_windows.h"

void openLauncherHelp(QWidget* owner) { openHelp(owner, QStringLiteral("TfrmAvvio")); }

void openInformation(QWidget* owner)
{
    TfrmInfo window(owner);
    window.exec();
}

void openProductWindow(QWidget* owner)
{
    TfrmSplash window(owner);
    window.exec();
}
