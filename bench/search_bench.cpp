// Prints how long the student search takes on 100,000 cards, beside the same queries in SQLite.
// Run by hand:
//   build/bench/search_bench [records] [folder]
// With a folder, the archive and the SQLite database are made there and kept.
//
// Both sides answer the same question and produce the same result lines: the lines of the cards
// whose fields contain every filled filter, lower-cased. Our side reads the fixed-record archive
// file as it is; the SQLite side holds the same cards in one table of the ten searched columns
// plus the three that only the result line shows, and runs lower(col) LIKE '%x%' joined by AND.
// Both follow the program's rule of one user action: open the storage, query, close it again.
// Each figure is the median of several runs after one warm-up run, with the files in the page
// cache.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "archive/archive.h"
#include "platform/environment.h"
#include "registers/students/student_layout.h"
#include "search/list_page.h"
#include "search/record_list_view.h"
#include "search/record_search.h"
#include "search/search_members.h"
#include "search/search_window.h"
#include "student_cards.h"
#include "text/text_rules.h"

#ifdef ROTAMIA_HAVE_SQLITE
#include <sqlite3.h>
#endif

namespace {

// ---- timing -------------------------------------------------------------------------------------

double medianMs(int runs, const std::function<void()>& work)
{
    work();  // warm-up
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

struct Query {
    const char* name;
    QStringList typed;  // the ten filters, in their order
};

// The columns of the SQLite table: the ten searched fields, then the three that only the line shows.
const QStringList kColumns = {"txtCodiceCor", "txtTipologiaCor", "txtNumIsc",   "txtResponsabile", "txtAllievo",
                              "txtCodFiscPro", "txtEsitoTeo",   "txtEsitoGuida", "txtCatPat",     "txtNote",
                              "txtDataIsc",    "txtPreferenziale", "txtNumPat"};

#ifdef ROTAMIA_HAVE_SQLITE

void check(int rc, sqlite3* db, const char* what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "sqlite: %s: %s\n", what, sqlite3_errmsg(db));
        std::exit(1);
    }
}

void loadSqlite(const QString& dbPath, const QString& archivePath, int records)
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
    Archive archive(archivePath, students::layout().size());
    archive.scan([&](int, const char* bytes) {
        const Record r(students::layout(), bytes);
        for (int i = 0; i < kColumns.size(); ++i) {
            const QByteArray value = r.text(kColumns.at(i)).toUtf8();
            sqlite3_bind_text(insert, i + 1, value.constData(), int(value.size()), SQLITE_TRANSIENT);
        }
        check(sqlite3_step(insert), db, "insert");
        sqlite3_reset(insert);
        return true;
    });
    sqlite3_finalize(insert);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    sqlite3_close(db);
    (void)records;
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

ListLines sqliteSearch(const QString& dbPath, const QStringList& typed)
{
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(dbPath.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), db, "open");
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
    sqlite3_close(db);
    return lines;
}

QStringList sqliteRecord(sqlite3* db, int rowid)
{
    sqlite3_stmt* query = nullptr;
    check(sqlite3_prepare_v2(db, "SELECT * FROM allievi WHERE rowid = ?", -1, &query, nullptr), db, "prepare");
    sqlite3_bind_int(query, 1, rowid);
    QStringList values;
    if (sqlite3_step(query) == SQLITE_ROW)
        for (int c = 0; c < kColumns.size(); ++c)
            values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(query, c)));
    sqlite3_finalize(query);
    return values;
}

#endif

