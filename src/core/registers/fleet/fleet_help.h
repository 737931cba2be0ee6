#pragma once

#include <QString>

namespace fleet {

// The help topic "Applicazione Parco Veicolare.": paragraphs separated by an empty line.
QString helpText();

}  // namespace fleet
