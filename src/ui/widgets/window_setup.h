#pragma once

#include <QSize>
#include <QString>

class QWidget;

namespace window_setup {

// A fixed-size window of the given client area, with a title but no title-bar buttons,
// centred on the screen: it closes only through its own buttons.
void makeFixedDialog(QWidget* window, const QString& title, const QSize& clientSize);

// Centres a window on the screen it will appear on.
void centreOnScreen(QWidget* window);

// Centres a window on the window of its owner; nothing when the owner is missing or hidden.
void centreOnOwner(QWidget* window, QWidget* owner);

}  // namespace window_setup
