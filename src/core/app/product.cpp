/*
 * Gives the program's version from the build-time ROTAMIA_VERSION macro.
 */
#include "product.h"

namespace product {

QString version() { return QStringLiteral(ROTAMIA_VERSION); }

}  // namespace product
