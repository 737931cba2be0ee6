#pragma once

#include <QString>

// The folder of a case: "Pratica_" and the case's position, in the program's folder. Positions
// never change, so the folder stays bound to its case; the program never moves or deletes it.
namespace cases {

QString folderName(int position);

// The full path of the case's folder, created with any missing parent folders when it does not
// exist yet. Empty when it cannot be created (a read-only program folder, a file in its place).
QString ensureFolder(int position);

}  // namespace cases
