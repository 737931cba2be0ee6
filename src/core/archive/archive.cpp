#include "archive.h"

#include <QFileInfo>
#include <QDeadlineTimer>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>

#include <unistd.h>

#include "platform/environment.h"

const QString kArchiveAccessMessage = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

namespace {

// How long a save waits for another workstation's lock before giving up, and after how long
// a lock left behind by a program that died on another machine is taken over. On this machine
// the lock of a dead process is recognised at once.
constexpr int kLockWaitMs = 3000;
constexpr int kStaleLockMs = 10000;

class WriteLock {
public:
    explicit WriteLock(const QString& archivePath) : lock_(archivePath + QStringLiteral(".lck"))
    {
        lock_.setStaleLockTime(kStaleLockMs);
        // Poll often and at irregular intervals: saves take milliseconds, and a waiting
        // workstation should get its turn at the next gap rather than sleep through it.
        QDeadlineTimer deadline(kLockWaitMs);
        while (!lock_.tryLock(0)) {
            if (lock_.error() == QLockFile::PermissionError || deadline.hasExpired())
                throw ArchiveError("archive locked");
            QThread::msleep(1 + QRandomGenerator::global()->bounded(8));
        }
    }

private:
    QLockFile lock_;
};

}  // namespace

Archive::Archive(const QString& path, int recordSize)
    : path_(path), recordSize_(recordSize), file_(std::make_unique<QFile>(path))
{
    // ReadWrite opens an existing file as it is and creates a missing one empty; a file that
    // exists but cannot be opened for writing is reported, never recreated.
    if (!file_->open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw ArchiveError("cannot open " + path.toStdString());
}

Archive Archive::inProgramFolder(const QString& fileName, int recordSize)
{
    return Archive(environment::pathInProgramFolder(fileName), recordSize);
}

int Archive::count() const
{
    const qint64 size = file_->size();
    if (size < 0) throw ArchiveError("cannot size");
    return int(size / recordSize_);
}

void Archive::seekRecord(int index)
{
    if (!file_->seek(qint64(index) * recordSize_)) throw ArchiveError("cannot seek");
}

std::vector<char> Archive::read(int position)
{
    if (position < 1 || position > count()) throw ArchiveError("no such record");
    seekRecord(position - 1);
    std::vector<char> bytes(recordSize_);
    if (file_->read(bytes.data(), recordSize_) != recordSize_) throw ArchiveError("cannot read");
    return bytes;
}

Record Archive::read(const RecordLayout& layout, int position)
{
    return Record(layout, read(position).data());
}

void Archive::writeDurably(const char* bytes)
{
    if (file_->write(bytes, recordSize_) != recordSize_) throw ArchiveError("cannot write");
    if (!file_->flush() || ::fsync(file_->handle()) != 0) throw ArchiveError("cannot flush");
}

void Archive::overwrite(int position, const char* bytes)
{
    WriteLock lock(path_);
    if (position < 1 || position > count()) throw ArchiveError("no such record");
    seekRecord(position - 1);
    writeDurably(bytes);
}

int Archive::append(const char* bytes)
{
    WriteLock lock(path_);
    const int n = count();
    seekRecord(n);
    writeDurably(bytes);
    return n + 1;
}

void Archive::scan(const std::function<bool(int position, const char* bytes)>& visit)
{
    const int total = count();
    seekRecord(0);
    // Read many records per call: the file is read once, sequentially.
    const int perChunk = std::max(1, (1 << 20) / recordSize_);
    std::vector<char> buffer(size_t(perChunk) * recordSize_);
    int position = 1;
    while (position <= total) {
        const int records = std::min(perChunk, total - position + 1);
        const qint64 want = qint64(records) * recordSize_;
        if (file_->read(buffer.data(), want) != want) throw ArchiveError("cannot read");
        for (int i = 0; i < records; ++i, ++position)
            if (!visit(position, buffer.data() + size_t(i) * recordSize_)) return;
    }
}
