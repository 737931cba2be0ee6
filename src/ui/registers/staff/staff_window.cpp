/*
 * Builds the staff card window from a description handed to CardWindow: field sections, case, trim
 * and digit rules, province lists, extra buttons and hints. The constructor then restyles the text
 * fields and wires the check, mail, preview and renewal buttons. A new card gets today's date in
 * both contract dates and zero amounts. Saving is refused when the staff rules report a problem,
 * which is shown and its field focused. Find, print, preview and renewals each open a modal window
 * or a search over this card.
 */
#include "staff_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLayout>
#include <QLineEdit>

#include "checks/open_checks.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "platform/shell.h"
#include "registers/staff/renewals_window.h"
#include "registers/staff/staff_export.h"
#include "registers/staff/staff_layout.h"
#include "registers/staff/staff_print_windows.h"
#include "registers/staff/staff_rules.h"
#include "search/search_members.h"
#include "search/search_window.h"
#include "text/amounts.h"
#include "text/provinces.h"
#include "text/text_rules.h"

namespace {

// The fields are written in Verdana 12 bold.
QFont fieldFont()
{
    QFont font(QStringLiteral("Verdana"), 12);
    font.setBold(true);
    return font;
}

// A field entry names the control, then optionally a number and the object name of a button that
// is also listed in d.buttons.
CardDescription describe()
{
    CardDescription d;
    d.className = QStringLiteral("TfrmIstruttori");
    d.title = QStringLiteral(" Rotamia - Personale Didattico");
    d.archiveName = staff::kArchiveName;
    d.layout = &staff::layout();
    d.firstField = QStringLiteral("txtCognome");
    d.highlight = FocusHighlight::Frame;
    d.attachButton = QStringLiteral("cmdFile");
    d.attachTag = QStringLiteral("istruttori");
    d.exportMember = &staff::exportMember();
    d.sections = {
        {QStringLiteral("DATI ANAGRAFICI E RESIDENZA"), 1,
         {{{"txtCognome"}, {"txtNome"}, {"txtSesso"}},
          {{"txtCodFisc", 3, "btnCodFisc"}, {"txtDataNasc"}, {"txtIva", 2, "btnIva"}},
          {{"txtComuneNasc", 2}, {"txtProvNasc"}, {"txtStato", 1}},
          {{"txtIndirizzo", 1}, {"txtCap"}, {"txtComuneRes", 1}, {"txtProvRes"}}}},
        {QStringLiteral("RECAPITI, QUALIFICA E DATI BANCARI"), 1,
         {{{"txtRecapito"}, {"txtTelCasa"}, {"txtTelCel"}, {"txtTelUff"}},
          {{"txtFax", 1}, {"txtEmail", 3, "btnEmail"}},
          {{"txtQualifiche"}, {"txtProfessione"}},
          {{"txtIban", 1, "btnIban"}, {"txtIntestatario", 1}},
          {{"txtBanca", 4}, {"txtCarta", 3, "btnCarta"}, {"txtScadeCarta"}},
          {{"txtPagamento"}, {"txtProdotti"}}}},
        {QStringLiteral("DOCUMENTO DI RICONOSCIMENTO E MANSIONE"), 2,
         {{{"txtTipoDoc"}, {"txtNumDoc"}},
          {{"txtEnteRil"}, {"txtDataRil"}, {"txtDataSca"}},
          {{"txtCodice"}, {"txtCategoria"}, {"txtZona"}},
          {{"txtFamiliari"}}}},
        {QStringLiteral("CONTRATTO"), 2,
         {{{"txtAcquisto", 3}, {"txtFrazionamento", 2}},
          {{"txtDecorrenza"}, {"txtScadenza"}, {"txtPreavviso"}},
          {{"txtTotale"}, {"txtRata"}},
          {{"txtNote"}}}},
    };
    // The left half holds four fields to a row where the right holds two or three.
    d.leftColumnPercent = 57;
    d.upperCaseFields = {QStringLiteral("txtCodFisc"), QStringLiteral("txtSesso"), QStringLiteral("txtIban"),
                         QStringLiteral("txtProvNasc"), QStringLiteral("txtProvRes")};
    d.trimmedFields = {QStringLiteral("txtEmail")};
    // The amount fields also start from amounts::kZero in resetToNewCard.
    d.digitFields = {QStringLiteral("txtIva"), QStringLiteral("txtCarta"), QStringLiteral("txtPreavviso")};
    d.amountFields = {QStringLiteral("txtTotale"), QStringLiteral("txtRata")};
    // Both province fields draw the same provinces::codes() list.
    d.comboItems = {{QStringLiteral("txtProvNasc"), provinces::codes()},
                    {QStringLiteral("txtProvRes"), provinces::codes()}};
    // All four check buttons share one icon name; the trailing true is set only on cmdAnteprima
    // and cmdScaduti.
    const QString check = QStringLiteral("emblem-default");
    d.buttons = {
        {QStringLiteral("cmdAnteprima"), QStringLiteral("Anteprima"), QStringLiteral("document-print-preview"),
         QStringLiteral("Visualizza l'anteprima di stampa della scheda corrente."), true},
        {QStringLiteral("cmdScaduti"), QStringLiteral("Scadenze"), QStringLiteral("appointment-soon"),
         QStringLiteral("Visualizza il riepilogo dei contratti in scadenza o scaduti."), true},
        {QStringLiteral("btnCodFisc"), QStringLiteral("Controlla"), check, QStringLiteral("Controlla il codice fiscale.")},
        {QStringLiteral("btnIva"), QStringLiteral("Controlla"), check,
         QStringLiteral("Controlla il numero di partita IVA.")},
        {QStringLiteral("btnIban"), QStringLiteral("Controlla"), check, QStringLiteral("Controlla l'IBAN.")},
        {QStringLiteral("btnCarta"), QStringLiteral("Controlla"), check,
         QStringLiteral("Controlla il numero di carta di credito.")},
        {QStringLiteral("btnEmail"), QStringLiteral("E-mail"), QStringLiteral("mail-message-new"),
         QStringLiteral("Invia una e-mail all'indirizzo indicato.")},
    };
    d.hintOverrides = {{QStringLiteral("cmdEsci"), QStringLiteral("Esci da questa schermata di lavoro.")}};
    return d;
}

}  // namespace

