// Appends records to an archive from a process of its own, as a second workstation would.
// Usage: archive_appender <archive> <records> <writer id>
// Each record is 64 bytes: the writer id, then the sequence number, then a filler that both
// determine, so a torn or mixed record can be recognised.
#include <QCoreApplication>
#include <cstdio>

#include "archive/archive.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int records = std::atoi(argv[2]);
    const int writer = std::atoi(argv[3]);
    for (int seq = 0; seq < records; ++seq) {
        char bytes[64];
        bytes[0] = char(writer);
        bytes[1] = char(seq & 0xFF);
        bytes[2] = char(seq >> 8);
        for (int i = 3; i < 64; ++i) bytes[i] = char((writer * 31 + seq * 7 + i) & 0xFF);
        try {
            Archive archive(path, 64);
            archive.append(bytes);
        } catch (const ArchiveError& e) {
            std::fprintf(stderr, "append failed: %s\n", e.what());
            return 1;
        }
    }
    return 0;
}
