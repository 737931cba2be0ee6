// Prints how long the student search takes through its window, beside the same queries in SQLite,
// and how the cost grows with the archive. Run by hand:
//   build/bench/search_bench [--million] [folder]
// The archives of 10,000 and 100,000 cards (and, with --million, of 1,000,000 cards: 3.1 GB) and
// their SQLite databases are made in the folder (by default /work/benchdata/search) and deleted
// afterwards.
//
// Both sides answer the same question with the same result lines: the lines of the cards whose
// fields contain every filled filter, lower-cased. Our side is the search window itself, timed from
// pressing Cerca until the list and the count are shown; it reads the fixed-record archive as it
// is. The SQLite side holds the same cards in one table of the ten searched columns plus the three
// that only the result line shows, keeps its connection open (its best case) and runs
// lower(col) LIKE '%x%' joined by AND, building the same lines. Files are in the page cache. Each
// figure is the best of several runs after one warm-up run: three for the window, five for SQLite.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "archive/record_ranges.h"
#include "platform/environment.h"
#include "registers/students/student_layout.h"
#include "search/record_search.h"
#include "search/search_members.h"
#include "search/search_window.h"
#include "student_cards.h"
#include "text/text_rules.h"

#ifdef ROTAMIA_HAVE_SQLITE
#include <sqlite3.h>
#endif

namespace {

// The best of `runs` runs after a warm-up; `run` returns the time it measured.
double bestOf(int runs, const std::function<double()>& run)
{
    run();
    double best = 1e300;
    for (int i = 0; i < runs; ++i) best = std::min(best, run());
    return best;
}

double elapsedMs(const std::function<void()>& work)
{
    QElapsedTimer t;
    t.start();
    work();
    return t.nsecsElapsed() / 1e6;
}

double peakMemoryMb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return -1;
}

struct Query {
    const char* name;
    QStringList typed;  // the ten filters, in their order
};

const std::vector<Query> kQueries = {
    {"1 filter (name \"ross\")", {"", "", "", "", "ross"}},
    {"3 filters (course, type, name)", {"b-202", "patente", "", "", "ri"}},
    {"10 filters", {"-202", "patente", "isc-0", "a", "a", "0", "super", "s", "b", "e"}},
    {"no filter (every card)", {}},
};

// The columns of the SQLite table: the ten searched fields, then the three that only the line shows.
const QStringList kColumns = {"txtCodiceCor", "txtTipologiaCor", "txtNumIsc",   "txtResponsabile", "txtAllievo",
                              "txtCodFiscPro", "txtEsitoTeo",   "txtEsitoGuida", "txtCatPat",     "txtNote",
                              "txtDataIsc",    "txtPreferenziale", "txtNumPat"};

// Cerca pressed in a search window with these filters typed: the lines found, and the time from
// the press until the result page with its count is shown.
double windowSearchMs(const QStringList& typed, int& found)
{
    const search::SearchMember& member = searchmembers::students();
    QWidget owner;
    SearchWindow window(&owner, member, QStringLiteral("allievi"));
    for (int i = 0; i < typed.size(); ++i) window.filter(i)->setText(typed.at(i));
    window.show();
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    window.btnCercaClick();
    QApplication::processEvents();  // the list and the count painted
    const double ms = t.nsecsElapsed() / 1e6;
    found = window.findChild<QLabel*>(QStringLiteral("lblTrovate"))->text().section(u' ', 4, 4).toInt();
    return ms;
}

#ifdef ROTAMIA_HAVE_SQLITE

void check(int rc, sqlite3* db, const char* what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "sqlite: %s: %s\n", what, sqlite3_errmsg(db));
        std::exit(1);
    }
}

void loadSqlite(const QString& dbPath, const QString& archivePath)
{
    QFile::remove(dbPath);
    sqlite3* db = nullptr;
    check(sqlite3_open(dbPath.toUtf8().constData(), &db), db, "open");
    QStringList defs;
    for (const QString& c : kColumns) defs << c + " TEXT";
    check(sqlite3_exec(db, ("CREATE TABLE allievi(" + defs.join(", ") + ")").toUtf8().constData(), nullptr, nullptr,
                       nullptr),
          db, "create");
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db, "begin");
    QStringList marks;
    for (int i = 0; i < kColumns.size(); ++i) marks << QStringLiteral("?");
    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(db, ("INSERT INTO allievi VALUES(" + marks.join(",") + ")").toUtf8().constData(), -1,
                             &insert, nullptr),
          db, "prepare insert");
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly)) std::exit(1);
    const int size = students::layout().size();
    std::vector<char> bytes(size_t(size) * 1024);
    qint64 got;
    while ((got = file.read(bytes.data(), qint64(bytes.size()))) > 0) {
        for (qint64 at = 0; at + size <= got; at += size) {
            const Record r(students::layout(), bytes.data() + at);
            for (int i = 0; i < kColumns.size(); ++i) {
                const QByteArray value = r.text(kColumns.at(i)).toUtf8();
                sqlite3_bind_text(insert, i + 1, value.constData(), int(value.size()), SQLITE_TRANSIENT);
            }
            check(sqlite3_step(insert), db, "insert");
            sqlite3_reset(insert);
        }
    }
    sqlite3_finalize(insert);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    sqlite3_close(db);
}

