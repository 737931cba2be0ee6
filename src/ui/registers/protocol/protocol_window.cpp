/*
 * Protocol mail register card built from a CardDescription that gives its fields, Enter order,
 * date and choice fields, mandatory fields and buttons. Three hidden labels hold state: the
 * archive path read by archivePath, and the start number and year setting that cmdNuovoClick reads
 * from the settings file. Office and operator are loaded from the settings on each programmatic
 * show, carried over by resetToNewCard, and written back when the window is left. Nuovo counts the
 * archive's records and asks protocol::proposedNumber for the next number. The digital copy field
 * is read-only, filled by the file chooser and emptied by Backspace, Delete or the Cancella
 * button.
 */
#include "protocol_window.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

#include "archive/archive.h"
#include "platform/environment.h"
#include "platform/file_dialogs.h"
#include "platform/messages.h"
#include "platform/shell.h"
#include "registers/protocol/numbering_window.h"
#include "registers/protocol/protocol_export.h"
#include "registers/protocol/protocol_layout.h"
#include "registers/protocol/protocol_numbering.h"
#include "registers/protocol/protocol_print_window.h"
#include "registers/protocol/summary_window.h"
#include "search/search_members.h"
#include "search/search_window.h"
#include "settings/ini_file.h"
#include "text/text_rules.h"

namespace {

const QString kNumero = QStringLiteral("txtNumero");
const QString kDataReg = QStringLiteral("txtDataReg");
const QString kUfficio = QStringLiteral("txtUfficio");
const QString kOperatore = QStringLiteral("txtOperatore");
const QString kCopia = QStringLiteral("txtCopia");
// Shared start of every mandatory-field message; each entry appends what is missing.
const QString kMandatory = QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare ");

CardDescription describe()
{
    CardDescription d;
    d.className = QStringLiteral("TfrmProtocollo");
    d.title = QStringLiteral(" Rotamia - Protocollo Posta");
    d.layout = &protocol::layout();
    d.firstField = kNumero;
    d.highlight = FocusHighlight::Frame;
    d.attachButton = QStringLiteral("cmdFile");
    d.attachTag = QStringLiteral("protocollo");
    d.exportMember = &protocol::exportMember();
    d.sections = {
        {QStringLiteral("DOCUMENTO"), 0,
         {{{"txtNumero"}, {"panPosta", 2}, {"txtDataReg"}},
          {{"txtUfficio"}, {"txtOperatore"}, {"txtCategoria"}},
          {{"txtCollocazione"}, {"txtFormato"}, {"txtPagine"}, {"txtDataSpe"}, {"txtDataRic"}},
          {{"txtOggetto"}},
          {{"txtRiferimenti"}, {"txtNote"}}}},
        {QStringLiteral("MITTENTE E DESTINATARIO"), 0,
         {{{"txtMittente"}, {"txtRecapitoMit"}},
          {{"txtDestinatario"}, {"txtRecapitoDes"}}}},
        {QStringLiteral("COPIA DIGITALE"), 0,
         {{{"txtCopia", 1, "imgCancella01"}, {"", 0, "btnSfoglia"}, {"", 0, "btnApri"}}}},
    };
    // Enter moves from the number to the date, whose keys open the calendar, and on from the
    // office to the digital copy, whose keys open the file chooser.
    d.enterChain = {kNumero, kDataReg, kUfficio, kOperatore};
    // These fields follow the office and operator in the Enter order, in the order listed.
    for (const char* field : {"txtCategoria", "txtCollocazione", "txtOggetto", "txtDataSpe", "txtDataRic",
                              "txtFormato", "txtPagine", "txtRiferimenti", "txtNote", "txtMittente",
                              "txtRecapitoMit", "txtDestinatario", "txtRecapitoDes"})
        d.enterChain << QString::fromLatin1(field);
    // The copy field closes the chain, so Enter reaches it last.
    d.enterChain << kCopia;
    d.dateFields = {{kDataReg, QStringLiteral("datareg")}};
    // panPosta is a choice of three buttons, each mapped to a protocol value: incoming, outgoing
    // or internal.
    d.choiceFields = {{QStringLiteral("panPosta"),
                       {{QStringLiteral("optEntrata"), protocol::kIncoming},
                        {QStringLiteral("optUscita"), protocol::kOutgoing},
                        {QStringLiteral("optInterna"), protocol::kInternal}}}};
    d.mandatory = {
        {kNumero, kMandatory + QStringLiteral("il numero di protocollo del documento.")},
        {kDataReg, kMandatory + QStringLiteral("la data di registrazione del documento.")},
        {QStringLiteral("txtCategoria"), kMandatory + QStringLiteral("la categoria del documento.")},
        {QStringLiteral("txtOggetto"), kMandatory + QStringLiteral("l'oggetto del documento.")},
        // The choice hands its focus to its first button, "In entrata".
        {QStringLiteral("panPosta"),
         kMandatory + QStringLiteral("la tipologia di posta (in entrata, in uscita o interna).")},
    };
    d.buttons = {
        {QStringLiteral("cmdRiepilogo"), QStringLiteral("Riepilogo"), QStringLiteral("x-office-calendar"),
         QStringLiteral("Visualizza il riepilogo dei documenti protocollati in un intervallo di tempo."), true},
        // Marked with the letter N.
        {QStringLiteral("cmdNumerazione"), QStringLiteral("Numerazione"), QString(),
         QStringLiteral("Imposta il numero iniziale per la numerazione del protocollo."), true},
        {QStringLiteral("imgCancella01"), QStringLiteral("Cancella"), QStringLiteral("edit-delete"),
         QStringLiteral("Cancella il percorso del file allegato alla scheda corrente.")},
        {QStringLiteral("btnSfoglia"), QStringLiteral("Sfoglia..."), QString(),
         QStringLiteral("Seleziona il file da allegare alla scheda corrente.")},
        {QStringLiteral("btnApri"), QStringLiteral("Apri"), QString(),
         QStringLiteral("Apri il file allegato alla scheda corrente.")},
    };
    d.hintOverrides = {
        {QStringLiteral("cmdNuovo"), QStringLiteral("Prepara la schermata per l'inserimento di una nuova scheda.")},
        {QStringLiteral("cmdEsci"), QStringLiteral("Esci da questa schermata di lavoro.")},
    };
    return d;
}

// A hidden label used only to hold text under a name; it is parented, so Qt deletes it together
// with its parent.
QLabel* hiddenLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->hide();
    return label;
}

}  // namespace

