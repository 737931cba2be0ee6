/*
 * Tests the password module: scramble turns a password into upper-case hexadecimal, two digits per
 * Windows-1252 byte, and unscramble turns such digits back in either case, while readStored and
 * writeStored keep the scrambled value under an [Accesso] section of the password file. Fixed
 * scrambled values keep files written earlier readable. Other tests check how odd, invalid and
 * empty values unscramble, and that files in encodings the reader does not take, or passwords with
 * characters outside Windows-1252, are refused and never read wrong or overwritten.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/password.h"
#include "text/cp1252.h"

TEST(Password, ScrambleThenUnscrambleGivesEveryWindows1252CharacterBack)
{
    QString all;
    // One character for each byte value from 0 to 255, so the round trip covers every character
    // the scramble can encode.
    for (int b = 0; b < 256; ++b) all += cp1252::toUnicode(static_cast<unsigned char>(b));
    const QString hex = password::scramble(all);
    // Two digits per character: 256 characters give 512 digits, and none of them is lower case.
    EXPECT_EQ(hex.size(), 512);
    EXPECT_EQ(hex, hex.toUpper());
    EXPECT_EQ(password::unscramble(hex), std::optional<QString>(all));
    // Lower-case digits unscramble to the same text.
    EXPECT_EQ(password::unscramble(hex.toLower()), std::optional<QString>(all));
}

TEST(Password, KnownScrambledValueAndItsEdgeCases)
{
    // The first byte: 'G' (0x47) XOR (30529 >> 8 = 0x77) = 0x30.
    const QString hex = password::scramble(QStringLiteral("GIRASOLEBIANCO"));
    EXPECT_TRUE(hex.startsWith(QStringLiteral("30")));
    // An odd last digit is ignored.
    EXPECT_EQ(password::unscramble(hex + QStringLiteral("7")), std::optional<QString>(QStringLiteral("GIRASOLEBIANCO")));
    // A pair holding a letter that is no hexadecimal digit refuses the whole value; nothing is
    // partly read.
    EXPECT_EQ(password::unscramble(QStringLiteral("3G")), std::nullopt);
    // An empty value unscrambles to an empty password, not to a failure.
    EXPECT_EQ(password::unscramble(QString()), std::optional<QString>(QString()));
}

TEST(Password, CharactersAreScrambledAsTheirWindows1252Bytes)
{
    // Values written before characters went through Windows-1252: every file written then still
    // reads the same, so its password is still accepted.
    EXPECT_EQ(password::scramble(QStringLiteral("GIRASOLEBIANCO")), QStringLiteral("30D9FC28C55C48345F0972665F2D"));
    const QString latin = QStringLiteral("\u00c0\u00c8\u00cc\u00d2\u00d9 \u00e0\u00e8\u00ec\u00f2\u00f9 \u00a9\u00b0\u00ff!~");
    EXPECT_EQ(password::scramble(latin), QStringLiteral("B7CB9574B028D8791F2EE9EE3E63AC0693"));
    // The euro sign is byte 0x80: 0x80 XOR 0x77 = 0xF7. It comes back as the euro sign.
    const QString euro = password::scramble(QStringLiteral("\u20acURO"));
    EXPECT_TRUE(euro.startsWith(QStringLiteral("F7")));
    EXPECT_EQ(password::unscramble(euro), std::optional<QString>(QStringLiteral("\u20acURO")));
}

TEST(Password, StoredValueIsReadAndWrittenInThePasswordFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(password::kFileName);
    // A missing file is not an error: it reads as an empty stored password.
    EXPECT_EQ(password::readStored(path), std::optional<QString>(QString()));  // missing file
    ASSERT_TRUE(password::writeStored(path, QStringLiteral("  nuova parola ")));
    // The value is trimmed and upper-cased before it is scrambled, so the read gives the
    // normalised form.
    EXPECT_EQ(password::readStored(path), std::optional<QString>(QStringLiteral("NUOVA PAROLA")));
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    // Section and key are written with CR LF line ends.
    EXPECT_TRUE(f.readAll().startsWith("[Accesso]\r\nValore="));
    f.close();
    f.open(QIODevice::WriteOnly);
    f.write("[Accesso]\r\nValore=ZZ\r\n");
    f.close();
    // A stored value that does not unscramble makes the file unreadable (nullopt), which is kept
    // apart from an empty password.
    EXPECT_EQ(password::readStored(path), std::nullopt);
}

// The password file as editors save it: each form is either read right or reported unreadable,
// never taken for a wrong password.
TEST(Password, FileSavedByAnEditorIsReadOrReportedUnreadable)
{
    const QByteArray hex = password::scramble(QStringLiteral("GIRASOLEBIANCO")).toLatin1();
    const QString text = QStringLiteral("[Accesso]\r\nValore=") + QString::fromLatin1(hex) + QStringLiteral("\r\n");
    QByteArray utf16le("\xFF\xFE");
    // The text is plain ASCII, so each character becomes its byte followed by a zero byte; the
    // big-endian form below puts the zero first.
    for (QChar c : text) utf16le += char(c.unicode()), utf16le += '\0';
    QByteArray utf16be("\xFE\xFF");
    for (QChar c : text) utf16be += '\0', utf16be += char(c.unicode());
    const struct {
        const char* form;
        QByteArray bytes;
        std::optional<QString> stored;
    } cases[] = {
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF[Accesso]\r\nValore=" + hex + "\r\n", QStringLiteral("GIRASOLEBIANCO")},
        {"CR line ends", "[Accesso]\rValore=" + hex + "\r", QStringLiteral("GIRASOLEBIANCO")},
        {"LF line ends", "[Accesso]\nValore=" + hex + "\n", QStringLiteral("GIRASOLEBIANCO")},
        {"UTF-16 little endian", utf16le, std::nullopt},
        {"UTF-16 big endian", utf16be, std::nullopt},
        {"UTF-16 without a mark", utf16le.mid(2), std::nullopt},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(password::kFileName);
    for (const auto& c : cases) {
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        EXPECT_EQ(password::readStored(path), c.stored) << c.form;
    }
    // An unreadable file is never overwritten by a change either.
    EXPECT_FALSE(password::writeStored(path, QStringLiteral("nuova")));
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    // The last case written is left as it was: the refused change did not touch a byte.
    EXPECT_EQ(f.readAll(), utf16le.mid(2));
}

TEST(Password, APasswordTheFileCannotHoldIsNotWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(password::kFileName);
    // The euro sign exists in Windows-1252, so this password is written; it reads back
    // upper-cased.
    ASSERT_TRUE(password::writeStored(path, QStringLiteral("\u20acuro")));
    EXPECT_EQ(password::readStored(path), std::optional<QString>(QStringLiteral("\u20acURO")));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();

    struct Case {
        QString password;
        QString unstorable;
    };
    // unstorable is the character unstorableCharacter reports, empty when every character fits;
    // the last case is a surrogate pair and is reported as one whole character.
    const Case cases[] = {
        {QStringLiteral("\u20acuro \u00e8 \u0160"), QString()},
        {QStringLiteral("pi\u03c0greco"), QStringLiteral("\u03c0")},
        {QStringLiteral("a\u0080b"), QStringLiteral("\u0080")},  // a control code, not the euro sign
        {QStringLiteral("gatto\U0001F431"), QStringLiteral("\U0001F431")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(password::unstorableCharacter(c.password), c.unstorable) << qPrintable(c.password);
        // Storable passwords are not written here, so the file keeps the bytes captured before the
        // loop.
        if (c.unstorable.isEmpty()) continue;
        EXPECT_FALSE(password::writeStored(path, c.password));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // A refused password leaves the file byte for byte as it was before.
        EXPECT_EQ(f.readAll(), before);
        f.close();
    }
}
