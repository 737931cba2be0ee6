/*
 * Frame closes are ignored and routed through leave, which hides the window and emits left; the
 * window is never destroyed.
 */
#include "register_window.h"

#include <QCloseEvent>

RegisterWindow::RegisterWindow(const QString& className, const QString& title)
{
    setObjectName(className);
    setWindowTitle(title);
}

void RegisterWindow::leave()
{
    hide();
    emit left();
}

void RegisterWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    leave();
}
