#pragma once

#include <QString>

namespace courses {

// The help topic "Applicazione Registro Corsi.": eleven paragraphs separated by an empty line.
QString helpText();

}  // namespace courses
