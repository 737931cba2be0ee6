#include "file_lock.h"

#include <QDeadlineTimer>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace file_lock {
namespace {

// Wakes a thread that sleeps in a lock wait, so the wait can give up after its time.
const int kWakeSignal = SIGRTMIN + 3;
constexpr long kWakeEveryNs = 20'000'000;

#ifdef F_OFD_SETLK
constexpr int kSetLock = F_OFD_SETLK;
constexpr int kSetLockWait = F_OFD_SETLKW;
#else
constexpr int kSetLock = F_SETLK;
constexpr int kSetLockWait = F_SETLKW;
#endif

int setLock(int fd, int command, short type, qint64 start, qint64 length)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = off_t(start);
    lock.l_len = off_t(length);
    // Open-file-description locks; a kernel or file system without them gets classic record
    // locks, which the system also releases when the process ends.
    if (::fcntl(fd, command, &lock) == 0) return 0;
    if (errno != EINVAL || command == F_SETLK || command == F_SETLKW) return -1;
    lock.l_pid = 0;
    return ::fcntl(fd, command == kSetLockWait ? F_SETLKW : F_SETLK, &lock);
}

Result resultOf(int r)
{
    if (r == 0) return Result::Taken;
    switch (errno) {
    case EAGAIN:
    case EACCES:
    case EINTR:
        return Result::Busy;
    case ENOLCK:
    case EOPNOTSUPP:
    case ENOSYS:
        return Result::Unsupported;
    default:
        return Result::Failed;
    }
}

short typeOf(Kind kind) { return kind == Kind::Shared ? F_RDLCK : F_WRLCK; }

void onWake(int) {}

// A timer that interrupts this thread's lock wait every few milliseconds, so it can look at the
// clock. Repeating covers a wake that comes just before the wait begins.
class WakeTimer {
public:
    WakeTimer()
    {
        static std::once_flag installed;
        std::call_once(installed, [] {
            struct sigaction action {};
            action.sa_handler = onWake;  // without SA_RESTART: the wait returns EINTR
            sigemptyset(&action.sa_mask);
            ::sigaction(kWakeSignal, &action, nullptr);
        });
        struct sigevent event {};
        event.sigev_notify = SIGEV_THREAD_ID;
        event.sigev_signo = kWakeSignal;
        event._sigev_un._tid = ::gettid();
        if (::timer_create(CLOCK_MONOTONIC, &event, &timer_) != 0) return;
        const struct itimerspec every {{0, kWakeEveryNs}, {0, kWakeEveryNs}};
        armed_ = ::timer_settime(timer_, 0, &every, nullptr) == 0;
        if (!armed_) ::timer_delete(timer_);
    }
    ~WakeTimer()
    {
        if (armed_) ::timer_delete(timer_);
    }
    bool armed() const { return armed_; }

private:
    timer_t timer_{};
    bool armed_ = false;
};

}  // namespace

Result tryLock(int fd, Kind kind, qint64 start, qint64 length)
{
    return resultOf(setLock(fd, kSetLock, typeOf(kind), start, length));
}

Result lock(int fd, Kind kind, qint64 start, qint64 length, int waitMs)
{
    Result result = tryLock(fd, kind, start, length);
    if (result != Result::Busy) return result;
    QDeadlineTimer deadline(waitMs);
    WakeTimer wake;
    while (!deadline.hasExpired()) {
        if (wake.armed()) {
            result = resultOf(setLock(fd, kSetLockWait, typeOf(kind), start, length));
        } else {
            QThread::msleep(2);
            result = tryLock(fd, kind, start, length);
        }
        if (result != Result::Busy) return result;
    }
    return Result::Busy;
}

void unlock(int fd, qint64 start, qint64 length) { setLock(fd, kSetLock, F_UNLCK, start, length); }

}  // namespace file_lock