// The labels are built after the CardWindow base, so centralWidget already exists. Until Nuovo
// reads the settings they hold no archive path, the default start and "ANNO".
TfrmProtocollo::TfrmProtocollo()
    : CardWindow(describe()),
      lblFile_(hiddenLabel(centralWidget(), QStringLiteral("lblFile"), QString())),
      lblInizio_(hiddenLabel(centralWidget(), QStringLiteral("lblInizio"), protocol::kDefaultStart)),
      lblSolare_(hiddenLabel(centralWidget(), QStringLiteral("lblSolare"), QStringLiteral("ANNO")))
{
    // The digital copy is chosen, not typed: its keys are handled in eventFilter.
    qobject_cast<QLineEdit*>(control(kCopia))->setReadOnly(true);
    // Apri stays disabled until the copy field holds a path that is not blank. The textChanged
    // connection keeps it in step with every later change to that text.
    QAbstractButton* apri = button(QStringLiteral("btnApri"));
    apri->setEnabled(false);
    connect(qobject_cast<QLineEdit*>(control(kCopia)), &QLineEdit::textChanged, apri,
            [apri](const QString& path) { apri->setEnabled(!text::trimmed(path).isEmpty()); });

    connect(button(QStringLiteral("cmdRiepilogo")), &QAbstractButton::clicked, this, &TfrmProtocollo::cmdRiepilogoClick);
    connect(button(QStringLiteral("cmdNumerazione")), &QAbstractButton::clicked, this,
            &TfrmProtocollo::cmdNumerazioneClick);
    connect(button(QStringLiteral("btnSfoglia")), &QAbstractButton::clicked, this, &TfrmProtocollo::btnSfogliaClick);
    connect(apri, &QAbstractButton::clicked, this, &TfrmProtocollo::btnApriClick);
    connect(button(QStringLiteral("imgCancella01")), &QAbstractButton::clicked, this,
            &TfrmProtocollo::imgCancella01Click);
    // Leaving the card, by Esci or by the frame, stores the office and operator on the way out.
    connect(this, &RegisterWindow::left, this, &TfrmProtocollo::storeOfficeAndOperator);
}

QString TfrmProtocollo::settingsPath() const { return environment::pathInProgramFolder(protocol::kSettingsFile); }

// Trimmed, so surrounding spaces in the label never reach the archive.
QString TfrmProtocollo::archivePath() const { return text::trimmed(lblFile_->text()); }

void TfrmProtocollo::showEvent(QShowEvent* event)
{
    // Every showing starts with the office and operator remembered from the last time.
    if (!event->spontaneous()) {
        // Read each time the program shows the window, before the base class's own handling.
        const IniFile settings(settingsPath());
        setText(kUfficio, settings.read(protocol::kCardSection, protocol::kOfficeKey));
        setText(kOperatore, settings.read(protocol::kCardSection, protocol::kOperatorKey));
    }
    CardWindow::showEvent(event);
}

void TfrmProtocollo::resetToNewCard()
{
    // A new card keeps the office and operator and is registered today.
    const QString office = text(kUfficio);
    const QString clerk = text(kOperatore);
    CardWindow::resetToNewCard();
    setText(kUfficio, office);
    setText(kOperatore, clerk);
    setText(kDataReg, environment::formatDate(environment::today()));
}

