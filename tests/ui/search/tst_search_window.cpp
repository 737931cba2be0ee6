// The search window family on the student search: the filter page, Cerca, the result page with
// find in list, print and double click, and the pickers that copy a chosen card into another card.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "archive/archive.h"
#include "archive/card_window.h"
#include "output/report_output.h"
#include "registers/students/student_layout.h"
#include "registers/students/students_window.h"
#include "search/list_page.h"
#include "search/search_members.h"
#include "search/search_window.h"
#include "ui_test_support.h"
#include "widgets/focus_frame.h"

namespace {

using Fields = QMap<QString, QString>;

// A stand-in for a register that lends its cards to other cards: staff-like people, with the
// tags of a picker that replaces a field and of one that appends to it.
constexpr std::array kPersonFields = {
    FieldDef{"txtCognome", 50},
    FieldDef{"txtNome", 50},
    FieldDef{"txtCodFisc", 16},
    FieldDef{"txtRecapito", 30},
};
// A function-local static builds the layout once, so every caller shares one object and the
// pointer stored in the search member stays valid.
const RecordLayout& personLayout()
{
    static const RecordLayout layout(kPersonFields);
    return layout;
}

// The member is built once on first use. Its result line is the surname and name joined into a
// column 28 wide, then the literal "  Tel. ", then the contact field.
const search::SearchMember& personMember()
{
    static const search::SearchMember member = [] {
        using namespace search;
        SearchMember m;
        m.className = QStringLiteral("TfrmTrovaPersone");
        m.title = QStringLiteral(" Trova persone in archivio");
        m.archiveName = QStringLiteral("Persone.pro");
        m.layout = &personLayout();
        m.filters = {{QStringLiteral("Cognome:"), QStringLiteral("txtCognome")},
                     {QStringLiteral("Nome:"), QStringLiteral("txtNome")}};
        m.line = {col({QStringLiteral("txtCognome"), QStringLiteral("txtNome")}, 28), lit(QStringLiteral("  Tel. ")),
                  col(QStringLiteral("txtRecapito"))};
        m.printTitle = QStringLiteral("Riepilogo persone");
        // The "allievi" tag fills txtResponsabile with surname and name and txtTelCasa with the
        // contact, replacing what was there. The "corsi_docenti" tag appends surname and name to
        // txtDocenti.
        m.tags = {
            TagAction::copy(QStringLiteral("allievi"),
                            {{QStringLiteral("txtResponsabile"), {QStringLiteral("txtCognome"), QStringLiteral("txtNome")}},
                             {QStringLiteral("txtTelCasa"), {QStringLiteral("txtRecapito")}}}),
            TagAction::copy(QStringLiteral("corsi_docenti"),
                            {{QStringLiteral("txtDocenti"), {QStringLiteral("txtCognome"), QStringLiteral("txtNome")},
                              CopyMode::Append}}),
        };
        return m;
    }();
    return member;
}

// A small course-like card whose teachers' field receives names.
constexpr std::array kCourseFields = {
    FieldDef{"txtCodiceCor", 30, FieldKind::Text, "Codice corso:"},
    FieldDef{"txtDocenti", 250, FieldKind::Text, "Docenti impiegati:"},
};
// The layout is static so that the pointer kept in the description outlives this call. The single
// untitled section shows both fields.
CardDescription courseDescription()
{
    static const RecordLayout layout(kCourseFields);
    CardDescription d;
    d.className = QStringLiteral("TfrmCorsiProva");
    d.archiveName = QStringLiteral("CorsiProva.pro");
    d.layout = &layout;
    d.firstField = QStringLiteral("txtCodiceCor");
    d.sections = {{QString(), 0, {{{"txtCodiceCor"}, {"txtDocenti"}}}}};
    return d;
}

// Writes one record with the given fields set and all other fields left as a fresh Record holds
// them. The archive is opened with the layout's record size, and the record is appended at the end
// of the file.
void appendCard(const QString& path, const RecordLayout& layout, const Fields& fields)
{
    Record record(layout);
    for (auto it = fields.begin(); it != fields.end(); ++it) record.setText(it.key(), it.value());
    Archive(path, layout.size()).append(record);
}

// Every student gets the same course type and licence category. When extra is given it fills the
// notes, and the email becomes extra plus "@posta.it"; otherwise the email stays empty. This lets
// two cards with equal lines be told apart after loading.
Fields student(const QString& name, const QString& course, const QString& extra = QString())
{
    return {{"txtAllievo", name}, {"txtCodiceCor", course}, {"txtTipologiaCor", "Patente B"},
            {"txtCatPat", "B"},   {"txtNote", extra},       {"txtEmail", extra.isEmpty() ? QString() : extra + "@posta.it"}};
}

QStringList shownLines(SearchWindow* window)
{
    return window->results()->lines().toStringList();
}

}  // namespace

