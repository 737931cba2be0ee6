#pragma once

#include <QString>

namespace cases {

// The help topic "Applicazione Archivio Pratiche.": paragraphs separated by an empty line.
QString helpText();

}  // namespace cases
