#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace icons {

// The icon of that freedesktop name from the desktop's icon theme; when the theme lacks it,
// a drawn badge of the given colour carrying `letter`, so a button never shows empty. A name
// beginning with ":/" is one of the program's own drawings (":/icons/tools/go-first.svg").
QIcon themed(const QString& name, const QColor& colour, const QString& letter);

// Chooses an installed icon theme when the desktop names none (plain X servers, tests).
void chooseTheme();

}  // namespace icons
