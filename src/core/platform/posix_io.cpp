/*
 * Wraps the raw system calls behind the archives and whole-file writers. Each call first asks the
 * fault seam with its operation. Each loops on EINTR, and reads and writes loop until every byte
 * is done. Each single system-call attempt, including every EINTR retry, counts as one call for
 * the seam.
 */
#include "posix_io.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace posix_io {

using file_faults::Operation;
using file_faults::injected;

int open(const QString& path, int flags, int mode)
{
    if (injected(Operation::Open)) return -1;
    const QByteArray name = QFile::encodeName(path);
    int fd;
    // O_CLOEXEC keeps the descriptor out of any program this process starts.
    do fd = ::open(name.constData(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

qint64 readAt(int fd, char* buffer, qint64 size, qint64 offset)
{
    qint64 done = 0;
    while (done < size) {
        // The seam is asked on every pass, so a read split into several pread calls counts as that
        // many Read calls, and a test can fail the second part only.
        if (injected(Operation::Read)) return -1;
        const ssize_t n = ::pread(fd, buffer + done, size_t(size - done), off_t(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        // A short count tells the caller the file ended early, and no error is set.
        if (n == 0) break;  // the end of the file
        done += n;
    }
    return done;
}

bool writeAt(int fd, const char* bytes, qint64 size, qint64 offset)
{
    qint64 done = 0;
    while (done < size) {
        if (injected(Operation::Write)) return false;
        const ssize_t n = ::pwrite(fd, bytes + done, size_t(size - done), off_t(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes leaves errno unset, so ENOSPC is given to keep the promise
            // that false comes with errno set.
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

bool writeAll(int fd, const char* bytes, qint64 size, Operation as)
{
    qint64 done = 0;
    while (done < size) {
        if (injected(as)) return false;
        const ssize_t n = ::write(fd, bytes + done, size_t(size - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

bool sync(int fd)
{
    if (injected(Operation::Sync)) return false;
    int r;
    do r = ::fsync(fd);
    while (r != 0 && errno == EINTR);
    return r == 0;
}

bool close(int fd)
{
    if (injected(Operation::Close)) {
        // ::close may overwrite errno, so the planned error is kept and restored after the
        // descriptor is still released.
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    // A close interrupted by a signal has still released the descriptor: it is not retried.
    return ::close(fd) == 0 || errno == EINTR;
}

bool rename(const QString& from, const QString& to)
{
    if (injected(Operation::Rename)) return false;
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

qint64 size(int fd)
{
    struct stat st;
    // -1 comes with errno from fstat.
    if (::fstat(fd, &st) != 0) return -1;
    return qint64(st.st_size);
}

}  // namespace posix_io
