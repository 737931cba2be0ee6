#pragma once

#include "app/register_window.h"

// The window of a register whose card is not built yet: its title, a notice and the way back.
class PlaceholderWindow : public RegisterWindow {
    Q_OBJECT
public:
    PlaceholderWindow(const QString& className, const QString& title);
};
