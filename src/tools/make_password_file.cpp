// Writes the installation's password file with the scrambled default password, unless
// the file is already there.
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "app/password.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_password_file <path>\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    // An installed file may hold a password the user chose: never replace it.
    if (QFile::exists(path)) return 0;
    return password::writeStored(path, password::kDefault) ? 0 : 1;
}
