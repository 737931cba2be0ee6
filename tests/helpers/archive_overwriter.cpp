// Overwrites record 1 of an archive again and again, alternating two versions, as another
// workstation saving one card would. Usage: archive_overwriter <archive> <record size> <rounds>
// Version k fills the record with the byte 'A' + k % 2.
#include <QCoreApplication>
#include <cstdio>
#include <vector>

#include "archive/archive.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int size = std::atoi(argv[2]);
    const int rounds = std::atoi(argv[3]);
    try {
        Archive archive(path, size);
        for (int k = 0; k < rounds; ++k) archive.overwrite(1, std::vector<char>(size_t(size), char('A' + k % 2)).data());
    } catch (const ArchiveError& e) {
        std::fprintf(stderr, "overwrite failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
