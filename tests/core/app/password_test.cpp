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
