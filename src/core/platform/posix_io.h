#pragma once

#include <QString>
#include <QtGlobal>

#include "file_faults.h"

// The system calls behind the archives and the whole-file writers, each retried when a signal
// interrupts it, each asking the file-fault seam first. All return false (or -1) with errno set.
namespace posix_io {

// Opens (or creates, with `flags`) the file; the descriptor or -1.
int open(const QString& path, int flags, int mode = 0666);
// Reads `size` bytes from `offset`; fewer only where the file ends. The count read or -1.
qint64 readAt(int fd, char* buffer, qint64 size, qint64 offset);
// Writes every byte at `offset`.
bool writeAt(int fd, const char* bytes, qint64 size, qint64 offset);
// Writes every byte at the current position; `as` names the call for the fault seam.
bool writeAll(int fd, const char* bytes, qint64 size,
              file_faults::Operation as = file_faults::Operation::Write);
// Puts the file's data on the disk.
bool sync(int fd);
// Closes the descriptor; false when the system reports a late failure (as network shares do).
bool close(int fd);
// Puts `from` in the place of `to` in one step.
bool rename(const QString& from, const QString& to);
// The file's length, or -1.
qint64 size(int fd);

}  // namespace posix_io
