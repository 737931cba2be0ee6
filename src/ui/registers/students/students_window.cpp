/*
 * Builds the student card from a description of course, student, contact and exam sections, plus
 * the mandatory fields with their messages. The constructor then wires the email, driving lessons,
 * tax code check, import and current attendees buttons. The two import buttons open searches over
 * the courses and staff registers with the tag allievi. The driving lessons window opens only for
 * a saved card whose course code and student name are filled in.
 */
#include "students_window.h"

#include <QAbstractButton>

#include "checks/open_checks.h"
#include "output/export_members.h"
#include "output/student_print_window.h"
#include "platform/messages.h"
#include "platform/shell.h"
#include "registers/courses/attendance_windows.h"
#include "registers/courses/lesson_window.h"
#include "registers/students/student_layout.h"
#include "search/search_members.h"
#include "search/search_window.h"
#include "text/text_rules.h"

namespace {

CardDescription describe()
{
    CardDescription d;
    d.className = QStringLiteral("TfrmAllievi");
    d.title = QStringLiteral(" Rotamia - Registro Allievi");
    d.archiveName = students::kArchiveName;
    d.layout = &students::layout();
    d.firstField = QStringLiteral("txtCodiceCor");
    d.highlight = FocusHighlight::Filled;
    d.attachButton = QStringLiteral("cmdFile");
    d.attachTag = QStringLiteral("allievi");
    d.exportMember = &exporting::studentsExport();
    // The last section has an empty title and one row holding the notes, the check box and the
    // lessons button, whose entry has no control of its own.
    d.sections = {
        {QStringLiteral("CORSO FREQUENTATO"), 0,
         {{{"txtCodiceCor", 2, "impCorso"}, {"txtTipologiaCor", 3}, {"txtNumIsc", 2}, {"txtDataIsc"}},
          {{"txtFoglio", 3}, {"txtResponsabile", 3, "impResponsabile"}, {"txtDataInizio"}, {"txtDataTermine"}}}},
        {QStringLiteral("ANAGRAFICA ALLIEVO"), 1,
         {{{"txtAllievo"}},
          {{"txtDataNascPro"}, {"txtLuogoNascPro"}, {"txtProvNascPro"}},
          {{"txtCodFiscPro", 1, "btnCodFiscPro"}},
          {{"txtComuneResPro"}, {"txtProvResPro"}, {"txtCapResPro"}},
          {{"txtViaPro"}},
          {{"txtTipoDocPro"}, {"txtNumDocPro"}},
          {{"txtEnteRilPro"}, {"txtDataRilPro"}, {"txtDataScaPro"}}}},
        {QStringLiteral("RECAPITI, PATENTE ED ESAMI"), 2,
         {{{"txtTelCasa"}, {"txtTelUff"}},
          {{"txtTelCel"}, {"txtPreferenziale"}},
          {{"txtEmail", 1, "btnEmail"}},
          {{"txtCatPat"}, {"txtNumPat"}},
          {{"txtRilPat"}, {"txtScaPat"}, {"txtPatenti"}},
          {{"txtDataTeo"}, {"txtEsitoTeo"}},
          {{"txtDataGuida"}, {"txtEsitoGuida"}}}},
        {QString(), 0, {{{"txtNote", 6}, {"chkRicontatta", 1}, {QString(), 0, "btnLezioniGuida"}}}},
    };
    d.upperCaseFields = {QStringLiteral("txtCodFiscPro"), QStringLiteral("txtProvNascPro"), QStringLiteral("txtProvResPro")};
    d.trimmedFields = {QStringLiteral("txtEmail")};
    // Each mandatory field is paired with the message shown when it is missing; this class adds no
    // save check of its own.
    d.mandatory = {
        {QStringLiteral("txtCodiceCor"),
         QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare il codice identificativo del corso.")},
        {QStringLiteral("txtTipologiaCor"),
         QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare la tipologia di corso.")},
        {QStringLiteral("txtAllievo"),
         QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare cognome e nome dell'allievo.")},
    };
    // impCorso and impResponsabile are the buttons beside txtCodiceCor and txtResponsabile;
    // btnLezioniGuida has no icon name, and only cmdFrequentatoriOra carries the trailing true.
    d.buttons = {
        {QStringLiteral("impCorso"), QStringLiteral("Corsi"), QStringLiteral("go-jump"),
         QStringLiteral("Importa i dati dal registro dei corsi.")},
        {QStringLiteral("impResponsabile"), QStringLiteral("Personale"), QStringLiteral("go-jump"),
         QStringLiteral("Importa i dati dall'archivio del personale didattico.")},
        {QStringLiteral("btnCodFiscPro"), QStringLiteral("Controlla"), QStringLiteral("emblem-default"),
         QStringLiteral("Controlla il codice fiscale.")},
        {QStringLiteral("btnEmail"), QStringLiteral("E-mail"), QStringLiteral("mail-message-new"),
         QStringLiteral("Invia una e-mail all'indirizzo indicato.")},
        {QStringLiteral("btnLezioniGuida"), QStringLiteral("LEZIONI DI GUIDA"), QString(),
         QStringLiteral("Registra o riepiloga le lezioni di guida frequentate dall'allievo.")},
        {QStringLiteral("cmdFrequentatoriOra"), QStringLiteral("Frequentanti"), QStringLiteral("system-users"),
         QStringLiteral("Visualizza il riepilogo degli allievi che frequentano corsi non ancora terminati."), true},
    };
    // Only the check box's hint is overridden.
    d.hintOverrides = {
        {QStringLiteral("chkRicontatta"),
         QStringLiteral("Spunta questa casella per annotare che l'allievo ha terminato il corso.")},
    };
    return d;
}

}  // namespace

// The connects need the buttons CardWindow built from describe(), so they come after the base
// constructor.
TfrmAllievi::TfrmAllievi() : CardWindow(describe())
{
    connect(button(QStringLiteral("btnEmail")), &QAbstractButton::clicked, this, &TfrmAllievi::btnEmailClick);
    connect(button(QStringLiteral("btnLezioniGuida")), &QAbstractButton::clicked, this,
            &TfrmAllievi::btnLezioniGuidaClick);
    connect(button(QStringLiteral("btnCodFiscPro")), &QAbstractButton::clicked, this,
            [this] { openTaxCodeCheck(this, text(QStringLiteral("txtCodFiscPro"))); });
    // Both imports open the ordinary search window over another register, passing this card and
    // the tag allievi, as cmdTrovaClick does over the students.
    connect(button(QStringLiteral("impResponsabile")), &QAbstractButton::clicked, this,
            [this] { openSearch(this, searchmembers::staff(), QStringLiteral("allievi")); });
    connect(button(QStringLiteral("impCorso")), &QAbstractButton::clicked, this,
            [this] { openSearch(this, searchmembers::courses(), QStringLiteral("allievi")); });
    connect(button(QStringLiteral("cmdFrequentatoriOra")), &QAbstractButton::clicked, this,
            [this] { openCurrentAttendees(this); });
}

void TfrmAllievi::btnEmailClick()
{
    // The address goes to the mail program as typed; an empty field opens an empty message.
    shell::open(QStringLiteral("mailto:") + text::trimmed(text(QStringLiteral("txtEmail"))));
}

void TfrmAllievi::btnLezioniGuidaClick()
{
    // The checks run in this order and stop at the first that fails: position 0 (the card not yet
    // saved), then the course code, then the name; a field holding only spaces counts as empty
    // because it is trimmed.
    if (position() == 0) {
        messages::warning(this, QStringLiteral("Attenzione: la registrazione delle lezioni di guida pu\u00f2 avvenire "
                                               "soltanto dopo che la scheda dell'allievo \u00e8 stata salvata in archivio."));
        return;
    }
    if (text::trimmed(text(QStringLiteral("txtCodiceCor"))).isEmpty()) {
        // These two warnings go through warnAt with the name of the field, while the unsaved-card
        // warning goes through messages::warning, which names no field.
        warnAt(QStringLiteral("txtCodiceCor"), QStringLiteral("Attenzione: per accedere alla gestione delle lezioni di "
                                                              "guida \u00e8 necessario indicare il codice identificativo del corso."));
        return;
    }
    if (text::trimmed(text(QStringLiteral("txtAllievo"))).isEmpty()) {
        warnAt(QStringLiteral("txtAllievo"), QStringLiteral("Attenzione: per accedere alla gestione delle lezioni di "
                                                            "guida \u00e8 necessario indicare cognome e nome dell'allievo."));
        return;
    }
    // The lessons window opens only once all three checks have passed.
    openDrivingLessons(this);
}

// Printing goes through the shared student print window.
void TfrmAllievi::cmdStampaClick() { openStudentPrint(this); }

void TfrmAllievi::cmdTrovaClick() { openSearch(this, searchmembers::students(), QStringLiteral("allievi")); }
