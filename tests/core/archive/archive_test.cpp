#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <set>

#include "archive/archive.h"

namespace {

constexpr int R = 16;

QByteArray recordOf(char c) { return QByteArray(R, c); }

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

class ArchiveTest : public ::testing::Test {
protected:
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
    EXPECT_THROW(archive.read(3), ArchiveError);
}

TEST_F(ArchiveTest, AppendGivesTheNextPositionAndOverwriteTouchesOnlyItsRecord)
{
    Archive archive(path(), R);
    EXPECT_EQ(archive.append(recordOf('a').constData()), 1);
    EXPECT_EQ(archive.append(recordOf('b').constData()), 2);
    EXPECT_EQ(archive.append(recordOf('c').constData()), 3);
    archive.overwrite(2, recordOf('X').constData());
    EXPECT_EQ(fileBytes(path()), recordOf('a') + recordOf('X') + recordOf('c'));
    EXPECT_EQ(QByteArray(archive.read(3).data(), R), recordOf('c'));
    EXPECT_EQ(archive.count(), 3);
}

TEST_F(ArchiveTest, ReadOnlyFolderFailsWithoutCreatingAFile)
{
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    if (QFileInfo(dir.path()).isWritable() && QFile(dir.filePath("probe")).open(QIODevice::WriteOnly))
        GTEST_SKIP() << "running with permissions that ignore read-only folders";
    EXPECT_THROW(Archive(path(), R), ArchiveError);
    EXPECT_FALSE(QFile::exists(path()));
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
    if (QFile(path()).open(QIODevice::ReadWrite)) GTEST_SKIP() << "running with permissions that ignore read-only files";
    EXPECT_THROW(Archive(path(), R), ArchiveError);
    EXPECT_EQ(fileBytes(path()), recordOf('a'));
}

TEST_F(ArchiveTest, HeldLockGivesAnErrorAndWritesNothing)
{
    Archive archive(path(), R);
    archive.append(recordOf('a').constData());
    // Another live process on this machine holds the lock: our pid stands in for it.
    QLockFile other(path() + QStringLiteral(".lck"));
    ASSERT_TRUE(other.tryLock(0));
    EXPECT_THROW(archive.append(recordOf('b').constData()), ArchiveError);
    EXPECT_THROW(archive.overwrite(1, recordOf('b').constData()), ArchiveError);
    other.unlock();
    EXPECT_EQ(fileBytes(path()), recordOf('a'));
}

TEST_F(ArchiveTest, LockOfADeadProgramDoesNotBlock)
{
    // A lock file naming a process that no longer exists, as a crash leaves it.
    {
        QFile f(path() + QStringLiteral(".lck"));
        f.open(QIODevice::WriteOnly);
        f.write("999999\nrotamia\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    Archive archive(path(), R);
    EXPECT_EQ(archive.append(recordOf('a').constData()), 1);
}

TEST_F(ArchiveTest, ConcurrentAppendsFromSeveralProcessesKeepEveryRecord)
{
    constexpr int kWriters = 8;
    constexpr int kRecords = 200;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int w = 0; w < kWriters; ++w) {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral(ROTAMIA_TEST_HELPERS "/archive_appender"),
                 {path(), QString::number(kRecords), QString::number(w)});
        writers.push_back(std::move(p));
    }
    for (auto& p : writers) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }

    Archive archive(path(), 64);
    ASSERT_EQ(archive.count(), kWriters * kRecords);
    std::set<std::pair<int, int>> seen;
    archive.scan([&](int, const char* b) {
        const int writer = static_cast<unsigned char>(b[0]);
        const int seq = static_cast<unsigned char>(b[1]) | (static_cast<unsigned char>(b[2]) << 8);
        for (int i = 3; i < 64; ++i) EXPECT_EQ(b[i], char((writer * 31 + seq * 7 + i) & 0xFF));
        seen.insert({writer, seq});
        return true;
    });
    EXPECT_EQ(int(seen.size()), kWriters * kRecords);
}
