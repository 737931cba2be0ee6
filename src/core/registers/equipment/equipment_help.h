#pragma once

#include <QString>

namespace equipment {

// The help topic "Applicazione Inventario Attrezzature.": paragraphs separated by an empty line.
QString helpText();

}  // namespace equipment
