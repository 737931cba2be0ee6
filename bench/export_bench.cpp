// Prints what the student export costs on many cards: the export window's opening (the archive read
// and the grid shown), the program's peak memory, and the writing of the file beside copying the
// same bytes with `cat`. Run by hand:
//   build/bench/export_bench [records] [folder]
// The archive and the files are made in the folder (by default /work/benchdata/export) and deleted
// afterwards. Files are in the page cache, as when a clerk exports a register used all day.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTableView>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "output/export_members.h"
#include "output/export_window.h"
#include "output/spreadsheet.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "student_cards.h"

namespace {

// The program's peak resident memory so far, in megabytes (VmHWM).
double peakMemoryMb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return -1;
}

// Starts counting the peak anew from the memory held now.
void resetPeakMemory()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

double currentMemoryMb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int records = argc > 1 ? std::atoi(argv[1]) : 100000;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("/work/benchdata/export");
    if (!QDir().mkpath(folder)) return 1;
    QDir dir(folder);
    environment::setProgramFolder(dir.absolutePath());
    const exporting::Member& member = exporting::studentsExport();
    const QString archive = dir.filePath(member.archiveName);
    if (!bench_cards::writeArchive(archive, records)) return 1;
    {  // Bring the archive into the page cache.
        QFile f(archive);
        f.open(QIODevice::ReadOnly);
        while (!f.read(1 << 20).isEmpty()) {}
    }
    std::printf("archive: %d student cards, %.1f MB\n", records, QFile(archive).size() / 1e6);

    QElapsedTimer t;
    t.start();
    const int read = exporting::readRows(member, archive).size();
    std::printf("archive read into compact rows: %.1f ms (%d rows)\n", t.nsecsElapsed() / 1e6, read);

    const double before = currentMemoryMb();
    resetPeakMemory();
    t.restart();
    auto* window = new ExportWindow(member, nullptr);
    window->show();
    QApplication::processEvents();
    const double openMs = t.nsecsElapsed() / 1e6;
    const double peak = peakMemoryMb();
    std::printf("export window: opened and painted in %.1f ms, %d rows\n", openMs,
                window->findChild<QTableView*>(QStringLiteral("grdRecords"))->model()->rowCount());
    std::printf("memory: %.1f MB before opening, peak %.1f MB with the window open\n", before, peak);

    // The export as the clerk runs it: yes to the question, no to opening the file. Every write is
    // timed into a new file with nothing else waiting to reach the disk.
    ::sync();
    messages::startRecording();
    messages::setNextAnswers({true, false});
    t.restart();
    window->cmdEsportaClick();
    const double writeMs = t.nsecsElapsed() / 1e6;
    messages::stopRecording();
    const QString written = environment::pathInProgramFolder(member.fileName);
    const qint64 bytes = QFile(written).size();

    // The export is flushed to the disk before it replaces the earlier file; cat is timed both
    // without and with that flush.
    const QString copy = dir.filePath(QStringLiteral("copia.xls"));
    const auto shell = [&](const QString& command) {
        QFile::remove(copy);
        ::sync();
        QElapsedTimer clock;
        clock.start();
        QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), command.arg(written, copy)});
        return clock.nsecsElapsed() / 1e6;
    };
    const double catMs = shell(QStringLiteral("cat '%1' > '%2'"));
    const double catSyncMs = shell(QStringLiteral("cat '%1' > '%2' && sync '%2'"));
    std::printf("export file: %.1f MB written (and synced) in %.1f ms\n", bytes / 1e6, writeMs);
    std::printf("  cat of the same bytes %.1f ms, export/cat %.2f; cat and sync %.1f ms, export/(cat and sync) %.2f\n",
                catMs, writeMs / catMs, catSyncMs, writeMs / catSyncMs);
    QFile::remove(written);
    ::sync();
    t.restart();
    spreadsheet::write(written, member.sheetName, exporting::headings(member), window->rows());
    std::printf("  the same file written without the window: %.1f ms\n", t.nsecsElapsed() / 1e6);
    t.restart();
    spreadsheet::stream(member.sheetName, exporting::headings(member), window->rows(), [](QByteArrayView) { return true; });
    std::printf("  of which making the bytes, without writing them: %.1f ms\n", t.nsecsElapsed() / 1e6);
    std::printf("memory: peak %.1f MB after the export\n", peakMemoryMb());

    delete window;
    for (const QString& f : {archive, written, copy}) QFile::remove(f);
    QDir().rmdir(folder);
    return 0;
}
