/*
 * Defines the course register card. describe() builds the description the base card window works
 * from: archive, layout, field sections, mandatory fields, extra buttons and hints. The
 * constructor connects the extra buttons to their handlers. The attendance list and the lesson
 * calendar open only after passes() confirms the card is saved and has a code and a type. The
 * courses-in-progress summary, the search and the print window open without checks.
 */
#include "courses_window.h"

#include <QAbstractButton>

#include "platform/messages.h"
#include "registers/courses/attendance_windows.h"
#include "registers/courses/course_export.h"
#include "registers/courses/course_layout.h"
#include "registers/courses/course_print_window.h"
#include "registers/courses/lesson_window.h"
#include "search/search_members.h"
#include "search/search_window.h"
#include "text/text_rules.h"

namespace {

// Object names of the two fields that passes() checks and that also head the mandatory list.
const QString kCode = QStringLiteral("txtCodiceCor");
const QString kType = QStringLiteral("txtTipologiaCor");
// Shared hint of the two buttons that open the staff search.
const QString kStaffHint = QStringLiteral("Importa i dati dall'archivio del personale didattico.");

// Pairs a field with a warning made of a fixed prefix and `what`; for example, the code field's
// message ends with "il codice identificativo del corso."
MandatoryField mandatory(const QString& field, const QString& what)
{
    return {field, QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare ") + what};
}

// Built anew on each call; the constructor hands the result straight to the base class.
CardDescription describe()
{
    CardDescription d;
    d.className = QStringLiteral("TfrmCorsi");
    d.title = QStringLiteral(" Rotamia - Registro Corsi");
    d.archiveName = courses::kArchiveName;
    d.layout = &courses::layout();
    d.firstField = kCode;
    d.highlight = FocusHighlight::Filled;
    d.attachButton = QStringLiteral("cmdFile");
    d.attachTag = QStringLiteral("corsi");
    d.exportMember = &courses::exportMember();
    // Three sections, each a caption (the last is empty), a number and rows of field entries; an
    // entry's third element names a button declared in the buttons list below.
    d.sections = {
        {QStringLiteral("CORSO PROGRAMMATO"), 0,
         {{{"txtCodiceCor", 2}, {"txtTipologiaCor", 3}, {"txtSede", 3}, {"txtTotIscritti"}},
          {{"txtVeicoli", 4}, {"txtResponsabile", 3, "impResponsabile"}, {"txtDataInizio"}, {"txtDataTermine"}}}},
        {QStringLiteral("ALLIEVI ISCRITTI"), 0,
         {{{"txtAssidui"}, {"txtRinunciatari"}},
          {{"txtBocciati", 1, "btnRegAllievi"}}}},
        {QString(), 0,
         {{{"txtDocenti", 1, "impDocenti"}, {"txtOrario"}},
          {{"txtTesti", 3}, {"txtNote", 3}, {"chkRicontatta", 2, "btnRegFrequenza"}}}},
    };
    d.digitFields = {QStringLiteral("txtTotIscritti")};
    // Code, type and the person responsible must be filled in before the card can be saved.
    d.mandatory = {
        mandatory(kCode, QStringLiteral("il codice identificativo del corso.")),
        mandatory(kType, QStringLiteral("la tipologia di corso.")),
        mandatory(QStringLiteral("txtResponsabile"), QStringLiteral("il responsabile didattico del corso.")),
    };
    // Only cmdCorsiOra carries the trailing true; the other four buttons leave it out.
    d.buttons = {
        {QStringLiteral("cmdCorsiOra"), QStringLiteral("Corsi in atto"), QStringLiteral("x-office-calendar"),
         QStringLiteral("Visualizza il riepilogo dei corsi non ancora terminati."), true},
        {QStringLiteral("impResponsabile"), QStringLiteral("Personale"), QStringLiteral("go-jump"), kStaffHint},
        {QStringLiteral("impDocenti"), QStringLiteral("Personale"), QStringLiteral("go-jump"), kStaffHint},
        {QStringLiteral("btnRegAllievi"), QStringLiteral("VISUALIZZA ELENCO FREQUENTATORI"), QString(),
         QStringLiteral("Visualizza e stampa l'elenco dei frequentatori del corso attingendo i dati dal registro "
                        "degli allievi.")},
        {QStringLiteral("btnRegFrequenza"), QStringLiteral("CALENDARIO LEZIONI"), QString(),
         QStringLiteral("Registra o riepiloga il calendario delle lezioni del corso.")},
    };
    d.hintOverrides = {
        {QStringLiteral("chkRicontatta"),
         QStringLiteral("Spunta questa casella per annotare che il corso \u00e8 terminato.")},
    };
    return d;
}

}  // namespace

// The two staff buttons open the same staff search and differ only in the tag passed: corsi or
// corsi_docenti.
TfrmCorsi::TfrmCorsi() : CardWindow(describe())
{
    connect(button(QStringLiteral("cmdCorsiOra")), &QAbstractButton::clicked, this, &TfrmCorsi::cmdCorsiOraClick);
    connect(button(QStringLiteral("btnRegAllievi")), &QAbstractButton::clicked, this, &TfrmCorsi::btnRegAllieviClick);
    connect(button(QStringLiteral("btnRegFrequenza")), &QAbstractButton::clicked, this,
            &TfrmCorsi::btnRegFrequenzaClick);
    connect(button(QStringLiteral("impResponsabile")), &QAbstractButton::clicked, this,
            [this] { openSearch(this, searchmembers::staff(), QStringLiteral("corsi")); });
    connect(button(QStringLiteral("impDocenti")), &QAbstractButton::clicked, this,
            [this] { openSearch(this, searchmembers::staff(), QStringLiteral("corsi_docenti")); });
}

// Checks run in order and stop at the first failure. A card at position 0, not yet saved, gets
// only the notSaved message, even if its code is also empty.
bool TfrmCorsi::passes(const Guard& guard)
{
    if (position() == 0) {
        messages::warning(this, guard.notSaved);
        return false;
    }
    // A code made only of blanks counts as empty, since it is trimmed first.
    if (text::trimmed(text(kCode)).isEmpty()) {
        warnAt(kCode, guard.noCode);
        return false;
    }
    if (text::trimmed(text(kType)).isEmpty()) {
        warnAt(kType, guard.noType);
        return false;
    }
    return true;
}

void TfrmCorsi::btnRegAllieviClick()
{
    // Static, so the three messages are built once, on the first click.
    static const Guard guard{
        QStringLiteral("Attenzione: la visualizzazione dell'elenco dei frequentatori pu\u00f2 avvenire soltanto dopo "
                       "che la scheda del corso \u00e8 stata salvata in archivio."),
        QStringLiteral("Attenzione: per visualizzare l'elenco dei frequentatori \u00e8 necessario indicare il codice "
                       "identificativo del corso."),
        QStringLiteral("Attenzione: per visualizzare l'elenco dei frequentatori \u00e8 necessario indicare la "
                       "tipologia di corso."),
    };
    if (passes(guard)) openCourseAttendees(this);
}

void TfrmCorsi::btnRegFrequenzaClick()
{
    static const Guard guard{
        QStringLiteral("Attenzione: la registrazione delle lezioni pu\u00f2 avvenire soltanto dopo che la scheda del "
                       "corso \u00e8 stata salvata in archivio."),
        QStringLiteral("Attenzione: per accedere al registro delle lezioni \u00e8 necessario indicare il codice "
                       "identificativo del corso."),
        QStringLiteral("Attenzione: per accedere al registro delle lezioni \u00e8 necessario indicare la tipologia di "
                       "corso."),
    };
    if (passes(guard)) openCourseLessons(this);
}

void TfrmCorsi::cmdCorsiOraClick() { openCoursesInProgress(this); }

// Searches the courses with the tag corsi, the same tag the responsible-person staff search uses.
void TfrmCorsi::cmdTrovaClick() { openSearch(this, searchmembers::courses(), QStringLiteral("corsi")); }

void TfrmCorsi::cmdStampaClick()
{
    // Modal on the stack; the window is destroyed when this handler returns.
    TfrmStampaCorso window(this);
    window.exec();
}
