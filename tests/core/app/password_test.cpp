#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/password.h"

TEST(Password, ScrambleThenUnscrambleGivesEveryByteValueBack)
{
    QString all;
    for (int c = 0; c < 256; ++c) all += QChar(char16_t(c));
    const QString hex = password::scramble(all);
    EXPECT_EQ(hex.size(), 512);
    EXPECT_EQ(hex, hex.toUpper());
    EXPECT_EQ(password::unscramble(hex), std::optional<QString>(all));
    EXPECT_EQ(password::unscramble(hex.toLower()), std::optional<QString>(all));
}

TEST(Password, KnownScrambledValueAndItsEdgeCases)
{
    // The first byte: 'G' (0x47) XOR (30529 >> 8 = 0x77) = 0x30.
    const QString hex = password::scramble(QStringLiteral("GIRASOLEBIANCO"));
    EXPECT_TRUE(hex.startsWith(QStringLiteral("30")));
    // An odd last digit is ignored.
    EXPECT_EQ(password::unscramble(hex + QStringLiteral("7")), std::optional<QString>(QStringLiteral("GIRASOLEBIANCO")));
    EXPECT_EQ(password::unscramble(QStringLiteral("3G")), std::nullopt);
    EXPECT_EQ(password::unscramble(QString()), std::optional<QString>(QString()));
}

TEST(Password, StoredValueIsReadAndWrittenInThePasswordFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(password::kFileName);
    EXPECT_EQ(password::readStored(path), std::optional<QString>(QString()));  // missing file
    ASSERT_TRUE(password::writeStored(path, QStringLiteral("  nuova parola ")));
    EXPECT_EQ(password::readStored(path), std::optional<QString>(QStringLiteral("NUOVA PAROLA")));
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    EXPECT_TRUE(f.readAll().startsWith("[Accesso]\r\nValore="));
    f.close();
    f.open(QIODevice::WriteOnly);
    f.write("[Accesso]\r\nValore=ZZ\r\n");
    f.close();
    EXPECT_EQ(password::readStored(path), std::nullopt);
}

// The password file as editors save it: each form is either read right or reported unreadable,
// never taken for a wrong password.
TEST(Password, FileSavedByAnEditorIsReadOrReportedUnreadable)
{
    const QByteArray hex = password::scramble(QStringLiteral("GIRASOLEBIANCO")).toLatin1();
    const QString text = QStringLiteral("[Accesso]\r\nValore=") + QString::fromLatin1(hex) + QStringLiteral("\r\n");
    QByteArray utf16le("\xFF\xFE");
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
    EXPECT_EQ(f.readAll(), utf16le.mid(2));
}