void TfrmProtocollo::cmdNuovoClick()
{
    // Settings that exist but cannot be read would restart the numbering from 1 unnoticed.
    const IniFile settings(settingsPath());
    bool readable = true;
    // `readable` reports whether the settings could be read at all. Only when they could is
    // `start` used.
    const QString start = settings.read(protocol::kNumberingSection, protocol::kStartKey, QString(), &readable);
    if (!readable) {
        messages::error(this, kArchiveAccessMessage);
        return;
    }
    lblInizio_->setText(start);
    lblSolare_->setText(settings.read(protocol::kNumberingSection, protocol::kYearSuffixKey));
    // An empty start, for example a missing key, falls back to the default.
    if (text::trimmed(lblInizio_->text()).isEmpty()) lblInizio_->setText(protocol::kDefaultStart);

    int count = 0;
    try {
        // The archive is opened only to count its records and is closed again at the end of the
        // statement. On failure the card is left untouched, because the reset has not happened
        // yet.
        count = Archive(archivePath(), layout().size()).count();
    } catch (const ArchiveError&) {
        messages::error(this, kArchiveAccessMessage);
        return;
    }
    // The reset comes only after the settings and the archive have both been read, so each earlier
    // failure leaves the card as it was.
    resetToNewCard();
    const QDate today = environment::today();
    // The proposal is worked out from the start, the year setting, the number of records already
    // stored and today's date.
    const std::optional<QString> number = protocol::proposedNumber(lblInizio_->text(), lblSolare_->text(), count, today);
    if (!number) {
        // A start number edited by hand into something else: the card stays cleared, without a number.
        messages::error(this, kArchiveAccessMessage);
        return;
    }
    setText(kNumero, *number);
    // The date is set again from the same `today` used for the number, so the two agree even if
    // midnight passes after resetToNewCard read the date.
    setText(kDataReg, environment::formatDate(today));
    // The focus skips the number and date already filled and goes to the category.
    control(QStringLiteral("txtCategoria"))->setFocus();
}

void TfrmProtocollo::storeOfficeAndOperator()
{
    const IniFile settings(settingsPath());
    // With && the operator is not written after the office failed, and either failure gives a
    // single message.
    const bool stored = settings.write(protocol::kCardSection, protocol::kOfficeKey, text::trimmed(text(kUfficio))) &&
                        settings.write(protocol::kCardSection, protocol::kOperatorKey, text::trimmed(text(kOperatore)));
    if (!stored) messages::error(this, kArchiveAccessMessage);
}

bool TfrmProtocollo::eventFilter(QObject* watched, QEvent* event)
{
    // The digital copy: Backspace and Delete empty it, any other key opens the file chooser.
    if (event->type() == QEvent::KeyPress && watched == control(kCopia)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The key is consumed, so the read-only field does nothing more with it.
        if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
            setText(kCopia, QString());
            return true;
        }
        // Moving on with Tab and pressing a modifier alone are not a request for a file.
        const bool passes = key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Shift ||
                            key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
                            key == Qt::Key_AltGr;
        // Every other key is consumed after the chooser closes, so it never reaches the field.
        if (!passes) {
            btnSfogliaClick();
            return true;
        }
    }
    return CardWindow::eventFilter(watched, event);
}

void TfrmProtocollo::btnSfogliaClick()
{
    // A cancelled chooser leaves the path as it was.
    const QString chosen = file_dialogs::openFile(this, QStringLiteral("Selezionare il file da allegare:"),
                                                  QStringLiteral("Tutti i file (*.*)"));
    // Only a chosen file replaces the path.
    if (!chosen.isEmpty()) setText(kCopia, chosen);
}

// Hands the trimmed path to shell::open, which opens the file.
void TfrmProtocollo::btnApriClick() { shell::open(text::trimmed(text(kCopia))); }

void TfrmProtocollo::imgCancella01Click() { setText(kCopia, QString()); }

void TfrmProtocollo::cmdTrovaClick() { openSearch(this, searchmembers::protocol(), QStringLiteral("protocollo")); }

void TfrmProtocollo::cmdStampaClick()
{
    // Modal; returns when the print window is closed.
    TfrmStampaProtocollo window(this);
    window.exec();
}

void TfrmProtocollo::cmdRiepilogoClick()
{
    // The summary receives the same archive path that Nuovo counts records in.
    TfrmRiepProtocollo window(this, archivePath());
    window.exec();
}

void TfrmProtocollo::cmdNumerazioneClick()
{
    // The tag "protocollo" makes the dialog load and store the numbering settings. cmdNuovoClick
    // reads them again each time, so a new start takes effect at the next Nuovo.
    TfrmNumerazione window(this, QStringLiteral("protocollo"));
    window.exec();
}
