/*
 * Tests IniFile reading and writing Windows-1252 files with CRLF lines. Reading a missing file
 * gives the fallback with ok set, and the first write creates the file. Sections and keys are
 * matched without regard to case. Writes keep comments, other lines and the spelling of existing
 * names; a new key goes after the last key of its section, and a new section goes at the end.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "settings/ini_file.h"

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

}  // namespace

TEST(IniFile, MissingFileGivesTheFallbackAndFirstWriteCreatesIt)
{
    QTemporaryDir dir;
    const IniFile ini(dir.filePath("Pliconia.ini"));
    bool ok = false;
    // A missing file counts as a successful read, so ok is true and the fallback is returned.
    EXPECT_EQ(ini.read("Numerazione", "Ultimo", "0", &ok), QStringLiteral("0"));
    EXPECT_TRUE(ok);
    ASSERT_TRUE(ini.write("Numerazione", "Ultimo", "12"));
    EXPECT_EQ(bytesOf(dir.filePath("Pliconia.ini")), QByteArray("[Numerazione]\r\nUltimo=12\r\n"));
}

TEST(IniFile, KeepsOtherLinesAndNamesAsWrittenInWindows1252)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("impostazioni.ini");
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("; commento\r\n[Ufficio Posta]\r\nOperatore=Bianchi\r\nSede=Citt\xE0\r\n\r\n[Altro]\r\nx=1\r\n");
    }
    const IniFile ini(path);
    // Lower-case section and upper-case key still find "Sede", and the byte 0xE0 is read as "à".
    EXPECT_EQ(ini.read("ufficio posta", "SEDE"), QStringLiteral("Citt\u00e0"));
    ASSERT_TRUE(ini.write("Ufficio Posta", "Operatore", QStringLiteral("Verdi \u00c8")));
    // "Anno" lands after "Sede", before the blank line that ends the section.
    ASSERT_TRUE(ini.write("Ufficio Posta", "Anno", "2026"));
    ASSERT_TRUE(ini.write("Nuova Sezione", "Chiave Mista", "v"));
    EXPECT_EQ(bytesOf(path), QByteArray("; commento\r\n[Ufficio Posta]\r\nOperatore=Verdi \xC8\r\nSede=Citt\xE0\r\n"
                                        "Anno=2026\r\n\r\n[Altro]\r\nx=1\r\n[Nuova Sezione]\r\nChiave Mista=v\r\n"));
}
