/*
 * Tests the student record layout and the fixed fields it is built from, each a length byte
 * followed by a fixed number of Windows-1252 bytes. A golden record, filled with put the way any
 * writer would, is loaded into a Record and rebuilt field by field to show that load and store
 * give back the same bytes. fixed_field's load and store are checked on remnants, overlong length
 * bytes, trimming and cutting, and a flag field on contents it does not know.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "archive/fixed_field.h"
#include "registers/students/student_layout.h"

namespace {

// Writes a field the way any writer might: length byte, Windows-1252 text, zeros after.
void put(QByteArray& record, int offset, int capacity, const QByteArray& text)
{
    // The length byte is the text's size as given; callers pass texts within capacity.
    record[offset] = char(text.size());
    // Zeros after the text match what store writes, so the rebuilt record can equal this one byte
    // for byte.
    for (int i = 0; i < capacity; ++i) record[offset + 1 + i] = i < text.size() ? text[i] : '\0';
}

}  // namespace

TEST(RecordLayout, StudentOffsetsFollowTheFieldOrder)
{
    const RecordLayout& layout = students::layout();
    EXPECT_EQ(layout.size(), 3141);
    struct Case {
        const char* name;
        int offset;
    };
    // Each offset is the sum of the sizes before it, a length byte plus capacity: txtCodiceCor at
    // 0 takes 1 + 30 bytes, so the next field starts at 31.
    for (const Case& c : {Case{"txtCodiceCor", 0}, Case{"txtAllievo", 248}, Case{"txtCodFiscPro", 434},
                          Case{"txtNote", 1381}, Case{"chkRicontatta", 1632}, Case{"lblFile01", 1635},
                          Case{"lblDesc03", 2890}}) {
        EXPECT_EQ(layout.offset(layout.indexOf(QString::fromLatin1(c.name))), c.offset) << c.name;
    }
}

TEST(RecordLayout, GoldenStudentRecordLoadsAndStoresBackTheSameBytes)
{
    QByteArray golden(3141, '\0');
    put(golden, 0, 30, "B-2026/01");
    put(golden, 31, 50, "Patente B - Modalit\xE0 serale");
    put(golden, 248, 120, "ROSSI MARIO");
    put(golden, 431, 2, "RM");
    put(golden, 434, 16, "RSSMRA80A01H501U");
    put(golden, 1381, 250, "Quota \x80 350 versata");
    put(golden, 1632, 2, "S\xEC");
    put(golden, 1635, 250, "/home/segreteria/foglio_rosa.pdf");

    const Record record(students::layout(), golden.constData());
    // Bytes above 0x7F load as Windows-1252 characters, as the euro sign in txtNote shows too.
    EXPECT_EQ(record.text(u"txtTipologiaCor"), QStringLiteral("Patente B - Modalit\u00e0 serale"));
    EXPECT_EQ(record.text(u"txtNote"), QStringLiteral("Quota \u20ac 350 versata"));
    EXPECT_EQ(record.flag(u"chkRicontatta"), std::optional<bool>(true));
    // A field left all zeros loads as empty text.
    EXPECT_EQ(record.text(u"txtDataIsc"), QString());

    Record rebuilt(students::layout());
    // Every field, the flag included, is stored back through setText, so the bytes must match the
    // golden record exactly.
    for (int i = 0; i < students::layout().fieldCount(); ++i) rebuilt.setText(i, record.text(i));
    EXPECT_EQ(QByteArray(rebuilt.data(), 3141), golden);
    EXPECT_EQ(QByteArray(golden.constData() + 1632, 3), QByteArray("\x02\x53\xEC", 3));
}

TEST(FixedField, LoadReadsOnlyTheCountedBytes)
{
    // A shorter text written over a longer one leaves remnants after its length.
    char field[11];
    std::memcpy(field, "\x04ROMAGNOLI!", 11);
    // Only the 4 counted bytes are read; the remnant after them is ignored.
    EXPECT_EQ(fixed_field::load(field, 10), QStringLiteral("ROMA"));
    // A length byte beyond the capacity is cut to it.
    field[0] = char(200);
    // A length of 200 is cut to the capacity of 10.
    EXPECT_EQ(fixed_field::load(field, 10), QStringLiteral("ROMAGNOLI!"));
}

TEST(FixedField, StoreTrimsCutsAndZeroes)
{
    struct Case {
        QString text;
        QByteArray expected;  // length byte and 5 bytes
    };
    // Blanks and tabs are trimmed before counting; text beyond the capacity of 5 is cut, and the
    // bytes after the text are zeroed.
    const Case cases[] = {
        {QStringLiteral("  ab \t"), QByteArray("\x02" "ab\0\0\0", 6)},
        {QStringLiteral("abcde"), QByteArray("\x05" "abcde", 6)},
        {QStringLiteral("abcdefgh"), QByteArray("\x05" "abcde", 6)},
        {QString(), QByteArray("\x00\0\0\0\0\0", 6)},
    };
    for (const Case& c : cases) {
        char field[6];
        // Filled with X so any byte store does not write shows up.
        std::memset(field, 'X', sizeof field);
        fixed_field::store(field, 5, c.text);
        EXPECT_EQ(QByteArray(field, 6), c.expected) << c.text.toStdString();
    }
}

TEST(RecordLayout, FlagWithOtherContentIsUnknown)
{
    Record record(students::layout());
    // A new record's flag field holds only zeros, which reads as unknown.
    EXPECT_EQ(record.flag(u"chkRicontatta"), std::nullopt);
    record.setText(u"chkRicontatta", QStringLiteral("si"));
    // Text other than what setFlag writes is unknown too, not false.
    EXPECT_EQ(record.flag(u"chkRicontatta"), std::nullopt);
    record.setFlag(u"chkRicontatta", false);
    EXPECT_EQ(record.flag(u"chkRicontatta"), std::optional<bool>(false));
}
