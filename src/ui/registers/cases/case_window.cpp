/*
 * Sets up the case card as a CardWindow from a description of its sections, field rules, mandatory
 * fields and extra buttons, then connects those buttons to the case's own actions. Names tie the
 * two halves together: each button named in describe is looked up by that name in the constructor.
 * A new card gets today's date as its opening date. Print and preview fill the shared card
 * template from the card's current texts. The folder button needs a card already in the archive,
 * that is, a non-zero position.
 */
#include "case_window.h"

#include <QAbstractButton>

#include "checks/open_checks.h"
#include "output/card_output.h"
#include "output/report_templates.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "registers/cases/case_card_print.h"
#include "registers/cases/case_documents_window.h"
#include "registers/cases/case_export.h"
#include "registers/cases/case_folder_window.h"
#include "registers/cases/case_layout.h"
#include "registers/cases/urgent_window.h"
#include "search/search_members.h"
#include "search/search_window.h"
#include "text/provinces.h"
#include "text/text_rules.h"

namespace {

// Each mandatory message is this prefix followed by the field's own ending, for example "...
// indicare il nome del cliente.".
const QString kMandatory = QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare ");
const QString kTodayHint = QStringLiteral("Inserisci la data corrente.");

// Built again for each card window, since CardWindow takes the description by value in the
// constructor.
CardDescription describe()
{
    CardDescription d;
    d.className = QStringLiteral("TfrmPratica");
    d.title = QStringLiteral(" Rotamia - Archivio Pratiche");
    d.archiveName = cases::kArchiveName;
    d.layout = &cases::layout();
    d.firstField = QStringLiteral("txtOggetto");
    d.highlight = FocusHighlight::Frame;
    d.attachButton = QStringLiteral("cmdAllega");
    d.attachTag = QStringLiteral("pratica");
    d.exportMember = &cases::exportMember();
    d.exportButton = QStringLiteral("cmdExcel");
    d.readyText = QStringLiteral("Pronto per stampare una nuova scheda...");
    // A third name in a section entry, such as "impApertura", is a button listed in d.buttons
    // below and connected in the constructor.
    d.sections = {
        {QStringLiteral("PRATICA"), 0,
         {{{"txtOggetto"}},
          {{"txtTipologia", 3}, {"txtProtocollo", 2}, {"txtApertura", 1, "impApertura"},
           {"txtChiusura", 1, "impChiusura"}, {"txtStato", 2}},
          {{"txtDocumenti", 5}, {QString(), 0, "btnElenco"}},
          {{"txtUffici", 3}, {"txtConsulente", 2}}}},
        {QStringLiteral("CLIENTE"), 0,
         {{{"txtCliente", 3, "impCliente"}, {"txtRecapito", 2}, {"txtCodFisc", 2, "btnCodFisc"},
           {"txtPartitaIva", 2, "btnPartitaIva"}},
          {{"txtIndirizzoRes", 3}, {"txtComuneRes", 2}, {"txtProvRes"}, {"txtCapRes"}}}},
        {QStringLiteral("PAGAMENTI"), 0, {{{"txtSaldati"}, {"txtSospesi"}}}},
        {QString(), 0, {{{"txtNote", 5}, {"chkUrgente", 1}}}},
    };
    d.upperCaseFields = {QStringLiteral("txtCodFisc"), QStringLiteral("txtProvRes")};
    d.digitFields = {QStringLiteral("txtPartitaIva")};
    // The state field offers the case progress states and the province field the province codes;
    // the province is also in upperCaseFields.
    d.comboItems = {{QStringLiteral("txtStato"), cases::progressStates()},
                    {QStringLiteral("txtProvRes"), provinces::codes()}};
    // Only these four fields are listed with a message; each message names what is missing.
    d.mandatory = {
        {QStringLiteral("txtOggetto"), kMandatory + QStringLiteral("l'oggetto della pratica.")},
        {QStringLiteral("txtProtocollo"), kMandatory + QStringLiteral("il numero di protocollo della pratica.")},
        {QStringLiteral("txtApertura"), kMandatory + QStringLiteral("la data di apertura della pratica.")},
        {QStringLiteral("txtCliente"), kMandatory + QStringLiteral("il nome del cliente.")},
    };
    // Each name here is connected by onClick in the constructor, so renaming a button means
    // changing both places.
    d.buttons = {
        {QStringLiteral("cmdAnteprima"), QStringLiteral("Anteprima"), QStringLiteral("document-print-preview"),
         QStringLiteral("Visualizza l'anteprima di stampa."), true},
        {QStringLiteral("cmdCartella"), QStringLiteral("Cartella"), QStringLiteral("folder-open"),
         QStringLiteral("Gestisci la cartella abbinata alla scheda corrente."), true},
        {QStringLiteral("cmdUrgente"), QStringLiteral("Urgenti"), QStringLiteral("dialog-warning"),
         QStringLiteral("Visualizza il riepilogo delle pratiche urgenti."), true},
        {QStringLiteral("impApertura"), QStringLiteral("Oggi"), QStringLiteral("x-office-calendar"), kTodayHint},
        {QStringLiteral("impChiusura"), QStringLiteral("Oggi"), QStringLiteral("x-office-calendar"), kTodayHint},
        {QStringLiteral("impCliente"), QStringLiteral("Allievi"), QStringLiteral("go-jump"),
         QStringLiteral("Importa i dati dal registro degli allievi.")},
        {QStringLiteral("btnCodFisc"), QStringLiteral("Controlla"), QStringLiteral("emblem-default"),
         QStringLiteral("Controlla il codice fiscale.")},
        {QStringLiteral("btnPartitaIva"), QStringLiteral("Controlla"), QStringLiteral("emblem-default"),
         QStringLiteral("Controlla il numero di partita IVA.")},
        {QStringLiteral("btnElenco"), QStringLiteral("Elenco documenti associati a pratica"), QString(),
         QStringLiteral("Visualizza l'elenco dettagliato dei documenti associati alla pratica.")},
    };
    d.hintOverrides = {
        {QStringLiteral("chkUrgente"), QStringLiteral("Contrassegna la pratica come urgente.")},
    };
    return d;
}

}  // namespace