// Before every test a fresh environment is made and a student card is shown, which then owns every
// search window the test opens.
class TestSearchWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TfrmAllievi> card;

    QString studentsPath() const { return env->path(students::kArchiveName); }

    void addStudent(const Fields& fields) { appendCard(studentsPath(), students::layout(), fields); }

    // Runs `drive` on the search window while the card's Trova button holds it open; the window
    // is closed afterwards if `drive` left it open, and must be gone when the button returns.
    void whileOpenFrom(QWidget* owner, const std::function<void()>& open, const std::function<void(SearchWindow*)>& drive)
    {
        // The zero timer is queued before open() runs, so it fires inside the modal loop that
        // open() starts. The QPointer notices if drive closes the window and it is destroyed, so
        // reject is only called on a window that still exists and is visible. The last check
        // expects no SearchWindow to remain a child of the owner.
        bool driven = false;
        QTimer::singleShot(0, this, [&] {
            auto* window = qobject_cast<SearchWindow*>(QApplication::activeModalWidget());
            if (!window) return;
            QPointer<SearchWindow> guard(window);
            driven = true;
            drive(window);
            if (guard && guard->isVisible()) guard->reject();
        });
        open();
        QVERIFY(driven);
        QVERIFY(!owner->findChild<SearchWindow*>());
    }

    void pick(QWidget* owner, const QString& tag, const std::function<void(SearchWindow*)>& drive)
    {
        // The person search opens with the given tag, which decides what a double click copies
        // into the owner card.
        whileOpenFrom(owner, [&] { openSearch(owner, personMember(), tag); }, drive);
    }

    static void doubleClickLine(SearchWindow* window, int row)
    {
        // A single click selects the row first, then the double click at the row's center chooses
        // it.
        RecordListView* list = window->results()->list();
        const QRect area = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, area.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, area.center());
    }

    // Every control of the card and its position, to compare before and after.
    static Fields snapshot(CardWindow* c)
    {
        Fields all;
        // Each layout field is read through the card's text accessor, and the position is added
        // under an extra key. A changed field or a loaded card therefore both show up in a
        // comparison.
        for (const FieldDef& f : c->layout().fields()) all[f.name] = c->text(QString::fromLatin1(f.name));
        all["position"] = QString::number(c->position());
        return all;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        card = std::make_unique<TfrmAllievi>();
        card->show();
    }
    void cleanup()
    {
        // The card is destroyed before the environment, in reverse order of creation.
        card.reset();
        env.reset();
    }

    void cardTrovaOpensTheStudentSearchOnItsFilterPage()
    {
        // The card's own Trova button opens the student search. It must start modal on the filter
        // page, with the results and the wait message hidden.
        whileOpenFrom(card.get(), [&] { clickOn(card.get(), "cmdTrova"); }, [&](SearchWindow* w) {
            QCOMPARE(w->objectName(), QStringLiteral("TfrmTrovaAllievi"));
            QCOMPARE(w->windowTitle(), QStringLiteral(" Trova allievi in archivio"));
            QVERIFY(w->isModal());
            QCOMPARE(w->size(), QSize(862, 560));
            QCOMPARE(child<QLabel>(w, "lblMemory")->text(), QStringLiteral("allievi"));
            QVERIFY(child(w, "panAvvio")->isVisible());
            QVERIFY(!child(w, "panContainer")->isVisible());
            QVERIFY(!child(w, "lblAttendere")->isVisible());
            QCOMPARE(child<QPushButton>(w, "btnCerca")->text(), QStringLiteral("Cerca"));
            QCOMPARE(child<QPushButton>(w, "btnAnnulla")->text(), QStringLiteral("Chiudi"));
            QStringList labels;
            // Ten filters are expected, labelled in this order by their accessible names; filter
            // index 4 is the student name used by the later tests.
            for (int i = 0; i < 10; ++i) labels << w->filter(i)->accessibleName();
            QCOMPARE(labels, (QStringList{"Codice corso:", "Tipologia corso:", "Numero iscrizione allievo:",
                                          "Responsabile didattico:", "Cognome e nome allievo:", "Codice fiscale:",
                                          "Esito esame di teoria:", "Esito esame di guida:", "Categoria patente:",
                                          "Note:"}));
            QCOMPARE(focusName(w), QStringLiteral("txtFiltro01"));
            // btnAnnulla, shown as "Chiudi", closes the window from the filter page.
            clickOn(w, "btnAnnulla");
        });
    }

    void cercaListsTheMatchingCardsInFileOrder_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("conta");
        QTest::addColumn<QStringList>("names");
        // Filter 4 matches the student name. "ROSS" matches inside "Carossa" and at the start of
        // "rossi" regardless of case. lblConta counts only filters that hold something other than
        // blanks, so "   " counts as 0. A search with no match still moves to the result page with
        // an empty list.
        QTest::newRow("no filter lists every card") << 0 << "" << "0"
                                                    << QStringList{"Carossa Anna", "Bianchi Luca", "rossi mario", "Neri Ugo"};
        QTest::newRow("capitals inside a word") << 4 << "ROSS" << "1" << QStringList{"Carossa Anna", "rossi mario"};
        QTest::newRow("blanks do not count") << 4 << "   " << "0"
                                             << QStringList{"Carossa Anna", "Bianchi Luca", "rossi mario", "Neri Ugo"};
        QTest::newRow("nothing found") << 4 << "verdi" << "1" << QStringList{};
    }
    void cercaListsTheMatchingCardsInFileOrder()
    {
        QFETCH(int, filter);
        QFETCH(QString, typed);
        QFETCH(QString, conta);
        QFETCH(QStringList, names);
        // All four students share course B-01, so only the name filter tells them apart.
        for (const char* name : {"Carossa Anna", "Bianchi Luca", "rossi mario", "Neri Ugo"}) addStudent(student(name, "B-01"));
        SearchWindow w(card.get(), searchmembers::students(), QStringLiteral("allievi"));
        w.show();
        typeInto(&w, w.filter(filter)->objectName(), typed);
        clickOn(&w, "btnCerca");

        QStringList listed;
        // The first 28 characters of each line hold the name column; trimming drops its padding.
        for (const QString& line : shownLines(&w)) listed << line.left(28).trimmed();
        QCOMPARE(listed, names);
        QCOMPARE(child<QLabel>(&w, "lblConta")->text(), conta);
        QCOMPARE(child<QLabel>(&w, "lblTrovate")->text(),
                 QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(names.size()));
        QVERIFY(!child(&w, "panAvvio")->isVisible());
        QVERIFY(child(&w, "panContainer")->isVisible());
        QCOMPARE(focusName(&w), QStringLiteral("txtTrova"));
        QVERIFY(env->messages().empty());
    }

    // Filter 01 ("b-0") matches course B-01, and filter 05 ("rossi") matches both Rossi cards.
    // Only Rossi Mario matches both, and lblConta reports the two filters that were used.
    void twoFiltersMustBothOccur()
    {
        addStudent(student("Rossi Mario", "B-01"));
        addStudent(student("Rossi Anna", "A-02"));
        addStudent(student("Verdi Ugo", "B-01"));
        SearchWindow w(card.get(), searchmembers::students(), QStringLiteral("allievi"));
        w.show();
        typeInto(&w, "txtFiltro01", "b-0");
        typeInto(&w, "txtFiltro05", "rossi");
        clickOn(&w, "btnCerca");
        QCOMPARE(shownLines(&w).size(), 1);
        QVERIFY(shownLines(&w).first().startsWith("Rossi Mario "));
        QCOMPARE(child<QLabel>(&w, "lblConta")->text(), QStringLiteral("2"));
    }

    void unreachableArchiveKeepsTheFilterPage()
    {
        // A folder with the archive's name makes the archive impossible to open as a file.
        QVERIFY(QDir(env->folder()).mkdir(students::kArchiveName));
        SearchWindow w(card.get(), searchmembers::students(), QStringLiteral("allievi"));
        w.show();
        clickOn(&w, "btnCerca");
        const std::vector<messages::Shown> shown = env->messages();
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown[0].kind, MessageKind::Plain);
        QCOMPARE(shown[0].text, kArchiveAccessMessage);
        // After the access message the window stays on the filter page, so the filters can be kept
        // and the search tried again.
        QVERIFY(child(&w, "panAvvio")->isVisible());
        QVERIFY(!child(&w, "panContainer")->isVisible());
    }

    void waitMessageShowsWhileCercaIsHeldDown()
    {
        addStudent(student("Rossi Mario", "B-01"));
        SearchWindow w(card.get(), searchmembers::students(), QStringLiteral("allievi"));
        w.show();
        auto* cerca = child<QPushButton>(&w, "btnCerca");
        // While the button is held the wait label shows over the filter page. The search runs on
        // release, when the click completes.
        QTest::mousePress(cerca, Qt::LeftButton);
        QVERIFY(child(&w, "lblAttendere")->isVisible());
        QVERIFY(child(&w, "panAvvio")->isVisible());
        QTest::mouseRelease(cerca, Qt::LeftButton);
        QVERIFY(child(&w, "panContainer")->isVisible());
        QCOMPARE(shownLines(&w).size(), 1);
    }

    void enterMovesThroughTheFiltersAndWraps()
    {
        SearchWindow w(card.get(), searchmembers::students(), QStringLiteral("allievi"));
        w.show();
        QApplication::setActiveWindow(&w);
        QCOMPARE(focusName(&w), QStringLiteral("txtFiltro01"));
        QVERIFY(child<FocusFrame>(&w, "effFiltro01")->isVisible());
        QStringList visited;
        for (int i = 0; i < 10; ++i) {
            // Each Enter moves the focus to the next filter, and the tenth wraps back to
            // txtFiltro01.
            QTest::keyClick(w.focusWidget(), Qt::Key_Return);
            visited << focusName(&w);
        }
        QCOMPARE(visited, (QStringList{"txtFiltro02", "txtFiltro03", "txtFiltro04", "txtFiltro05", "txtFiltro06",
                                       "txtFiltro07", "txtFiltro08", "txtFiltro09", "txtFiltro10", "txtFiltro01"}));
        QVERIFY(child(&w, "panAvvio")->isVisible());  // Enter never runs the search
        QTest::keyClick(w.focusWidget(), Qt::Key_Return);
        // The focus frame follows the focused filter: after the eleventh Enter it shows on filter
        // 02 and leaves filter 01.
        QVERIFY(child<FocusFrame>(&w, "effFiltro02")->isVisible());
        QVERIFY(!child<FocusFrame>(&w, "effFiltro01")->isVisible());
    }

    void trovaFindsWrapsAndRemembers()
    {
        for (const char* name : {"Rossi Mario", "Bianchi Luca", "Carossa Anna", "Neri Ugo"}) addStudent(student(name, "B-01"));
        SearchWindow w(card.get(), searchmembers::students(), QStringLiteral("allievi"));
        w.show();
        clickOn(&w, "btnCerca");
        RecordListView* list = w.results()->list();
        // Cerca leaves no line selected.
        QCOMPARE(list->selectedRow(), -1);

        typeInto(&w, "txtTrova", "RO");
        // Pressing Enter in txtTrova moves the focus onto btnTrova without searching, so the
        // selection stays at -1.
        QTest::keyClick(child(&w, "txtTrova"), Qt::Key_Return);  // Enter only moves onto Trova
        QCOMPARE(focusName(&w), QStringLiteral("btnTrova"));
        QCOMPARE(list->selectedRow(), -1);
        std::vector<int> visited;
        for (int i = 0; i < 3; ++i) {
            clickOn(&w, "btnTrova");
            visited.push_back(list->selectedRow());
        }
        // "RO" matches Rossi at row 0 and Carossa at row 2. The third search wraps back to row 0.
        QCOMPARE(visited, (std::vector<int>{0, 2, 0}));

        child<QLineEdit>(&w, "txtTrova")->setText("zz");
        clickOn(&w, "btnTrova");
        // A text found nowhere keeps the current selection and shows no message.
        QCOMPARE(list->selectedRow(), 0);
        QVERIFY(env->messages().empty());
    }

    void trovaOnAnEmptyListSaysSo()
    {
        SearchWindow w(card.get(), searchmembers::students(), QStringLiteral("allievi"));
        w.show();
        clickOn(&w, "btnCerca");
        typeInto(&w, "txtTrova", "ro");
        clickOn(&w, "btnTrova");
        const std::vector<messages::Shown> shown = env->messages();
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown[0].kind, MessageKind::Plain);
        // Find on an empty list shows this plain message instead of searching.
        QCOMPARE(shown[0].text, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    }

    void identicalLinesEachLoadTheirOwnCard()
    {
        // Neri sits at position 1 and the two Rossi cards at 2 and 3. Their lines read the same,
        // so only the stored position tells them apart.
        addStudent(student("Neri Ugo", "A-01"));
        addStudent(student("Rossi Mario", "B-01", "prima"));
        addStudent(student("Rossi Mario", "B-01", "seconda"));
        for (int row : {0, 1}) {
            whileOpenFrom(card.get(), [&] { clickOn(card.get(), "cmdTrova"); }, [&](SearchWindow* w) {
                typeInto(w, "txtFiltro05", "rossi");
                clickOn(w, "btnCerca");
                QCOMPARE(shownLines(w).size(), 2);
                QCOMPARE(shownLines(w).at(0), shownLines(w).at(1));
                doubleClickLine(w, row);
                QVERIFY(!w->isVisible());
            });
            // Row 0 loads position 2 ("prima") and row 1 loads position 3 ("seconda"). The email
            // check shows that the whole record was loaded, not just the listed fields.
            QCOMPARE(card->position(), row + 2);
            QCOMPARE(card->text("txtNote"), row == 0 ? QStringLiteral("prima") : QStringLiteral("seconda"));
            QCOMPARE(card->text("txtEmail"), card->text("txtNote") + "@posta.it");
        }
        QVERIFY(env->messages().empty());
    }

    void doubleClickFailureClosesSilently()
    {
        addStudent(student("Rossi Mario", "B-01"));
        card->setText("txtAllievo", "sul video");
        whileOpenFrom(card.get(), [&] { clickOn(card.get(), "cmdTrova"); }, [&](SearchWindow* w) {
            clickOn(w, "btnCerca");
            // The archive is replaced by a folder after the results are listed, so loading the
            // chosen card fails.
            QVERIFY(QFile::remove(studentsPath()));
            QVERIFY(QDir(env->folder()).mkdir(students::kArchiveName));
            doubleClickLine(w, 0);
            QVERIFY(!w->isVisible());
        });
        // The failed load leaves the card's on-screen text and position 0 as they were and shows
        // no message.
        QCOMPARE(card->text("txtAllievo"), QStringLiteral("sul video"));
        QCOMPARE(card->position(), 0);
        QVERIFY(env->messages().empty());
    }

    void listPrintSetsTheMemoToItsLines()
    {
        // Thirty students make the memo long; its height is compared with a tolerance because it
        // is a floating-point value.
        for (int i = 0; i < 30; ++i) addStudent(student(QStringLiteral("Allievo %1").arg(i), "B-01"));
        SearchWindow w(card.get(), searchmembers::students(), QStringLiteral("allievi"));
        w.show();
        clickOn(&w, "btnCerca");
        report_output::startCapturing();
        clickOn(&w, "btnStampa");
        std::vector<report_output::Captured> printed = report_output::takeCaptured();
        report_output::stopCapturing();
        QCOMPARE(printed.size(), size_t(1));
        report::ReportTemplate& report = printed[0].report;
        QCOMPARE(printed[0].action, report_output::Action::Print);
        QCOMPARE(report.name(), QStringLiteral("Riepilogo dati"));
        QCOMPARE(report.findObject(u"txtTitolo")->text(), QStringLiteral("Riepilogo allievi registrati"));
        // The memo receives exactly the lines shown in the list. The MasterData band is expected
        // to be 10 units taller than the memo, and the window stays open after printing.
        QCOMPARE(report.findObject(u"txtRiepilogo")->lines, shownLines(&w));
        QVERIFY(qAbs(report.findObject(u"txtRiepilogo")->height - 384.66) < 1e-9);
        QVERIFY(qAbs(report.findBand(u"MasterData")->height - 394.66) < 1e-9);
        QVERIFY(w.isVisible());
    }

    void pickerCopiesTrimmedJoinedFieldsAndNothingElse()
    {
        addStudent(student("Rossi Mario", "B-01", "nota"));
        appendCard(env->path("Persone.pro"), personLayout(), {{"txtCognome", "Bianchi"}, {"txtNome", "Luca"}});
        // A second person stored with blanks around its texts, as another program may leave them.
        Record raw(personLayout());
        QByteArray bytes(raw.data(), personLayout().size());
        // put writes the text's length as a byte at the field's offset and the bytes of the text
        // right after it, keeping the blanks around the text. Field indexes 0, 1 and 3 are
        // surname, name and contact.
        const auto put = [&](int field, const QByteArray& text) {
            bytes[personLayout().offset(field)] = char(text.size());
            bytes.replace(personLayout().offset(field) + 1, text.size(), text);
        };
        put(0, "  Verdi ");
        put(1, " Anna  ");
        put(3, " 06 123456 ");
        QFile file(env->path("Persone.pro"));
        QVERIFY(file.open(QIODevice::Append));
        file.write(bytes);
        file.close();

        clickOn(card.get(), "cmdPrimo");
        // These edits are not saved, so the snapshot covers what is on screen. The archive bytes
        // are read to prove that the pick writes nothing to the student archive.
        card->setText("txtResponsabile", "da cambiare");
        card->setText("txtCodFiscPro", "non salvato");
        const Fields before = snapshot(card.get());
        const QByteArray archiveBefore = env->readFile(students::kArchiveName);

        pick(card.get(), "allievi", [&](SearchWindow* w) {
            clickOn(w, "btnCerca");
            // The stored blanks are trimmed, and surname and name are joined with one space.
            // "Verdi Anna" (10 characters) is padded to 28, and the two leading blanks of "  Tel.
            // " make 20 spaces before "Tel.".
            QCOMPARE(shownLines(w).at(1), QStringLiteral("Verdi Anna                    Tel. 06 123456"));
            doubleClickLine(w, 1);
        });
        // Only the two mapped fields change. The unsaved txtCodFiscPro edit survives even though
        // the person has a fiscal code field.
        Fields expected = before;
        expected["txtResponsabile"] = "Verdi Anna";
        expected["txtTelCasa"] = "06 123456";
        QCOMPARE(snapshot(card.get()), expected);
        QCOMPARE(env->readFile(students::kArchiveName), archiveBefore);

        // Closing the search without a double click, from either page, changes nothing.
        pick(card.get(), "allievi", [&](SearchWindow* w) { clickOn(w, "btnAnnulla"); });
        // Selecting a line and closing with btnChiudi copies nothing; only a double click chooses.
        pick(card.get(), "allievi", [&](SearchWindow* w) {
            clickOn(w, "btnCerca");
            w->results()->list()->selectRow(0);
            clickOn(w, "btnChiudi");
        });
        QCOMPARE(snapshot(card.get()), expected);

        // A tag this window does not know lists cards, and a double click only closes it.
        pick(card.get(), "Allievi", [&](SearchWindow* w) {
            clickOn(w, "btnCerca");
            QCOMPARE(shownLines(w).size(), 2);
            doubleClickLine(w, 0);
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(snapshot(card.get()), expected);
        QVERIFY(env->messages().empty());
    }

    void appendingPickerAddsTheNameAfterACommaEachTime()
    {
        appendCard(env->path("Persone.pro"), personLayout(), {{"txtCognome", "Verdi"}, {"txtNome", "Anna"}});
        CardWindow course(courseDescription());
        course.show();
        course.setText("txtCodiceCor", "B-01");
        // A field of blanks counts as empty, so the first pick adds no comma.
        course.setText("txtDocenti", "   ");
        const auto pickTeacher = [&] {
            // The tag is given with blanks around it and must still match "corsi_docenti".
            pick(&course, "  corsi_docenti ", [&](SearchWindow* w) {
                clickOn(w, "btnCerca");
                doubleClickLine(w, 0);
            });
        };
        pickTeacher();
        QCOMPARE(course.text("txtDocenti"), QStringLiteral("Verdi Anna"));
        pickTeacher();
        // The second pick appends a comma, a space and the name after the text already there.
        QCOMPARE(course.text("txtDocenti"), QStringLiteral("Verdi Anna, Verdi Anna"));
        QCOMPARE(course.text("txtCodiceCor"), QStringLiteral("B-01"));
        // The pick changes only txtDocenti and does not load or move the course card.
        QCOMPARE(course.position(), 0);
    }
};

QTEST_MAIN(TestSearchWindow)
#include "tst_search_window.moc"
