/*
 * Tests Archive, a file of fixed-size records numbered from 1, which creates a missing file empty,
 * counts only whole records, appends, overwrites, reads and scans, and throws ArchiveError on
 * failure. Fault hooks from file_faults and helper programs run as separate processes play the
 * part of other workstations, held locks, killed writers and failing reads. With them the tests
 * check that errors leave the file as it was, that locks go with their holder, that reads never
 * see a half-written record and that concurrent appends keep every record. ArchiveTest gives each
 * test its own temporary folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "archive/archive.h"
#include "platform/file_faults.h"

namespace {

// The record size of most tests; the appender helper's files are opened with records of 64 bytes.
constexpr int R = 16;

QByteArray recordOf(char c) { return QByteArray(R, c); }

// Reads the file directly, past Archive, to check the bytes actually left on disk.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

class ArchiveTest : public ::testing::Test {
protected:
    // Every path lies in the fixture's temporary folder, which is removed with the fixture.
    QString path(const QString& name = QStringLiteral("Prova.pro")) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(ArchiveTest, MissingArchiveIsCreatedEmpty)
{
    Archive archive(path(), R);
    EXPECT_EQ(archive.count(), 0);
    EXPECT_TRUE(QFile::exists(path()));
    EXPECT_EQ(QFileInfo(path()).size(), 0);
}

TEST_F(ArchiveTest, TrailingPartialRecordIsNeitherCountedNorRead)
{
    {
        QFile f(path());
        f.open(QIODevice::WriteOnly);
        // 37 bytes: two whole records of 16 and 5 stray bytes, which count must leave out.
        f.write(recordOf('a') + recordOf('b') + QByteArray(5, 'z'));
    }
    Archive archive(path(), R);
    EXPECT_EQ(archive.count(), 2);
    std::vector<int> seen;
    archive.scan([&](int position, const char* bytes) {
        seen.push_back(position);
        EXPECT_EQ(bytes[0], position == 1 ? 'a' : 'b');
        return true;
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    // Position 3 would start at byte 32, and the 5 bytes there do not make a record.
    EXPECT_THROW(archive.read(3), ArchiveError);
}

TEST_F(ArchiveTest, AppendGivesTheNextPositionAndOverwriteTouchesOnlyItsRecord)
{
    Archive archive(path(), R);
    // Each append returns its position, one past the count before it, starting at 1.
    EXPECT_EQ(archive.append(recordOf('a').constData()), 1);
    EXPECT_EQ(archive.append(recordOf('b').constData()), 2);
    EXPECT_EQ(archive.append(recordOf('c').constData()), 3);
    archive.overwrite(2, recordOf('X').constData());
    // The overwrite replaced bytes 16 to 31 only; the records on either side are unchanged.
    EXPECT_EQ(fileBytes(path()), recordOf('a') + recordOf('X') + recordOf('c'));
    EXPECT_EQ(QByteArray(archive.read(3).data(), R), recordOf('c'));
    EXPECT_EQ(archive.count(), 3);
}

TEST_F(ArchiveTest, ReadOnlyFolderFailsWithoutCreatingAFile)
{
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    // When the process can still create files there, as a privileged user may, the refusal cannot
    // be observed.
    if (QFileInfo(dir.path()).isWritable() && QFile(dir.filePath("probe")).open(QIODevice::WriteOnly))
        GTEST_SKIP() << "running with permissions that ignore read-only folders";
    EXPECT_THROW(Archive(path(), R), ArchiveError);
    EXPECT_FALSE(QFile::exists(path()));
    // Write permission is given back so the temporary folder can be removed.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(ArchiveTest, UnreachableFolderFailsWithoutCreatingAFile)
{
    // A folder that cannot hold files, whatever the user's privileges: its path is a file.
    QFile(path(QStringLiteral("cartella"))).open(QIODevice::WriteOnly);
    const QString inside = path(QStringLiteral("cartella")) + QStringLiteral("/Prova.pro");
    EXPECT_THROW(Archive(inside, R), ArchiveError);
    EXPECT_FALSE(QFile::exists(inside));
}

TEST_F(ArchiveTest, ReadOnlyArchiveIsNeverEmptied)
{
    {
        Archive archive(path(), R);
        archive.append(recordOf('a').constData());
    }
    QFile::setPermissions(path(), QFile::ReadOwner);
    // Skipped when the read-only file can still be opened for writing.
    if (QFile(path()).open(QIODevice::ReadWrite)) GTEST_SKIP() << "running with permissions that ignore read-only files";
    EXPECT_THROW(Archive(path(), R), ArchiveError);
    // The failed open did not truncate: the record written earlier is still there.
    EXPECT_EQ(fileBytes(path()), recordOf('a'));
}

TEST_F(ArchiveTest, HeldLockGivesAnErrorAndWritesNothing)
{
    Archive archive(path(), R);
    archive.append(recordOf('a').constData());
    // A second handle stands in for another workstation: it holds the write lock of the archive.
    Archive other(path(), R);
    // The hook runs inside the first write of other, while other holds the lock: then archive may
    // neither append nor even read.
    file_faults::onCall(file_faults::Operation::Write, 1, [&] {
        EXPECT_THROW(archive.append(recordOf('b').constData()), ArchiveError);
        EXPECT_THROW(archive.read(1), ArchiveError);
    });
    other.overwrite(1, recordOf('c').constData());
    file_faults::reset();
    // Only other's overwrite reached the file; the refused append added nothing.
    EXPECT_EQ(fileBytes(path()), recordOf('c'));
}

TEST_F(ArchiveTest, LockDiesWithItsHolder)
{
    Archive archive(path(), R);
    archive.append(recordOf('a').constData());
    QProcess holder;
    holder.start(QStringLiteral(ROTAMIA_TEST_HELPERS "/archive_lock_holder"), {path()});
    // Output from the helper is taken as the sign that it holds the lock.
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    EXPECT_THROW(archive.append(recordOf('b').constData()), ArchiveError);
    holder.kill();  // SIGKILL: no chance to let go of anything
    ASSERT_TRUE(holder.waitForFinished(10000));
    // A SIGKILL lets go of no lock explicitly, yet the append now succeeds, so the lock ended with
    // the process.
    EXPECT_EQ(archive.append(recordOf('b').constData()), 2);

    // Killed in the middle of its saves, a writer blocks nobody and leaves whole records.
    QProcess writer;
    writer.start(QStringLiteral(ROTAMIA_TEST_HELPERS "/archive_appender"), {path(QStringLiteral("Altro.pro")), "100000", "1"});
    ASSERT_TRUE(writer.waitForStarted());
    while (QFileInfo(path(QStringLiteral("Altro.pro"))).size() < 64 * 20) QThread::msleep(5);
    // The writer is killed once at least 20 records of 64 bytes are on disk, long before its
    // 100000 appends are done.
    writer.kill();
    ASSERT_TRUE(writer.waitForFinished(10000));
    Archive other(path(QStringLiteral("Altro.pro")), 64);
    const int n = other.count();
    // The next append lands right after the whole records counted, and the killed writer's lock
    // stops nobody.
    EXPECT_EQ(other.append(QByteArray(64, 'z').constData()), n + 1);
}

TEST_F(ArchiveTest, WritableArchiveInAReadOnlyFolderSaves)
{
    {
        Archive archive(path(), R);
        archive.append(recordOf('a').constData());
    }
    ::chmod(QFile::encodeName(dir.path()).constData(), 0555);
    ::chmod(QFile::encodeName(path()).constData(), 0666);
    // The save runs as a user the folder's permissions hold for: as root, in a child that has
    // become nobody.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // Child exit codes: 0 saved as expected, 1 wrong position, 2 ArchiveError, 3 could not drop
    // root, 4 the folder accepted a new file; 3 and 4 skip the test.
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        if (::access(QFile::encodeName(dir.path() + "/probe").constData(), F_OK) != 0 &&
            ::open(QFile::encodeName(dir.path() + "/probe").constData(), O_CREAT | O_WRONLY, 0666) >= 0)
            ::_exit(4);  // the folder is writable after all
        try {
            Archive archive(path(), R);
            archive.overwrite(1, recordOf('b').constData());
            ::_exit(archive.append(recordOf('c').constData()) == 2 ? 0 : 1);
        } catch (const ArchiveError&) {
            ::_exit(2);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    // The folder was made writable again just before, ahead of any assertion that could end the
    // test.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 3 || WEXITSTATUS(status) == 4) GTEST_SKIP() << "no user the folder holds for";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Overwrite and append went into the existing file, though the folder itself accepted no new
    // file.
    EXPECT_EQ(fileBytes(path()), recordOf('b') + recordOf('c'));
}

TEST_F(ArchiveTest, ReadsSeeWholeRecordsWhileAnotherProcessOverwrites)
{
    // Records spanning several memory pages, so a write is never one copy.
    constexpr int kSize = 3 * 4096 + 1234;
    {
        Archive archive(path(), kSize);
        archive.append(std::vector<char>(kSize, 'A').data());
    }
    QProcess writer;
    writer.start(QStringLiteral(ROTAMIA_TEST_HELPERS "/archive_overwriter"), {path(), QString::number(kSize), "400"});
    ASSERT_TRUE(writer.waitForStarted());
    int reads = 0;
    int torn = 0;
    // Keeps reading until the writer has exited, and at least once; each pass opens a fresh
    // Archive.
    while (writer.state() != QProcess::NotRunning || reads == 0) {
        Archive archive(path(), kSize);
        const std::vector<char> bytes = archive.read(1);
        const char first = bytes[0];
        // A whole record holds the same letter, A or B, in each of its bytes; anything else counts
        // as torn.
        if ((first != 'A' && first != 'B') || std::count(bytes.begin(), bytes.end(), first) != kSize) ++torn;
        ++reads;
        // A zero wait lets QProcess notice the exit without blocking, so state() changes.
        writer.waitForFinished(0);
    }
    EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
}

TEST_F(ArchiveTest, PositionsBeyondAnIntAreRefusedNeverWritten)
{
    // Sparse files: one-byte records numbered up to the last int position and one past it.
    QFile full(path());
    ASSERT_TRUE(full.open(QIODevice::ReadWrite));
    if (!full.resize(qint64(INT_MAX))) GTEST_SKIP() << "the file system takes no file this large";
    full.close();
    {
        Archive archive(path(), 1);
        // INT_MAX one-byte records use up every int position, so an append would need position
        // INT_MAX + 1 and is refused.
        EXPECT_EQ(archive.count(), INT_MAX);
        EXPECT_THROW(archive.append("x"), ArchiveError);
    }
    // The refused append left the size untouched.
    EXPECT_EQ(QFileInfo(path()).size(), qint64(INT_MAX));
    ASSERT_TRUE(QFile::resize(path(), qint64(INT_MAX) + 5));
    Archive archive(path(), 1);
    // With INT_MAX + 5 records the count itself does not fit an int, so count, append and
    // overwrite all throw.
    EXPECT_THROW(archive.count(), ArchiveError);
    EXPECT_THROW(archive.append("x"), ArchiveError);
    EXPECT_THROW(archive.overwrite(6, "x"), ArchiveError);
    EXPECT_EQ(QFileInfo(path()).size(), qint64(INT_MAX) + 5);
    QFile::remove(path());
}

TEST_F(ArchiveTest, ScanOfAFileCutShortOrFailingMidwayEndsCleanly)
{
    constexpr int kSize = 4000;  // 262 records in the scan's first block of a megabyte
    {
        Archive archive(path(), kSize);
        for (int i = 0; i < 600; ++i) archive.append(std::vector<char>(kSize, char('a' + i % 26)).data());
    }
    // Another process cuts the file to half between the scan's two reads: the scan lists what it read.
    Archive archive(path(), kSize);
    // The hook runs at the scan's second read, after the first block was read from the full file
    // of 600 records.
    file_faults::onCall(file_faults::Operation::Read, 2, [&] {
        QProcess::execute(QStringLiteral("truncate"), {"-s", QString::number(300 * kSize), path()});
    });
    int last = 0;
    archive.scan([&](int position, const char* bytes) {
        EXPECT_EQ(bytes[0], char('a' + (position - 1) % 26));
        last = position;
        return true;
    });
    // The scan stops at the new end, position 300, without an error for records that are gone.
    EXPECT_EQ(last, 300);
    // A read that fails (a broken network share) is an error, never a crash.
    file_faults::reset();
    // The first block reads, the second fails, so the error comes midway through a scan already
    // under way.
    file_faults::failAt(file_faults::Operation::Read, 2, EIO);
    EXPECT_THROW(archive.scan([](int, const char*) { return true; }), ArchiveError);
    file_faults::reset();
}

TEST_F(ArchiveTest, ConcurrentAppendsFromSeveralProcessesKeepEveryRecord)
{
    constexpr int kWriters = 8;
    constexpr int kRecords = 200;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int w = 0; w < kWriters; ++w) {
        auto p = std::make_unique<QProcess>();
        // Each writer gets its index, which its records carry in their first byte.
        p->start(QStringLiteral(ROTAMIA_TEST_HELPERS "/archive_appender"),
                 {path(), QString::number(kRecords), QString::number(w)});
        writers.push_back(std::move(p));
    }
    for (auto& p : writers) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }

    Archive archive(path(), 64);
    // 8 writers of 200 records: 1600 whole records, none lost and none merged with another.
    ASSERT_EQ(archive.count(), kWriters * kRecords);
    std::set<std::pair<int, int>> seen;
    archive.scan([&](int, const char* b) {
        const int writer = static_cast<unsigned char>(b[0]);
        // Bytes 1 and 2 hold the sequence number, low byte first; the rest follow a pattern of
        // writer, sequence and offset, so bytes mixed from two writes fail the check.
        const int seq = static_cast<unsigned char>(b[1]) | (static_cast<unsigned char>(b[2]) << 8);
        for (int i = 3; i < 64; ++i) EXPECT_EQ(b[i], char((writer * 31 + seq * 7 + i) & 0xFF));
        seen.insert({writer, seq});
        return true;
    });
    // As many distinct pairs as records, so no record was stored twice or lost.
    EXPECT_EQ(int(seen.size()), kWriters * kRecords);
}