// The controls exist only after CardWindow has built them from describe(), so the styling and the
// connects must follow the base constructor.
TfrmIstruttori::TfrmIstruttori() : CardWindow(describe())
{
    styleFields();
    // The cap applies only if txtRata is a QLineEdit; a control of any other type keeps its own
    // limit.
    if (auto* rata = qobject_cast<QLineEdit*>(control(QStringLiteral("txtRata"))))
        rata->setMaxLength(staff::kRataInputLimit);

    connect(button(QStringLiteral("cmdAnteprima")), &QAbstractButton::clicked, this, &TfrmIstruttori::cmdAnteprimaClick);
    connect(button(QStringLiteral("cmdScaduti")), &QAbstractButton::clicked, this, &TfrmIstruttori::cmdScadutiClick);
    connect(button(QStringLiteral("btnEmail")), &QAbstractButton::clicked, this, &TfrmIstruttori::btnEmailClick);
    // Each check reads its field's text when clicked, not when the connection is made.
    connect(button(QStringLiteral("btnCodFisc")), &QAbstractButton::clicked, this,
            [this] { openTaxCodeCheck(this, text(QStringLiteral("txtCodFisc"))); });
    connect(button(QStringLiteral("btnIva")), &QAbstractButton::clicked, this,
            [this] { openVatCheck(this, text(QStringLiteral("txtIva"))); });
    connect(button(QStringLiteral("btnIban")), &QAbstractButton::clicked, this,
            [this] { openIbanCheck(this, text(QStringLiteral("txtIban"))); });
    connect(button(QStringLiteral("btnCarta")), &QAbstractButton::clicked, this,
            [this] { openCardCheck(this, text(QStringLiteral("txtCarta"))); });
}

