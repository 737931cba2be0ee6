#include "archive.h"

#include <climits>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "platform/environment.h"
#include "platform/file_lock.h"
#include "platform/posix_io.h"

const QString kArchiveAccessMessage = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

namespace {

// How long an operation waits for another workstation's lock before giving up.
constexpr int kLockWaitMs = 3000;

}  // namespace

// Holds a lock on a range of the archive for one operation. A file system that keeps no locks is
// used without them, as it would be on a share that offers none.
class Archive::RangeLock {
public:
    RangeLock(int fd, file_lock::Kind kind, qint64 start, qint64 length) : fd_(fd), start_(start), length_(length)
    {
        switch (file_lock::lock(fd, kind, start, length, kLockWaitMs)) {
        case file_lock::Result::Taken:
            held_ = true;
            return;
        case file_lock::Result::Unsupported:
            return;
        case file_lock::Result::Busy:
            throw ArchiveError("archive locked");
        case file_lock::Result::Failed:
            throw ArchiveError("cannot lock");
        }
    }
    ~RangeLock()
    {
        if (held_) file_lock::unlock(fd_, start_, length_);
    }
    RangeLock(const RangeLock&) = delete;
    RangeLock& operator=(const RangeLock&) = delete;

private:
    int fd_;
    qint64 start_;
    qint64 length_;
    bool held_ = false;
};

Archive::Archive(const QString& path, int recordSize) : path_(path), recordSize_(recordSize)
{
    // Read and write opens an existing file as it is and creates a missing one empty; a file that
    // exists but cannot be opened for writing is reported, never recreated.
    fd_ = posix_io::open(path, O_RDWR | O_CREAT, 0666);
    if (fd_ < 0) throw ArchiveError("cannot open " + path.toStdString());
}

Archive::~Archive()
{
    if (fd_ >= 0) posix_io::close(fd_);
}

Archive::Archive(Archive&& other) noexcept : path_(other.path_), recordSize_(other.recordSize_), fd_(other.fd_)
{
    other.fd_ = -1;
}

Archive Archive::inProgramFolder(const QString& fileName, int recordSize)
{
    return Archive(environment::pathInProgramFolder(fileName), recordSize);
}

int Archive::count() const
{
    const qint64 size = posix_io::size(fd_);
    if (size < 0) throw ArchiveError("cannot size");
    const qint64 records = size / recordSize_;
    // Positions are numbered with int everywhere; an archive beyond them is never written to.
    if (records > INT_MAX) throw ArchiveError("archive too large");
    return int(records);
}

void Archive::readWhole(int position, char* buffer)
{
    const qint64 got = posix_io::readAt(fd_, buffer, recordSize_, qint64(position - 1) * recordSize_);
    if (got < 0) throw ArchiveError("cannot read");
    if (got < recordSize_) throw ArchiveError("no such record");  // past the end, or the file shrank
}

std::vector<char> Archive::read(int position)
{
    // A position past the end reads short, and is refused there.
    if (position < 1) throw ArchiveError("no such record");
    RangeLock lock(fd_, file_lock::Kind::Shared, qint64(position - 1) * recordSize_, recordSize_);
    std::vector<char> bytes(recordSize_);
    readWhole(position, bytes.data());
    return bytes;
}

Record Archive::read(const RecordLayout& layout, int position)
{
    return Record(layout, read(position).data());
}

void Archive::writeDurably(int index, const char* bytes)
{
    if (!posix_io::writeAt(fd_, bytes, recordSize_, qint64(index) * recordSize_)) throw ArchiveError("cannot write");
    if (!posix_io::sync(fd_)) throw ArchiveError("cannot sync");
}

void Archive::overwrite(int position, const char* bytes)
{
    RangeLock lock(fd_, file_lock::Kind::Exclusive, 0, 0);
    if (position < 1 || position > count()) throw ArchiveError("no such record");
    writeDurably(position - 1, bytes);
}

bool Archive::overwriteIfUnchanged(int position, const char* expected, const char* bytes)
{
    RangeLock lock(fd_, file_lock::Kind::Exclusive, 0, 0);
    if (position < 1 || position > count()) throw ArchiveError("no such record");
    std::vector<char> stored(recordSize_);
    readWhole(position, stored.data());
    if (std::memcmp(stored.data(), expected, size_t(recordSize_)) != 0) return false;
    writeDurably(position - 1, bytes);
    return true;
}

int Archive::append(const char* bytes)
{
    RangeLock lock(fd_, file_lock::Kind::Exclusive, 0, 0);
    const int n = count();
    if (n == INT_MAX) throw ArchiveError("archive full");
    writeDurably(n, bytes);
    return n + 1;
}

int Archive::readRecords(int first, int records, char* buffer)
{
    if (records <= 0) return 0;
    const qint64 start = qint64(first - 1) * recordSize_;
    const qint64 length = qint64(records) * recordSize_;
    RangeLock lock(fd_, file_lock::Kind::Shared, start, length);
    const qint64 got = posix_io::readAt(fd_, buffer, length, start);
    if (got < 0) throw ArchiveError("cannot read");
    return int(got / recordSize_);
}

void Archive::scan(const std::function<bool(int position, const char* bytes)>& visit)
{
    const int total = count();
    // Read many records per call: the file is read once, sequentially.
    const int perChunk = std::max(1, (1 << 20) / recordSize_);
    std::vector<char> buffer(size_t(perChunk) * recordSize_);
    int position = 1;
    while (position <= total) {
        const int wanted = std::min(perChunk, total - position + 1);
        const int got = readRecords(position, wanted, buffer.data());
        for (int i = 0; i < got; ++i, ++position)
            if (!visit(position, buffer.data() + size_t(i) * recordSize_)) return;
        if (got < wanted) return;  // the file shrank under the scan
    }
}