void line(const char* what, double ours, double theirs, const char* unit = "ms")
{
    if (theirs > 0)
        std::printf("%-44s %10.3f %s   SQLite %10.3f %s   ours/SQLite %5.2f\n", what, ours, unit, theirs, unit,
                    ours / theirs);
    else
        std::printf("%-44s %10.3f %s\n", what, ours, unit);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int records = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int runs = 7;
    QTemporaryDir temporary;
    const QDir dir(argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.path());
    const QString path = dir.filePath(students::kArchiveName);
    const search::SearchMember& member = searchmembers::students();
    const int size = students::layout().size();
    environment::setProgramFolder(dir.absolutePath());  // where the search window finds "Allievi.pro"

    if (!bench_cards::writeArchive(path, records)) return 1;
    std::printf("archive: %d student cards of %d bytes (%.1f MB)\n", records, size, records * double(size) / 1e6);

    const std::vector<Query> queries = {
        {"Cerca, 1 filter (name \"ross\")", {"", "", "", "", "ross"}},
        {"Cerca, 3 filters (course, type, name)", {"b-202", "patente", "", "", "ri"}},
        {"Cerca, 10 filters", {"-202", "patente", "isc-0", "a", "a", "0", "super", "s", "b", "e"}},
        {"Cerca, no filter (every card listed)", {}},
    };

#ifdef ROTAMIA_HAVE_SQLITE
    const QString dbPath = dir.filePath(QStringLiteral("allievi.sqlite"));
    loadSqlite(dbPath, path, records);
    std::printf("SQLite: one table of %d columns, %.1f MB\n\n", int(kColumns.size()),
                QFile(dbPath).size() / 1e6);
#endif

    // What no search over the file can go below: every page of the archive reached once.
    {
        const double floor = medianMs(runs, [&] {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) return;
            const qint64 length = qint64(records) * size;
            uchar* mapped = file.map(0, length);
            volatile unsigned sum = 0;
            for (qint64 at = 0; at < length; at += 4096) sum = sum + mapped[at];
            file.unmap(mapped);
        });
        line("Reaching every page of the archive, nothing else", floor, 0);
        std::printf("\n");
    }

    for (const Query& q : queries) {
        int found = 0;
        const double ours = medianMs(runs, [&] { found = search::run(path, member, q.typed).count(); });
        double theirs = 0;
#ifdef ROTAMIA_HAVE_SQLITE
        int sqliteFound = 0;
        theirs = medianMs(runs, [&] { sqliteFound = sqliteSearch(dbPath, q.typed).count(); });
        if (sqliteFound != found) std::printf("  (SQLite found %d lines, the archive %d)\n", sqliteFound, found);
        // The lines must be the very same.
        const ListLines a = search::run(path, member, q.typed);
        const ListLines b = sqliteSearch(dbPath, q.typed);
        for (int i = 0; i < std::min(a.count(), b.count()); ++i)
            if (a.line(i) != b.line(i) || a.position(i) != b.position(i)) {
                std::printf("  (line %d differs)\n", i);
                break;
            }
#endif
        std::printf("%-44s %d lines\n", q.name, found);
        line("", ours, theirs);
    }

    // The double click: the chosen line's record read afresh by its position.
    {
        const int lookups = 2000;
        std::vector<int> positions;
        std::mt19937 random(7);
        for (int i = 0; i < lookups; ++i) positions.push_back(1 + int(random() % records));
        const double ours = medianMs(runs, [&] {
            for (int p : positions) {
                Archive archive(path, size);
                const Record r = archive.read(students::layout(), p);
                (void)r;
            }
        }) * 1000.0 / lookups;
        double theirs = 0, theirsOpen = 0;
#ifdef ROTAMIA_HAVE_SQLITE
        theirs = medianMs(runs, [&] {
            for (int p : positions) {
                sqlite3* db = nullptr;
                sqlite3_open_v2(dbPath.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
                sqliteRecord(db, p);
                sqlite3_close(db);
            }
        }) * 1000.0 / lookups;
        sqlite3* db = nullptr;
        sqlite3_open_v2(dbPath.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        theirsOpen = medianMs(runs, [&] {
            for (int p : positions) sqliteRecord(db, p);
        }) * 1000.0 / lookups;
        sqlite3_close(db);
#endif
        std::printf("Double click: one record by its position\n");
        line("  open, read, close (SQLite: open, select, close)", ours, theirs, "us");
        if (theirsOpen > 0) line("  SQLite with its connection kept open", ours, theirsOpen, "us");

        // What rebuilding every line to find the chosen one would cost instead.
        const ListLines all = search::run(path, member, {});
        const QString chosen = all.line(all.count() / 2).toString();
        const double rescan = medianMs(3, [&] {
            const search::LineBuilder builder(member);
            Archive archive(path, size);
            int hits = 0;
            archive.scan([&](int, const char* bytes) {
                hits += text::trimmed(builder.line(bytes)) == text::trimmed(chosen);
                return true;
            });
        });
        line("  (for comparison: rebuild every line and compare)", rescan, 0);
    }

    // Filling the result list with every card, and scrolling it end to end.
    {
        RecordListView view;
        view.resize(830, 360);
        view.show();
        QApplication::processEvents();
        const ListLines all = search::run(path, member, {});
        const double fill = medianMs(runs, [&] {
            view.linesModel()->setLines(all);
            view.doItemsLayout();
            QApplication::processEvents();
            view.viewport()->repaint();
        });
        line("Fill the result list (every card) and paint", fill, 0);
        const double scroll = medianMs(runs, [&] {
            view.scrollToBottom();
            view.viewport()->repaint();
            view.scrollToTop();
            view.viewport()->repaint();
        });
        line("Scroll the full list to the end and back", scroll, 0);

        // The whole window: Cerca with no filter, the list filled, the result page shown.
        const double window = medianMs(3, [&] {
            QWidget owner;
            SearchWindow w(&owner, member, QStringLiteral("allievi"));
            w.show();
            w.btnCercaClick();
            QApplication::processEvents();
        });
        line("Search window: Cerca, no filter, page shown", window, 0);
    }
    return 0;
}
