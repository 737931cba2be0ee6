/*
 * Converts passwords to and from the hexadecimal text kept in the password file, and checks which
 * passwords that file can hold. Each character's Windows-1252 byte is XORed with the high byte of
 * a 16-bit key. The key starts at a fixed value and advances from each scrambled byte. Because
 * unscramble sees the same scrambled bytes, it regenerates the same keys. writeStored refuses
 * unstorable passwords, then normalises and scrambles the rest. readStored unscrambles the stored
 * value and trims it.
 */
#include "password.h"

#include <cstdint>

#include "settings/ini_file.h"
#include "text/cp1252.h"
#include "text/text_rules.h"

namespace password {
namespace {

constexpr std::uint16_t kStartKey = 30529;
constexpr std::uint16_t kMultiplier = 40503;
constexpr std::uint16_t kIncrement = 38117;

std::uint16_t nextKey(std::uint16_t key, std::uint8_t scrambled)
{
    // The sum is cut to 16 bits before multiplying, and the result is taken modulo 65536. For
    // example, key 0 with byte 0 gives kIncrement.
    return std::uint16_t((std::uint16_t(scrambled + key) * std::uint32_t(kMultiplier) + kIncrement) & 0xFFFF);
}

int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    return -1;
}

}  // namespace

QString scramble(const QString& plain)
{
    static const char* digits = "0123456789ABCDEF";
    QString out;
    std::uint16_t key = kStartKey;
    for (QChar c : plain) {
        const std::uint8_t x = cp1252::fromUnicode(c) ^ std::uint8_t(key >> 8);
        out += QLatin1Char(digits[x >> 4]);
        out += QLatin1Char(digits[x & 0xF]);
        key = nextKey(key, x);
    }
    return out;
}

std::optional<QString> unscramble(const QString& hex)
{
    QString out;
    std::uint16_t key = kStartKey;
    // Stopping at i + 1 < size drops an unpaired last digit.
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2) {
        const int hi = hexDigit(hex.at(i));
        const int lo = hexDigit(hex.at(i + 1));
        if (hi < 0 || lo < 0) return std::nullopt;
        const std::uint8_t x = std::uint8_t(hi * 16 + lo);
        // The key advances from the scrambled byte x, not the plain one, exactly as in scramble.
        out += cp1252::toUnicode(x ^ std::uint8_t(key >> 8));
        key = nextKey(key, x);
    }
    return out;
}

QString unstorableCharacter(const QString& newPassword)
{
    for (qsizetype i = 0; i < newPassword.size(); ++i) {
        const QChar c = newPassword.at(i);
        if (cp1252::holds(c)) continue;
        // A character beyond the Basic Multilingual Plane is a pair of code units: name it whole.
        if (c.isHighSurrogate() && i + 1 < newPassword.size() && newPassword.at(i + 1).isLowSurrogate())
            return newPassword.mid(i, 2);
        return QString(c);
    }
    return QString();
}

QString normalised(const QString& typed) { return text::trimmed(text::upperAscii(typed)); }

std::optional<QString> readStored(const QString& path)
{
    bool ok = true;
    // A missing key gives the empty default, which unscrambles to "".
    const QString value = IniFile(path).read(kSection, kKey, QString(), &ok);
    if (!ok) return std::nullopt;
    const std::optional<QString> plain = unscramble(value);
    if (!plain) return std::nullopt;
    return text::trimmed(*plain);
}

bool writeStored(const QString& path, const QString& newPassword)
{
    if (!unstorableCharacter(newPassword).isEmpty()) return false;
    return IniFile(path).write(kSection, kKey, text::trimmed(scramble(normalised(newPassword))));
}

}  // namespace password
