// Holds the write lock of an archive until it is killed, as a workstation in the middle of a save
// would. Usage: archive_lock_holder <archive>
// Prints "held" once the lock is taken.
#include <QFile>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "platform/file_lock.h"

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    const int fd = ::open(argv[1], O_RDWR | O_CREAT, 0666);
    if (fd < 0) return 1;
    if (file_lock::lock(fd, file_lock::Kind::Exclusive, 0, 0, 10000) != file_lock::Result::Taken) return 1;
    std::printf("held\n");
    std::fflush(stdout);
    for (;;) ::pause();
}
