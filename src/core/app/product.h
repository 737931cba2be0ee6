#pragma once

#include <QString>

// The vendor's details, shown in the information and product windows and in PDF files.
namespace product {

inline const QString kName = QStringLiteral("Rotamia");
inline const QString kVendor = QStringLiteral("Rotamia Software");
inline const QString kWebAddress = QStringLiteral("https://www.rotamia.it");
inline const QString kMailAddress = QStringLiteral("info@rotamia.it");

// The program's version, as the build gives it ("1.0.0").
QString version();

}  // namespace product
