/*
 * Checks that the program's whole-file writers (stored password, settings file, spreadsheet export
 * and PDF properties) fail cleanly when a file operation fails, and that ReplacingFile keeps
 * permissions and symbolic links. The file_faults hooks count each Open, Write, Flush, Sync, Close
 * and Rename made since the last reset, and failAt arms one chosen call to fail with a given
 * errno. A clean run of each writer first records how many calls of each kind it makes. That first
 * or last call is then failed in turn, and the test checks the result, the old bytes and the
 * folder listing.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <map>
#include <sys/stat.h>

#include "app/password.h"
#include "output/pdf_info.h"
#include "output/spreadsheet.h"
#include "platform/file_faults.h"
#include "platform/replacing_file.h"
#include "settings/ini_file.h"

using file_faults::Operation;

namespace {

// QFile::readAll on a file that did not open gives an empty array, so a missing file reads as
// empty rather than failing the test here.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// ASSERT_TRUE in a void helper only returns from this helper, so a failed open stops the write but
// not the calling test. WriteOnly truncates, so the old contents are replaced completely.
void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Builds the smallest PDF with a valid cross-reference table. Object 1 starts right after the
// 9-byte header, so catalog is 9 and its xref entry reads "0000000009". The startxref value is the
// byte offset where the xref keyword begins.
QByteArray minimalPdf()
{
    QByteArray pdf = "%PDF-1.4\n";
    const qint64 catalog = pdf.size();
    pdf += "1 0 obj\n<< /Type /Catalog >>\nendobj\n";
    const qint64 xref = pdf.size();
    pdf += "xref\n0 2\n0000000000 65535 f \n" + QByteArray::number(catalog).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size 2 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// One whole-file writer of the program: the file it writes, what lies there before, and the write.
struct Writer {
    // Used both as the folder name for this writer and as the label in failure messages.
    const char* name;
    const char* fileName;
    // Contents put on disk before each write, so every run replaces the same old file.
    QByteArray before;
    // Writes the file at path and returns true only on success; the test expects false whenever an
    // injected fault hits.
    std::function<bool(const QString& path)> write;
};

// Builds fresh writer entries on each call; the spreadsheet lambda captures its own copy of the
// rows.
std::vector<Writer> writers()
{
    QList<QStringList> rows;
    // Enough rows that the spreadsheet reaches the disk in several blocks.
    for (int i = 0; i < 3000; ++i) rows << QStringList{QStringLiteral("Rossi %1").arg(i), QStringLiteral("Modalit\u00e0")};
    return {
        {"password", "unins000.dll", "[Accesso]\r\nValore=" + password::scramble(QStringLiteral("VECCHIA")).toLatin1() + "\r\n",
         [](const QString& path) { return password::writeStored(path, QStringLiteral("nuova")); }},
        {"settings", "Pliconia.ini", "[Numerazione]\r\nUltimo=12\r\n",
         [](const QString& path) { return IniFile(path).write(QStringLiteral("Numerazione"), QStringLiteral("Ultimo"), QStringLiteral("13")); }},
        {"spreadsheet", "Registro_Allievi.xls", "<html>vecchio</html>",
         [rows](const QString& path) {
             return spreadsheet::write(path, QStringLiteral("Registro Allievi"), {{QStringLiteral("Cognome"), 250}, {QStringLiteral("Note"), 300}}, rows);
         }},
        {"pdf properties", "Automezzo.pdf", minimalPdf(),
         [](const QString& path) {
             return pdf_info::appendProperties(path, {QStringLiteral("Scheda informativa"), {}, {}, {}, {}}, QDateTime(QDate(2026, 6, 15), QTime(10, 30)));
         }},
    };
}

// TearDown clears any armed fault and the counters, so a test that stops early leaves no failure
// pending for the next test.
class WholeFileWriters : public ::testing::Test {
protected:
    void TearDown() override { file_faults::reset(); }
    QTemporaryDir dir;
};

}  // namespace

// Every writer, every file operation it makes, failing at its first and at its last call: the
// failure is reported, the old file is byte-identical and no temporary file is left behind.
TEST_F(WholeFileWriters, AnyFailedOperationIsReportedAndLeavesTheOldFile)
{
    const Operation operations[] = {Operation::Open, Operation::Write, Operation::Flush, Operation::Sync,
                                    Operation::Close, Operation::Rename};
    // Each writer gets its own folder, so the file count at the end of each faulted run sees only
    // that writer's files.
    for (const Writer& w : writers()) {
        ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(w.name)));
        const QString folder = dir.filePath(QString::fromLatin1(w.name));
        const QString path = folder + u'/' + QString::fromLatin1(w.fileName);
        // A clean run tells which operations the writer makes and how often.
        put(path, w.before);
        file_faults::reset();
        // Clean run with counters freshly reset, so the counts read below belong to this single
        // write alone.
        ASSERT_TRUE(w.write(path)) << w.name;
        const QByteArray after = bytesOf(path);
        // The new contents must differ from the old ones, or the byte-identical checks below would
        // pass even if a failed write changed nothing.
        ASSERT_NE(after, w.before) << w.name;
        std::map<Operation, int> made;
        for (Operation op : operations) made[op] = file_faults::calls(op);
        // A nonzero Open, Sync and Rename count shows the writer writes to another file, syncs it
        // and renames it over the old one.
        EXPECT_GT(made[Operation::Open], 0) << w.name;
        EXPECT_GT(made[Operation::Sync], 0) << w.name;
        EXPECT_GT(made[Operation::Rename], 0) << w.name;

        for (Operation op : operations) {
            if (made[op] == 0) continue;  // small files reach the disk in one flush
            // Fails the first and the last call of the operation. When the writer makes only one
            // such call, both values are 1 and that call is tested twice.
            for (int n : {1, made[op]}) {
                put(path, w.before);
                file_faults::reset();
                // Write and Flush fail as a full disk would (ENOSPC); the other operations fail
                // with EIO.
                file_faults::failAt(op, n, op == Operation::Write || op == Operation::Flush ? ENOSPC : EIO);
                EXPECT_FALSE(w.write(path)) << w.name << " op " << int(op) << " call " << n;
                EXPECT_EQ(bytesOf(path), w.before) << w.name << " op " << int(op) << " call " << n;
                // Hidden is included so a leftover temporary file whose name starts with a dot is
                // still counted. Exactly one entry means only the target file remains.
                EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1) << w.name;
            }
        }
        // A clean run after all the faulted runs must give the same bytes as the first one, so no
        // fault leaves state behind that changes later writes.
        file_faults::reset();
        put(path, w.before);
        EXPECT_TRUE(w.write(path)) << w.name;
        EXPECT_EQ(bytesOf(path), after) << w.name;
    }
}

// The file is replaced through a symbolic link: the link must remain a link, and the file it
// points to gets the new contents and keeps its mode.
TEST_F(WholeFileWriters, NewFileKeepsThePermissionsOfTheOldAndALinkStaysALink)
{
    const QString real = dir.filePath(QStringLiteral("reale.ini"));
    const QString link = dir.filePath(QStringLiteral("Pliconia.ini"));
    put(real, "[A]\r\nx=1\r\n");
    QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    ASSERT_TRUE(QFile::link(real, link));
    // Replaces the file through the link's path, not through the real file's path.
    ASSERT_TRUE(ReplacingFile::replace(link, "[A]\r\nx=2\r\n"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(bytesOf(real), QByteArray("[A]\r\nx=2\r\n"));
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0660u);
}