TfrmPratica::TfrmPratica() : CardWindow(describe())
{
    // Finds a described button by name and connects its click to the given handler, with the card
    // as the connection's context.
    const auto onClick = [this](const char* name, auto handler) {
        connect(button(QString::fromLatin1(name)), &QAbstractButton::clicked, this, handler);
    };
    // Returns a click handler that writes today's date, formatted by environment, into the named
    // field. Capturing the literal's pointer is fine because string literals last for the whole
    // program.
    const auto putToday = [this](const char* field) {
        return [this, field] { setText(QString::fromLatin1(field), environment::formatDate(environment::today())); };
    };
    onClick("cmdAnteprima", [this] { cmdAnteprimaClick(); });
    onClick("cmdCartella", [this] { cmdCartellaClick(); });
    onClick("cmdUrgente", [this] { cmdUrgenteClick(); });
    onClick("btnElenco", [this] { btnElencoClick(); });
    onClick("impApertura", putToday("txtApertura"));
    onClick("impChiusura", putToday("txtChiusura"));
    // Opens the search over the student register with the "pratica" tag, so the chosen student's
    // data can be imported into this case card.
    onClick("impCliente", [this] { openSearch(this, searchmembers::students(), QStringLiteral("pratica")); });
    onClick("btnCodFisc", [this] { openTaxCodeCheck(this, text(QStringLiteral("txtCodFisc"))); });
    // The VAT number is trimmed before the check, while the tax code goes to its check as typed.
    onClick("btnPartitaIva", [this] { openVatCheck(this, text::trimmed(text(QStringLiteral("txtPartitaIva")))); });
}

void TfrmPratica::cmdNuovoClick()
{
    // The date is written after the base step, so nothing that step does to the fields can
    // overwrite it.
    CardWindow::cmdNuovoClick();
    setText(QStringLiteral("txtApertura"), environment::formatDate(environment::today()));
}

// Searches the cases register with the same "pratica" tag that the import button uses.
void TfrmPratica::cmdTrovaClick() { openSearch(this, searchmembers::cases(), QStringLiteral("pratica")); }

report::ReportTemplate TfrmPratica::filledCard() const
{
    // A new template each time, so a previous print never leaves data in the next one.
    report::ReportTemplate card = report::cardTemplate();
    report::fillCard(card, case_card_print::kTitle,
                     case_card_print::rows([this](const QString& name) { return text(name); }));
    return card;
}

void TfrmPratica::cmdStampaClick() { card_output::print(this, filledCard()); }

void TfrmPratica::cmdAnteprimaClick() { card_output::preview(this, filledCard()); }

void TfrmPratica::cmdUrgenteClick() { openUrgent(this); }

void TfrmPratica::cmdCartellaClick()
{
    // Position 0 means the card is not in the archive yet, and the folder is named after the
    // position, so an unsaved case gets only the warning.
    if (position() == 0) {
        messages::warning(this, QStringLiteral("Attenzione: l'abbinamento di una cartella ad una pratica pu\u00f2 avvenire "
                                               "soltanto dopo che la scheda \u00e8 stata inserita in archivio."));
        return;
    }
    TfrmCartella::open(this, position());
}

// Passes this card so the documents window can read and write its hidden document labels.
void TfrmPratica::btnElencoClick() { TfrmDettagli::open(this); }
