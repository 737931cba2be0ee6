#pragma once

#include <QString>
#include <optional>

// The scrambled password of the installation, kept in the password file beside the program.
namespace password {

inline const QString kFileName = QStringLiteral("unins000.dll");
inline const QString kSection = QStringLiteral("Accesso");
inline const QString kKey = QStringLiteral("Valore");
inline const QString kDefault = QStringLiteral("girasolebianco");

// Two upper-case hexadecimal digits per character: the character's Windows-1252 byte,
// scrambled. For characters up to 255 outside 0x80-0x9F that byte is the character's own code.
QString scramble(const QString& plain);
// The plain text of a scrambled value, each byte read as Windows-1252; an odd last digit is
// ignored. Nothing if a pair is not hexadecimal.
std::optional<QString> unscramble(const QString& hex);

// The first character of a new password that the password file cannot hold (one byte of
// Windows-1252 per character), or "" when it holds them all.
QString unstorableCharacter(const QString& newPassword);

// How a typed password is compared and stored: trimmed, letters a to z in upper case.
QString normalised(const QString& typed);

// The stored password of the file at `path`: "" when the file or the key is missing, nothing
// when the file cannot be read or its value is malformed.
std::optional<QString> readStored(const QString& path);
// Stores `newPassword` (normalised, scrambled); false when the file cannot be written or the
// password holds a character the file cannot hold (nothing is written then).
bool writeStored(const QString& path, const QString& newPassword);

}  // namespace password