// Walks the layout's fields in order, giving each text control the bold font, widening the
// fixed-width ones to fit their capacity, and chaining them in tab order.
void TfrmIstruttori::styleFields()
{
    // Verdana 12 bold needs more room than the common sizes of the short fields give.
    const QFont font = fieldFont();
    const QFontMetrics metrics(font);
    QWidget* previous = nullptr;
    for (const FieldDef& def : layout().fields()) {
        // Only text fields that have a control are styled; a skipped field does not break the
        // chain, since previous stays on the last one styled.
        if (def.kind != FieldKind::Text) continue;
        QWidget* field = control(QString::fromLatin1(def.name));
        if (!field) continue;
        field->setFont(font);
        // A combo box draws its text in its own line edit, which needs the font set separately.
        if (auto* combo = qobject_cast<QComboBox*>(field)) combo->lineEdit()->setFont(font);
        // Only fields with a maximum width set get a fixed width; fields that may stretch keep
        // their width.
        if (field->maximumWidth() < QWIDGETSIZE_MAX) {
            const int extra = qobject_cast<QComboBox*>(field) ? 40 : 18;
            // The width is that of as many zeros as the capacity, at least two, plus 18 pixels, or
            // 40 for a combo box: a capacity of 5 measures "00000" plus 18, and a capacity of 1
            // measures "00".
            const int width = metrics.horizontalAdvance(QString(std::max(def.capacity, 2), QLatin1Char('0'))) + extra;
            field->setFixedWidth(width);
            if (QWidget* holder = field->parentWidget()) {
                const QMargins room = holder->layout()->contentsMargins();
                // The parent is widened to hold the field plus its layout margins, but never
                // narrowed.
                holder->setMaximumWidth(std::max(holder->maximumWidth(), width + room.left() + room.right()));
            }
        }
        // The tab order is the Enter ring.
        if (previous) setTabOrder(previous, field);
        previous = field;
    }
}

// The base reset runs first, so these defaults overwrite whatever it set.
void TfrmIstruttori::resetToNewCard()
{
    CardWindow::resetToNewCard();
    const QString today = environment::formatDate(environment::today());
    setText(QStringLiteral("txtDecorrenza"), today);
    setText(QStringLiteral("txtScadenza"), today);
    setText(QStringLiteral("txtPreavviso"), QStringLiteral("0"));
    setText(QStringLiteral("txtTotale"), amounts::kZero);
    setText(QStringLiteral("txtRata"), amounts::kZero);
}

bool TfrmIstruttori::validateBeforeSave()
{
    // The rules read the fields by name through this lambda, so they see the texts as they are on
    // screen.
    const std::optional<staff::SaveProblem> problem = staff::saveProblem([this](const QString& name) { return text(name); });
    if (!problem) return true;
    // A warning gets the warning box and any other kind the plain one; either way the save stops.
    if (problem->kind == staff::ProblemKind::Warning) messages::warning(this, problem->message);
    else messages::plain(this, problem->message);
    // Focus moves only when the problem names a field that has a control.
    if (!problem->focus.isEmpty())
        if (QWidget* field = control(problem->focus)) field->setFocus();
    return false;
}

void TfrmIstruttori::btnEmailClick()
{
    // The address goes to the mail program as typed; an empty field opens an empty message.
    shell::open(QStringLiteral("mailto:") + text::trimmed(text(QStringLiteral("txtEmail"))));
}

void TfrmIstruttori::cmdTrovaClick() { openSearch(this, searchmembers::staff(), QStringLiteral("istruttori")); }

void TfrmIstruttori::cmdStampaClick()
{
    // Each window is modal and lives on the stack, so it is destroyed when exec returns.
    TfrmStampaIstruttore window(this);
    window.exec();
}

void TfrmIstruttori::cmdAnteprimaClick()
{
    TfrmAnteprimaIstruttore window(this);
    window.exec();
}

// The renewals list reads the staff archive on disk, not the unsaved fields of this card.
void TfrmIstruttori::cmdScadutiClick() { openRenewals(this); }
