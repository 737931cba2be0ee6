#pragma once

#include <QString>

namespace schedule {

// The help topic "Applicazione Scadenzario Attività.": paragraphs separated by an empty line.
QString helpText();

}  // namespace schedule
