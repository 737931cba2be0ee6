// Prints the cost of the archive operations on 100,000 student cards, beside the raw cost of
// reading the same file, so the engine's overhead can be judged. Run by hand:
//   build/bench/archive_bench [records]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "archive/archive.h"
#include "registers/students/student_layout.h"

namespace {

// Builds one card in the students layout whose texts vary with `i`. The course code cycles through
// 300 values: i = 301 gives "B-1", the same as i = 1. The recontact flag is set only for even
// indices.
Record sampleCard(int i)
{
    Record r(students::layout());
    r.setText(u"txtCodiceCor", QStringLiteral("B-%1").arg(i % 300));
    r.setText(u"txtTipologiaCor", QStringLiteral("Patente B"));
    r.setText(u"txtAllievo", QStringLiteral("ROSSI MARIO %1").arg(i));
    r.setText(u"txtCodFiscPro", QStringLiteral("RSSMRA80A01H501U"));
    r.setText(u"txtNote", QStringLiteral("Quota versata, lezioni il marted\u00ec"));
    r.setFlag(u"chkRicontatta", i % 2 == 0);
    return r;
}

// Prints the mean time of one operation in microseconds, nanos / 1000 / operations. For example,
// 4,000,000 ns over 2000 operations prints 2.00 us/op.
void report(const char* what, qint64 nanos, int operations)
{
    std::printf("%-40s %12.2f us/op  (%d ops)\n", what, nanos / 1000.0 / operations, operations);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // With no argument the archive holds 100000 cards.
    const int records = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir dir;
    const QString path = dir.filePath(students::kArchiveName);
    const int size = students::layout().size();

    {  // Build the archive directly: the file as the program writes it.
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        // Each card goes out as exactly `size` bytes, back to back with no header, so card k
        // starts at byte (k - 1) * size.
        for (int i = 0; i < records; ++i) f.write(sampleCard(i).data(), size);
    }
    std::printf("archive: %d records of %d bytes (%.1f MB)\n", records, size, records * double(size) / 1e6);

    QElapsedTimer t;
    const int reads = 2000;
    t.start();
    for (int i = 0; i < reads; ++i) {
        // A new Archive is made on each pass so that every timing includes opening and closing the
        // file, not just the read.
        Archive a(path, size);
        // The index 1 + (i * 7919) % records always falls between 1 and records and jumps around
        // the file. With 100000 cards, i = 1 reads 7920 and i = 13 reads 2948.
        a.read(students::layout(), 1 + (i * 7919) % records);
    }
    report("open + read one record + close", t.nsecsElapsed(), reads);

    const int appends = 200;
    t.restart();
    for (int i = 0; i < appends; ++i) {
        Archive a(path, size);
        // Each append adds a card to the file, so the 200 appends leave records + 200 cards. This
        // is why the scan and the raw read below divide by records + appends.
        a.append(sampleCard(i));
    }
    report("open + append (lock, fsync) + close", t.nsecsElapsed(), appends);

    long checksum = 0;
    t.restart();
    {
        Archive a(path, size);
        a.scan([&](int, const char* bytes) {
            // The first byte of every card is added into a checksum that is printed at the end, so
            // the scan's reads feed a visible result.
            checksum += static_cast<unsigned char>(bytes[0]);
            return true;
        });
    }
    const qint64 scan = t.nsecsElapsed();
    report("full scan, per record", scan, records + appends);

    t.restart();
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        // A 1 MiB buffer (1 << 20 = 1,048,576 bytes). Only the first byte of each chunk goes into
        // the checksum.
        std::vector<char> buffer(1 << 20);
        qint64 n;
        while ((n = f.read(buffer.data(), qint64(buffer.size()))) > 0) checksum += buffer[0];
    }
    const qint64 raw = t.nsecsElapsed();
    report("raw read of the file (cat), per record", raw, records + appends);
    // A ratio of 1.00 means the scan costs no more than reading the bytes. Above 1 is the engine's
    // overhead per byte.
    std::printf("scan / raw read: %.2f   (checksum %ld)\n", double(scan) / double(raw), checksum);
    return 0;
}