// The same line as the search window's, from the query's columns.
void appendSqliteLine(sqlite3_stmt* row, ListLines& out)
{
    const auto value = [row](int column) {
        return text::trimmed(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, column)),
                                               sqlite3_column_bytes(row, column)));
    };
    const auto padded = [](const QString& v, int width) { return v.leftJustified(width, u' ', true); };
    QString& b = out.buffer();
    b += padded(value(1), 28);
    b += QStringLiteral("  Isc. n. ");
    b += padded(value(2), 14);
    b += QStringLiteral("  Data: ");
    b += padded(value(3), 10);
    b += QStringLiteral("  Tel. ");
    b += padded(value(4), 14);
    b += QStringLiteral("  Corso: ");
    b += padded(value(5), 18);
    b += QStringLiteral("  Pat. n. ");
    b += padded(value(6), 14);
    b += QStringLiteral("  Cat. ");
    b += value(7);
    out.endLine(sqlite3_column_int(row, 0));
}

ListLines sqliteSearch(sqlite3* db, const QStringList& typed)
{
    QString sql = QStringLiteral(
        "SELECT rowid, txtAllievo, txtNumIsc, txtDataIsc, txtPreferenziale, txtCodiceCor, txtNumPat, txtCatPat "
        "FROM allievi");
    QStringList where;
    QList<QByteArray> patterns;
    for (int i = 0; i < typed.size(); ++i) {
        if (text::trimmed(typed.at(i)).isEmpty()) continue;
        where << QStringLiteral("lower(%1) LIKE ?").arg(kColumns.at(i));
        patterns << ("%" + text::lowerAscii(typed.at(i)) + "%").toUtf8();
    }
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY rowid");
    sqlite3_stmt* query = nullptr;
    check(sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &query, nullptr), db, "prepare");
    for (int i = 0; i < patterns.size(); ++i)
        sqlite3_bind_text(query, i + 1, patterns.at(i).constData(), int(patterns.at(i).size()), SQLITE_STATIC);
    ListLines lines;
    int rc;
    while ((rc = sqlite3_step(query)) == SQLITE_ROW) appendSqliteLine(query, lines);
    check(rc, db, "step");
    sqlite3_finalize(query);
    return lines;
}

#endif

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bool million = false;
    QString folder = QStringLiteral("/work/benchdata/search");
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--million") million = true;
        else folder = QString::fromLocal8Bit(argv[i]);
    }
    if (!QDir().mkpath(folder)) return 1;
    const QDir dir(folder);
    environment::setProgramFolder(dir.absolutePath());  // where the search window finds "Allievi.pro"
    const QString path = dir.filePath(students::kArchiveName);
    const QString dbPath = dir.filePath(QStringLiteral("allievi.sqlite"));
    const search::SearchMember& member = searchmembers::students();

    std::vector<int> sizes = {10000, 100000};
    if (million) sizes.push_back(1000000);
    std::printf("cores: %d; search ranges: %d\n\n", QThread::idealThreadCount(), record_ranges::defaultRanges(100000));
    std::vector<std::vector<double>> growth(kQueries.size());
    for (int records : sizes) {
        if (!bench_cards::writeArchive(path, records)) return 1;
        std::printf("archive: %d student cards, %.1f MB\n", records, QFile(path).size() / 1e6);
#ifdef ROTAMIA_HAVE_SQLITE
        loadSqlite(dbPath, path);
        std::printf("SQLite: one table of %d columns, %.1f MB, connection kept open\n", int(kColumns.size()),
                    QFile(dbPath).size() / 1e6);
        sqlite3* db = nullptr;
        check(sqlite3_open_v2(dbPath.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), db, "open");
#endif
        std::printf("%-32s %9s %12s %12s %8s %14s\n", "Cerca", "lines", "window ms", "SQLite ms", "ratio",
                    "one thread ms");
        for (size_t q = 0; q < kQueries.size(); ++q) {
            const QStringList& typed = kQueries[q].typed;
            int found = 0;
            const double ours = bestOf(3, [&] { return windowSearchMs(typed, found); });
            const double oneThread = bestOf(3, [&] { return elapsedMs([&] { search::run(path, member, typed, 1); }); });
            double theirs = 0;
#ifdef ROTAMIA_HAVE_SQLITE
            // The lines must be the very same, in the same order.
            const ListLines a = search::run(path, member, typed);
            const ListLines b = sqliteSearch(db, typed);
            bool same = a.count() == b.count();
            for (int i = 0; same && i < a.count(); ++i) same = a.line(i) == b.line(i) && a.position(i) == b.position(i);
            if (!same) std::printf("  (SQLite gives other lines: %d against %d)\n", b.count(), a.count());
            theirs = bestOf(5, [&] { return elapsedMs([&] { sqliteSearch(db, typed); }); });
#endif
            std::printf("%-32s %9d %12.1f %12.1f %8.2f %14.1f\n", kQueries[q].name, found, ours, theirs,
                        theirs > 0 ? ours / theirs : 0.0, oneThread);
            growth[q].push_back(ours);
        }
#ifdef ROTAMIA_HAVE_SQLITE
        sqlite3_close(db);
#endif
        std::printf("peak memory so far: %.1f MB\n\n", peakMemoryMb());
    }

    std::printf("Growth through the window, per 10,000 cards (ms):\n");
    for (size_t q = 0; q < kQueries.size(); ++q) {
        std::printf("  %-32s", kQueries[q].name);
        for (size_t s = 0; s < sizes.size(); ++s) std::printf("  %7d: %7.2f", sizes[s], growth[q][s] * 10000.0 / sizes[s]);
        std::printf("\n");
    }
    QFile::remove(path);
    QFile::remove(dbPath);
    QDir().rmdir(folder);
    return 0;
}
