/*
 * Builds the vehicle register card from a CardDescription and adds print, preview and PDF output
 * of one card template. It also adds the available-vehicles list, the tax code check and the
 * import of a driver from the staff archive. The template card_ is created once in the
 * constructor. filledCard refills it from the on-screen controls before each output, so print,
 * preview and PDF always show the same filling of the current values.
 */
#include "fleet_window.h"

#include <QAbstractButton>

#include "checks/open_checks.h"
#include "output/card_output.h"
#include "output/report_templates.h"
#include "registers/fleet/available_window.h"
#include "registers/fleet/fleet_card_print.h"
#include "registers/fleet/fleet_export.h"
#include "registers/fleet/fleet_layout.h"
#include "search/search_members.h"
#include "search/search_window.h"

namespace {

// Shared start of every mandatory-field message; each entry appends what is missing.
const QString kMandatory = QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare ");

CardDescription describe()
{
    CardDescription d;
    d.className = QStringLiteral("TfrmFlotta");
    d.title = QStringLiteral(" Rotamia - Parco Veicolare");
    d.archiveName = fleet::kArchiveName;
    d.layout = &fleet::layout();
    d.firstField = QStringLiteral("txtVeicolo");
    d.highlight = FocusHighlight::Frame;
    d.canDuplicate = true;
    d.attachButton = QStringLiteral("cmdAllega");
    d.attachTag = QStringLiteral("flotta");
    d.exportMember = &fleet::exportMember();
    d.sections = {
        {QStringLiteral("VEICOLO"), 0,
         // Four fields to a row, so that the whole card fits a screen of 768 lines with a taskbar.
         {{{"txtVeicolo"}, {"txtMarca"}, {"txtModello"}, {"txtTarga"}},
          {{"txtPatente"}, {"txtAlimentazione"}, {"txtTelaio"}, {"txtImmatricolazione"}},
          {{"txtCilindrata"}, {"txtCavalli"}, {"txtPossesso"}, {"txtAtto"}},
          {{"txtCambio"}, {"txtPosti"}, {"txtPeso"}, {"txtVelocita"}},
          {{"txtRimorchio"}, {"txtRuote"}, {"txtAssi"}, {"txtPneumatici"}},
          {{"txtAmbientale"}, {"txtStato"}, {"txtCompagnia"}, {"txtIncidenti"}},
          {{"txtImpianti"}, {"txtOfficina"}}}},
        {QStringLiteral("PROPRIETARIO E NOTE"), 0,
         {{{"txtConducente", 1, "impConduttore"}, {"txtCodFisc", 1, "btnCodFisc"}, {"txtRecapito"}},
          {{"txtNote", 4}, {"chkDisponibile", 1}}}},
    };
    // The plate and the tax code are forced to upper case as they are typed.
    d.upperCaseFields = {QStringLiteral("txtTarga"), QStringLiteral("txtCodFisc")};
    // These three fields offer their choices from the fleet lists.
    d.comboItems = {{QStringLiteral("txtVeicolo"), fleet::vehicleKinds()},
                    {QStringLiteral("txtAlimentazione"), fleet::fuels()},
                    {QStringLiteral("txtStato"), fleet::conditions()}};
    d.mandatory = {
        {QStringLiteral("txtVeicolo"), kMandatory + QStringLiteral("il tipo di veicolo.")},
        {QStringLiteral("txtMarca"), kMandatory + QStringLiteral("la marca del veicolo.")},
        {QStringLiteral("txtModello"), kMandatory + QStringLiteral("il modello del veicolo.")},
        {QStringLiteral("txtTarga"), kMandatory + QStringLiteral("la targa del veicolo.")},
    };
    d.buttons = {
        {QStringLiteral("cmdAnteprima"), QStringLiteral("Anteprima"), QStringLiteral("document-print-preview"),
         QStringLiteral("Visualizza l'anteprima di stampa."), true},
        {QStringLiteral("cmdPDF"), QStringLiteral("PDF"), QStringLiteral("application-pdf"),
         QStringLiteral("Esporta la scheda in formato PDF."), true},
        {QStringLiteral("cmdDisponibili"), QStringLiteral("Disponibili"), QStringLiteral("view-list-details"),
         QStringLiteral("Visualizza il riepilogo dei veicoli attualmente disponibili."), true},
        {QStringLiteral("impConduttore"), QStringLiteral("Personale"), QStringLiteral("go-jump"),
         QStringLiteral("Importa i dati dall'archivio del personale didattico.")},
        {QStringLiteral("btnCodFisc"), QStringLiteral("Controlla"), QStringLiteral("emblem-default"),
         QStringLiteral("Controlla il codice fiscale.")},
    };
    d.hintOverrides = {
        {QStringLiteral("cmdGuida"), QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        {QStringLiteral("cmdEsci"), QStringLiteral("Esci da questa schermata di lavoro.")},
        {QStringLiteral("chkDisponibile"),
         QStringLiteral("Spunta questa casella per annotare che il veicolo \u00e8 attualmente disponibile.")},
    };
    return d;
}

}  // namespace

// card_ is initialised after the CardWindow base, from the generic card template. The buttons are
// then found by the names describe gave them.
TfrmFlotta::TfrmFlotta() : CardWindow(describe()), card_(report::cardTemplate())
{
    connect(button(QStringLiteral("cmdAnteprima")), &QAbstractButton::clicked, this, &TfrmFlotta::cmdAnteprimaClick);
    connect(button(QStringLiteral("cmdPDF")), &QAbstractButton::clicked, this, &TfrmFlotta::cmdPDFClick);
    connect(button(QStringLiteral("cmdDisponibili")), &QAbstractButton::clicked, this,
            &TfrmFlotta::cmdDisponibiliClick);
    // The check receives the tax code text as it is at the moment of the click, not as it was
    // saved.
    connect(button(QStringLiteral("btnCodFisc")), &QAbstractButton::clicked, this,
            [this] { openTaxCodeCheck(this, text(QStringLiteral("txtCodFisc"))); });
    // The import opens the staff search with the tag "flotta", the same tag the card uses for its
    // attachments.
    connect(button(QStringLiteral("impConduttore")), &QAbstractButton::clicked, this,
            [this] { openSearch(this, searchmembers::staff(), QStringLiteral("flotta")); });
}

// Overwrites the member template with the title and with rows built from kRows, reading each
// control through text(name) at call time. The returned reference points at card_ itself, so it
// stays valid as long as the window, and the next call refills the same object.
const report::ReportTemplate& TfrmFlotta::filledCard()
{
    report::fillCard(card_, fleet_card_print::kTitle,
                     report::cardRows(fleet_card_print::kRows, [this](const QString& name) { return text(name); }));
    return card_;
}

void TfrmFlotta::cmdTrovaClick() { openSearch(this, searchmembers::fleet(), QStringLiteral("flotta")); }

// Print, preview and PDF each refill the template first, so an edit made since the last output is
// included.
void TfrmFlotta::cmdStampaClick() { card_output::print(this, filledCard()); }

void TfrmFlotta::cmdAnteprimaClick() { card_output::preview(this, filledCard()); }

void TfrmFlotta::cmdPDFClick() { card_output::exportPdf(this, filledCard(), fleet_card_print::kPdfFileName); }

// Opens modally and returns when the list is closed.
void TfrmFlotta::cmdDisponibiliClick() { openAvailable(this); }
