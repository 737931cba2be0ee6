#include "replacing_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "posix_io.h"

namespace {

constexpr qsizetype kBlock = 1 << 16;

// Syncs the folder so the rename itself survives a power cut. Network shares and some file
// systems cannot sync a folder; the new file is in place either way, so that is not a failure.
void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

ReplacingFile::ReplacingFile(const QString& path)
{
    // A link is followed, so the file it names is replaced and the link stays.
    const QFileInfo info(path);
    target_ = info.isSymLink() ? info.symLinkTarget() : path;
}

ReplacingFile::~ReplacingFile() { discard(); }

bool ReplacingFile::open()
{
    const QFileInfo info(target_);
    // A name no other writer uses, in the same folder, so that the rename never crosses disks.
    temporary_ = info.absolutePath() + QStringLiteral("/.") + info.fileName() + u'.' +
                 QString::number(QRandomGenerator::global()->generate64(), 36) + QStringLiteral(".tmp");
    fd_ = posix_io::open(temporary_, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd_ < 0) {
        failed_ = true;
        temporary_.clear();
        return false;
    }
    // The new file keeps the permissions of the one it replaces.
    struct stat st;
    if (::stat(QFile::encodeName(target_).constData(), &st) == 0) ::fchmod(fd_, st.st_mode & 07777);
    buffer_.reserve(kBlock);
    return true;
}

bool ReplacingFile::write(const char* bytes, qint64 size)
{
    if (failed_ || fd_ < 0) return false;
    buffer_.append(bytes, size);
    return buffer_.size() < kBlock || drain(false);
}

bool ReplacingFile::drain(bool last)
{
    using file_faults::Operation;
    if (!buffer_.isEmpty() &&
        !posix_io::writeAll(fd_, buffer_.constData(), buffer_.size(), last ? Operation::Flush : Operation::Write)) {
        failed_ = true;
        return false;
    }
    buffer_.clear();
    return true;
}

bool ReplacingFile::commit()
{
    if (failed_ || fd_ < 0 || !drain(true) || !posix_io::sync(fd_)) {
        discard();
        return false;
    }
    const int fd = fd_;
    fd_ = -1;
    if (!posix_io::close(fd) || !posix_io::rename(temporary_, target_)) {
        discard();
        return false;
    }
    temporary_.clear();
    syncFolder(QFileInfo(target_).absolutePath());
    return true;
}

void ReplacingFile::discard()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.isEmpty()) ::unlink(QFile::encodeName(temporary_).constData());
    temporary_.clear();
    failed_ = true;
}

bool ReplacingFile::replace(const QString& path, const QByteArray& bytes)
{
    ReplacingFile file(path);
    return file.open() && file.write(bytes) && file.commit();
}
