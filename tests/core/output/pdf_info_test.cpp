/*
 * Checks that document properties are written to an existing PDF as an appended incremental
 * update, and how text strings are encoded. The input is a small hand-built PDF with a classic
 * cross-reference table. After the update, the old bytes must be unchanged, and the appended
 * object, cross-reference section and trailer must point at each other by byte offset. A file that
 * is not a PDF and a missing file are both refused.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "output/pdf_info.h"

namespace {

// A minimal PDF with a classic cross-reference table, as a PDF writer leaves it.
QByteArray minimalPdf()
{
    QByteArray pdf = "%PDF-1.4\n";
    // Each offset is taken just before its object is appended, so it is that object's byte
    // position in the file.
    QList<qint64> offsets;
    offsets << pdf.size();
    pdf += "1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n";
    offsets << pdf.size();
    pdf += "2 0 obj\n<< /Type /Pages /Kids [] /Count 0 >>\nendobj\n";
    offsets << pdf.size();
    // Object 3 is the old Info dictionary, which the update must replace through a new trailer.
    pdf += "3 0 obj\n<< /Title (Vecchio) >>\nendobj\n";
    const qint64 xref = pdf.size();
    pdf += "xref\n0 4\n0000000000 65535 f \n";
    // Each entry is a ten-digit offset, generation 00000 and "n". The free entry for object 0
    // comes before them.
    for (qint64 o : offsets) pdf += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size 4 /Info 3 0 R /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

}  // namespace

TEST(PdfInfo, AppendsAnUpdateThatPointsAtTheNewProperties)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Scheda.pdf"));
    const QByteArray original = minimalPdf();
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(original);
    }
    const pdf_info::Properties p{QStringLiteral("Scheda informativa"), QStringLiteral("Scheda informativa"),
                                 QStringLiteral("Rotamia Software"), QStringLiteral("Rotamia Software"),
                                 QStringLiteral("Rotamia")};
    ASSERT_TRUE(pdf_info::appendProperties(path, p, QDateTime(QDate(2026, 6, 15), QTime(10, 30), Qt::UTC)));

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray updated = f.readAll();
    ASSERT_TRUE(updated.startsWith(original));
    // The update begins right at the old end of the file, so the new object 4 sits at the original
    // size.
    const QByteArray update = updated.mid(original.size());
    const qint64 objectAt = original.size();
    // Only the date part of CreationDate is checked; the time and zone that follow it are not
    // pinned.
    EXPECT_TRUE(update.startsWith("4 0 obj\n<<\n/Title (Scheda informativa)\n/Subject (Scheda informativa)\n"
                                  "/Author (Rotamia Software)\n/Creator (Rotamia Software)\n/Producer (Rotamia)\n"
                                  "/CreationDate (D:20260615"));
    EXPECT_TRUE(update.contains("xref\n4 1\n" + QByteArray::number(objectAt).rightJustified(10, '0') + " 00000 n \n"));
    // /Size grows to 5 to count object 4. /Prev holds the offset of the original xref table, which
    // links the new section to the old one.
    EXPECT_TRUE(update.contains("trailer\n<<\n/Size 5\n/Root 1 0 R\n/Info 4 0 R\n/Prev " +
                                QByteArray::number(original.indexOf("xref")) + "\n>>\n"));
    // The +1 skips the leading newline, so newXref is the position of "xref" itself.
    const qint64 newXref = updated.lastIndexOf("\nxref\n") + 1;
    EXPECT_TRUE(updated.endsWith("startxref\n" + QByteArray::number(newXref) + "\n%%EOF\n"));
}

TEST(PdfInfo, RefusesWhatIsNotAPdf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.pdf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a pdf");
    f.close();
    EXPECT_FALSE(pdf_info::appendProperties(path, {}, QDateTime::currentDateTime()));
    EXPECT_FALSE(pdf_info::appendProperties(dir.filePath(QStringLiteral("missing.pdf")), {}, QDateTime::currentDateTime()));
}

TEST(PdfInfo, TextStringsEscapeOrUseUnicode)
{
    // Plain text goes in parentheses, with "(", ")" and the backslash each escaped by a backslash.
    // "è" instead becomes <FEFF00E8>, a hex string of UTF-16 after the FEFF byte-order mark.
    EXPECT_EQ(pdf_info::pdfString(QStringLiteral("a(b)\\c")), QByteArray("(a\\(b\\)\\\\c)"));
    EXPECT_EQ(pdf_info::pdfString(QStringLiteral("\u00e8")), QByteArray("<FEFF00E8>"));
}
