/*
 * Builds the equipment inventory card from a CardDescription and adds the few behaviours the
 * generic CardWindow lacks. The description lists the sections, the digit, amount, date and
 * mandatory fields, and three extra buttons; CardWindow builds the screen from it. This class
 * connects those buttons to the revision and value summaries by the names given in the
 * description. A new card starts with a zero amount and 0 notice days, and an emptied notice field
 * is put back to 0 when it loses focus. Trova opens the equipment search and Stampa prints the
 * card template filled from the rows in equipment_card_print.
 */
#include "equipment_window.h"

#include <QAbstractButton>
#include <QEvent>

#include "output/card_output.h"
#include "output/report_templates.h"
#include "registers/equipment/equipment_card_print.h"
#include "registers/equipment/equipment_export.h"
#include "registers/equipment/equipment_layout.h"
#include "registers/equipment/equipment_summaries_window.h"
#include "search/search_members.h"
#include "search/search_window.h"
#include "text/amounts.h"
#include "text/text_rules.h"

namespace {

// The notice-days field name, shared by describe, resetToNewCard and eventFilter so all three
// refer to the same control.
const QString kNotice = QStringLiteral("txtPreavviso");

// The field name is read as Latin-1 and the message text as UTF-8, so the messages can carry
// accented letters. Each message is the shared warning prefix followed by `what`.
MandatoryField mandatory(const char* field, const char* what)
{
    return {QString::fromLatin1(field),
            QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare ") + QString::fromUtf8(what)};
}

// Called from the constructor's base initialiser, so it must use nothing of the TfrmAttrezzature
// object, which does not exist yet.
CardDescription describe()
{
    CardDescription d;
    d.className = QStringLiteral("TfrmAttrezzature");
    d.title = QStringLiteral(" Rotamia - Inventario Attrezzature");
    d.archiveName = equipment::kArchiveName;
    d.layout = &equipment::layout();
    d.firstField = QStringLiteral("txtCodice");
    d.attachButton = QStringLiteral("cmdFile");
    d.attachTag = QStringLiteral("attrezzature");
    d.exportMember = &equipment::exportMember();
    d.canDuplicate = true;
    d.sections = {
        {QStringLiteral("ATTREZZATURA"), 0,
         {{{"txtCodice"}, {"txtTipologia"}, {"txtEuro"}},
          {{"txtMarca"}, {"txtDescrizione", 2}},
          {{"txtMatricola"}, {"txtAlimentazione"}, {"txtDimensioni"}},
          {{"txtUtilizzo"}}}},
        {QStringLiteral("ACQUISTO E ASSISTENZA TECNICA"), 0,
         {{{"txtDocumento", 3}, {"txtDataAcq"}},
          {{"txtGaranzia"}, {"txtPersona"}, {"txtTelAss"}}}},
        {QStringLiteral("REVISIONE"), 0, {{{"txtDataSca"}, {"txtPreavviso"}, {"chkEffettuata"}}}},
        {QStringLiteral("FORNITORE E PAGAMENTO"), 0,
         {{{"txtDitta"}, {"txtTitolare", 2}},
          {{"txtRecapito"}, {"txtPagamento", 2}},
          {{"txtNote"}}}},
    };
    // The notice takes digits only, the value is an amount, and the revision date field is tied to
    // the name "datasca".
    d.digitFields = {kNotice};
    d.amountFields = {QStringLiteral("txtEuro")};
    d.dateFields = {{QStringLiteral("txtDataSca"), QStringLiteral("datasca")}};
    d.mandatory = {
        mandatory("txtCodice", "il codice attrezzatura."),
        mandatory("txtMarca", "la marca e il modello dell'attrezzatura."),
        mandatory("txtEuro", "il valore in euro dell'attrezzatura."),
        mandatory("txtDataSca", "la data di scadenza della prossima revisione."),
        mandatory("txtPreavviso", "i giorni di preavviso sulla data della revisione."),
    };
    // The names here are the ones the constructor looks up with button(); renaming one means
    // renaming it there too.
    d.buttons = {
        {QStringLiteral("cmdScadenze"), QStringLiteral("In scadenza"), QStringLiteral("appointment-soon"),
         QStringLiteral("Visualizza il riepilogo delle revisioni in scadenza o scadute e non effettuate."), true},
        {QStringLiteral("cmdScadute"), QStringLiteral("Scadute"), QStringLiteral("appointment-missed"),
         QStringLiteral("Visualizza il riepilogo delle revisioni scadute e non effettuate."), true},
        {QStringLiteral("cmdCapitale"), QStringLiteral("Valore totale"), QStringLiteral("accessories-calculator"),
         QStringLiteral("Calcola il valore totale delle attrezzature presenti nell'inventario."), true},
    };
    d.hintOverrides = {
        {QStringLiteral("cmdGuida"), QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        {QStringLiteral("cmdEsci"), QStringLiteral("Esci da questa schermata di lavoro.")},
        {QStringLiteral("chkEffettuata"),
         QStringLiteral("Spunta questa casella per indicare che la revisione \u00e8 stata effettuata.")},
    };
    return d;
}

}  // namespace

// Each button is looked up by the name describe gave it, after the base has built the controls
// from the description.
TfrmAttrezzature::TfrmAttrezzature() : CardWindow(describe())
{
    connect(button(QStringLiteral("cmdScadenze")), &QAbstractButton::clicked, this, &TfrmAttrezzature::cmdScadenzeClick);
    connect(button(QStringLiteral("cmdScadute")), &QAbstractButton::clicked, this, &TfrmAttrezzature::cmdScaduteClick);
    connect(button(QStringLiteral("cmdCapitale")), &QAbstractButton::clicked, this, &TfrmAttrezzature::cmdCapitaleClick);
}

void TfrmAttrezzature::resetToNewCard()
{
    // The base reset runs first and these defaults overwrite what it left. For example, a new card
    // shows amounts::kZero in txtEuro and "0" in txtPreavviso rather than empty fields.
    CardWindow::resetToNewCard();
    setText(QStringLiteral("txtEuro"), amounts::kZero);
    setText(kNotice, QStringLiteral("0"));
}

bool TfrmAttrezzature::eventFilter(QObject* watched, QEvent* event)
{
    // The notice days left empty become 0.
    if (event->type() == QEvent::FocusOut && watched == control(kNotice) && text::trimmed(text(kNotice)).isEmpty())
        setText(kNotice, QStringLiteral("0"));
    // The event always goes on to CardWindow, so its own focus handling still runs after the
    // notice is filled in.
    return CardWindow::eventFilter(watched, event);
}

void TfrmAttrezzature::cmdTrovaClick() { openSearch(this, searchmembers::equipment(), QStringLiteral("attrezzature")); }

void TfrmAttrezzature::cmdStampaClick()
{
    std::vector<report::CardRow> rows;
    // The rows follow the order of kRows, each pairing its label with the trimmed text of the
    // named control as it is on screen.
    for (const equipment_card_print::Row& row : equipment_card_print::kRows)
        rows.push_back({QString::fromUtf8(row.label), text::trimmed(text(QString::fromLatin1(row.control)))});
    // Starts from a fresh template each time, so nothing from an earlier print carries over.
    report::ReportTemplate card = report::cardTemplate();
    report::fillCard(card, equipment_card_print::kTitle, rows);
    card_output::print(this, card);
}

// Due and Overdue differ only in which revisions the summary lists.
void TfrmAttrezzature::cmdScadenzeClick() { openRevisions(this, equipment::Revisions::Due); }

void TfrmAttrezzature::cmdScaduteClick() { openRevisions(this, equipment::Revisions::Overdue); }

void TfrmAttrezzature::cmdCapitaleClick() { openValueTotal(this); }
