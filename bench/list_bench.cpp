// Prints what a summary window costs with 100,000 lines: the available vehicles of a fleet of
// 100,000 cards, from pressing the button until the window shows its list, then finding a text
// that is in no line (every line looked at) and scrolling to the end. Run by hand:
//   build/bench/list_bench [records] [folder]
// The archive is made in the folder (by default /work/benchdata/list) and deleted afterwards.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>
#include <random>

#include "archive/record_layout.h"
#include "platform/environment.h"
#include "registers/fleet/fleet_layout.h"
#include "registers/fleet/fleet_window.h"
#include "search/list_page.h"
#include "search/list_window.h"

namespace {

// Writes `records` fleet cards back to back at `path`, each of exactly fleet::layout().size()
// bytes. It returns false if the file cannot be opened or any write comes up short, which leaves a
// partial file.
bool writeFleet(const QString& path, int records)
{
    const char* makes[] = {"Fiat", "Volkswagen", "Renault", "Toyota", "Peugeot", "Ford", "Opel", "Kia"};
    const char* models[] = {"Panda", "Golf", "Clio", "Yaris", "208", "Fiesta", "Corsa", "Picanto"};
    // A fixed seed gives the same sequence of makes, models, plates and phones on every run, so
    // timings compare like with like.
    std::mt19937 random(42);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    for (int i = 0; i < records; ++i) {
        Record r(fleet::layout());
        r.setText(u"txtMarca", QString::fromLatin1(makes[random() % 8]));
        r.setText(u"txtModello", QString::fromLatin1(models[random() % 8]));
        // The plate is one letter from 'A' + random() % 26 followed by a number below 1000000,
        // with no zero padding. For example, 'C' and 4521 give "C4521".
        r.setText(u"txtTarga", QStringLiteral("%1%2").arg(QChar(u'A' + char16_t(random() % 26))).arg(random() % 1000000));
        r.setText(u"txtConducente", QStringLiteral("Autoscuola sede %1").arg(random() % 40));
        r.setText(u"txtRecapito", QStringLiteral("0521 %1").arg(random() % 1000000));
        r.setText(u"txtNote", QStringLiteral("Revisione annuale, tagliando ogni 15000 km"));
        // Every card is flagged available, so the count of lines printed later can be checked
        // against the number of cards written.
        r.setFlag(u"chkDisponibile", true);
        if (f.write(r.data(), fleet::layout().size()) != fleet::layout().size()) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int records = argc > 1 ? std::atoi(argv[1]) : 100000;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("/work/benchdata/list");
    if (!QDir().mkpath(folder)) return 1;
    // The same folder receives the archive below.
    environment::setProgramFolder(folder);
    const QString archive = QDir(folder).filePath(fleet::kArchiveName);
    if (!writeFleet(archive, records)) return 1;
    std::printf("archive: %d vehicle cards, all available, %.1f MB\n", records, QFile(archive).size() / 1e6);

    TfrmFlotta card;
    QElapsedTimer t;
    double shownMs = 0, findMs = 0, scrollMs = 0;
    int lines = 0;
    // The lambda is queued before the button is pressed. main never runs its own event loop, so
    // the timer can only fire inside an event loop spun while cmdDisponibiliClick is still
    // running, once the list window exists.
    QTimer::singleShot(0, [&] {
        auto* window = card.findChild<ListWindow*>(QStringLiteral("TfrmDisponibili"));
        // If no ListWindow named "TfrmDisponibili" is a child of the card when the timer fires,
        // nothing is measured: the times and the line count stay 0.
        if (!window) return;
        // Lets queued layout and paint events run first, so shownMs, measured from t.start()
        // before the click, covers reading, sorting and showing the list.
        QApplication::processEvents();
        shownMs = t.nsecsElapsed() / 1e6;
        ListPage* page = window->page();
        lines = page->lines().count();
        // The text is in no line, so Trova must examine every line before it gives up.
        page->findBox()->setText(QStringLiteral("in nessuna riga"));
        QElapsedTimer clock;
        clock.start();
        page->btnTrovaClick();
        findMs = clock.nsecsElapsed() / 1e6;
        clock.restart();
        page->list()->scrollToBottom();
        // repaint() paints at once instead of scheduling an update, so scrollMs includes the
        // painting of the last rows.
        page->list()->viewport()->repaint();
        scrollMs = clock.nsecsElapsed() / 1e6;
        // Closing the window ends the loop spun inside cmdDisponibiliClick, which then returns.
        // closedMs therefore spans the whole run, including emptying the list.
        window->accept();
    });
    // The timer is started just before the click; the lambda reads the same timer for shownMs.
    t.start();
    card.cmdDisponibiliClick();
    const double closedMs = t.nsecsElapsed() / 1e6;
    std::printf("available vehicles: %d lines sorted and shown in %.1f ms\n", lines, shownMs);
    std::printf("  Trova of a text in no line: %.1f ms; scroll to the end and paint: %.1f ms\n", findMs, scrollMs);
    std::printf("  the window closed (list emptied) after %.1f ms in all\n", closedMs);
    QFile::remove(archive);
    // rmdir removes the folder only if it is empty, so any file left in it by someone else keeps
    // it in place.
    QDir().rmdir(folder);
    return 0;
}
