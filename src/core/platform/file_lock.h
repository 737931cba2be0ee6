#pragma once

#include <QtGlobal>

// Advisory byte-range locks on an open file, held by the open file itself rather than by the
// process: the system releases them when the holder closes the file or ends, however it ends
// (a crash, kill -9, a power cut on another workstation of a network share), so no lock is ever
// left behind. Two handles of one process exclude each other just as two workstations do.
namespace file_lock {

enum class Kind { Shared, Exclusive };

enum class Result {
    Taken,
    Busy,         // another holder has a conflicting lock
    Unsupported,  // the file system keeps no locks at all
    Failed,
};

// Tries once to lock `length` bytes from `start`; a length of 0 reaches past the end of the file,
// however far it grows.
Result tryLock(int fd, Kind kind, qint64 start, qint64 length);
// Waits for the lock for at most `waitMs` milliseconds; Busy when another holder kept it that long.
// The waiter sleeps in the system's queue of the lock, so it gets the lock as soon as it is free,
// even against holders that take it again and again.
Result lock(int fd, Kind kind, qint64 start, qint64 length, int waitMs);
void unlock(int fd, qint64 start, qint64 length);

}  // namespace file_lock
