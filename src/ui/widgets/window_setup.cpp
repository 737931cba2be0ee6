/*
 * Sets up top-level windows: makeFixedDialog titles a window, gives it dialog flags without
 * title-bar buttons and a fixed client size, then centres it on the primary screen's available
 * area, while centreOnOwner centres it on its owner's top-level window instead.
 */
#include "window_setup.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace window_setup {

void makeFixedDialog(QWidget* window, const QString& title, const QSize& clientSize)
{
    window->setWindowTitle(title);
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setFixedSize(clientSize);
    centreOnScreen(window);
}

void centreOnScreen(QWidget* window)
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // The frame geometry includes the window frame, so the framed window as a whole is
        // centred, not just its client area.
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

void centreOnOwner(QWidget* window, QWidget* owner)
{
    if (!owner || !owner->isVisible()) return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(owner->window()->frameGeometry().center());
    window->move(frame.topLeft());
}

}  // namespace window_setup
