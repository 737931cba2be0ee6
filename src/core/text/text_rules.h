#pragma once

#include <QString>

// Text rules shared by every window: trimming and the case conversions that touch
// only the letters a to z and A to Z (accented letters stay as they are).
namespace text {

// Removes leading and trailing blanks and control characters (codes up to 32).
QString trimmed(const QString& s);

QString upperAscii(const QString& s);
QString lowerAscii(const QString& s);

}  // namespace text
