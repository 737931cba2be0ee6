#pragma once

#include <QString>

namespace staff {

// The help topic "Applicazione Personale Didattico.": ten paragraphs separated by an empty line.
QString helpText();

}  // namespace staff
