#pragma once

#include <QString>
#include <optional>

// The scrambled password of the installation, kept in the password file beside the program.
namespace password {

inline const QString kFileName = QStringLiteral("unins000.dll");
inline const QString kSection = QStringLiteral("Accesso");
inline const QString kKey = QStringLiteral("Valore");
inline const QString kDefault = QStringLiteral("girasolebianco");

// Two upper-case hexadecimal digits per character, each character reduced to its low 8 bits.
QString scramble(const QString& plain);
// The plain text of a scrambled value; an odd last digit is ignored. Nothing if a pair is not
// hexadecimal.
std::optional<QString> unscramble(const QString& hex);

// How a typed password is compared and stored: trimmed, letters a to z in upper case.
QString normalised(const QString& typed);

// The stored password of the file at `path`: "" when the file or the key is missing, nothing
// when the file cannot be read or its value is malformed.
std::optional<QString> readStored(const QString& path);
// Stores `newPassword` (normalised, scrambled); false when the file cannot be written.
bool writeStored(const QString& path, const QString& newPassword);

}  // namespace password
