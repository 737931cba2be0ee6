/*
 * Builds the activity schedule: the common card window with a start panel placed in front of it.
 * The constructor takes the card CardWindow built from describe(), puts it in panContainer below
 * panAvvio, and shows one panel at a time. The start panel's Apri writes the year's archive path
 * into the hidden lblFile, which archivePath returns, and switches to the card. The panel also
 * shows whether today's year has imminent deadlines and opens the imminent, day and month grids.
 * Each show the program asks for, and each left signal, brings the start panel back. Lists, save
 * checks and printing then work on the year from the last Apri.
 */
#include "schedule_window.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "archive/archive.h"
#include "checks/open_checks.h"
#include "output/card_output.h"
#include "output/pictures.h"
#include "output/report_templates.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "platform/sound.h"
#include "registers/schedule/schedule_card_print.h"
#include "registers/schedule/schedule_export.h"
#include "registers/schedule/schedule_layout.h"
#include "registers/schedule/schedule_lists_window.h"
#include "registers/schedule/schedule_rules.h"
#include "search/search_members.h"
#include "search/search_window.h"
#include "text/amounts.h"
#include "text/text_rules.h"
#include "widgets/icons.h"

namespace {

// This start-panel title is restored whenever the start panel comes back. Apri replaces it with a
// title that names the year.
const QString kCaption = QStringLiteral(" Rotamia - Scadenzario attivit\u00e0");
// The sound file is looked up in the program folder and played when imminent deadlines are found.
// returnToStart stops it.
const QString kSoundFile = QStringLiteral("Avviso.mp3");
// Hour and minute given to a new card and to a duplicate, making 00:00.
const QString kZeroTime = QStringLiteral("00");

// This is the description the common card window builds the card from. Fields, sections, the Enter
// order, field kinds and extra buttons are all named by object name. The same names are read and
// written in the rest of this file through text, setText, control and button, so renaming one here
// means renaming it there too.
CardDescription describe()
{
    CardDescription d;
    d.className = QStringLiteral("TfrmScadenzario");
    d.title = kCaption;
    d.layout = &schedule::layout();
    d.firstField = QStringLiteral("txtGiorno");
    d.canDuplicate = true;
    d.exportMember = &schedule::exportMember();
    d.insertedMessage = QStringLiteral("La scheda corrente \u00e8 stata salvata in archivio.");
    // Where a field has a third entry, as with txtResponsabile, it names one of the buttons
    // declared in d.buttons below.
    d.sections = {
        {QStringLiteral("SCADENZA O APPUNTAMENTO"), 0,
         {{{"txtGiorno"}, {"txtMese"}, {"lblAnno"}, {"txtOreApp"}, {"txtMinutiApp"}, {"txtAvviso"}, {"txtAttivita", 4}},
          {{"txtCausale"}}}},
        {QStringLiteral("RESPONSABILE"), 1,
         {{{"txtResponsabile", 1, "impResponsabile"}},
          {{"txtCodFisc", 1, "btnCodFisc"}, {"txtRecapito"}}}},
        {QStringLiteral("VEICOLO"), 1,
         {{{"txtVeicolo", 1, "impVeicolo"}},
          {{"txtMarca", 2}, {"txtTarga"}}}},
        {QStringLiteral("PERSONA DA INCONTRARE"), 2,
         {{{"txtAllievo", 1, "impAllievo"}},
          {{"txtCodFiscPro", 1, "btnCodFiscPro"}, {"txtPreferenziale"}}}},
        {QStringLiteral("PAGAMENTO E LUOGO"), 2,
         {{{"txtOfficina", 2}, {"txtCosto"}},
          {{"txtLuogo"}}}},
        {QStringLiteral("NOTE"), 0,
         {{{"txtNote", 4}, {"chkDaConfermare", 1}, {"chkEffettuata", 1}}}},
    };
    // The Enter chain leaves out lblAnno and the two check boxes. It also differs from the section
    // order: the person-to-meet fields come before the vehicle fields, and txtAttivita and
    // txtCausale come after the vehicle fields.
    d.enterChain = {
        QStringLiteral("txtGiorno"),       QStringLiteral("txtMese"),       QStringLiteral("txtOreApp"),
        QStringLiteral("txtMinutiApp"),    QStringLiteral("txtAvviso"),     QStringLiteral("txtResponsabile"),
        QStringLiteral("txtCodFisc"),      QStringLiteral("txtRecapito"),   QStringLiteral("txtAllievo"),
        QStringLiteral("txtCodFiscPro"),   QStringLiteral("txtPreferenziale"), QStringLiteral("txtVeicolo"),
        QStringLiteral("txtMarca"),        QStringLiteral("txtTarga"),      QStringLiteral("txtAttivita"),
        QStringLiteral("txtCausale"),      QStringLiteral("txtOfficina"),   QStringLiteral("txtCosto"),
        QStringLiteral("txtLuogo"),        QStringLiteral("txtNote"),
    };
    d.comboItems = {{QStringLiteral("txtGiorno"), schedule::days()},
                    {QStringLiteral("txtMese"), schedule::months()},
                    {QStringLiteral("txtOreApp"), schedule::hours()},
                    {QStringLiteral("txtMinutiApp"), schedule::minutes()}};
    // The combo fields accept only items from their own lists. The set is taken from comboItems,
    // so any combo added there gets the same rule.
    d.listOnlyFields = d.comboItems.keys();
    d.digitFields = {QStringLiteral("txtAvviso")};
    d.amountFields = {QStringLiteral("txtCosto")};
    d.upperCaseFields = {QStringLiteral("txtCodFisc"), QStringLiteral("txtCodFiscPro"), QStringLiteral("txtTarga")};
    // The constructor looks up each of these names with button() and connects it. A button renamed
    // here must also be renamed there.
    d.buttons = {
        {QStringLiteral("cmdDaConfermare"), QStringLiteral("Da confermare"), QStringLiteral("appointment-new"),
         QStringLiteral("Visualizza l'elenco degli appuntamenti in attesa di conferma."), true},
        {QStringLiteral("cmdDaEffettuare"), QStringLiteral("Da effettuare"), QStringLiteral("appointment-soon"),
         QStringLiteral("Visualizza il riepilogo dei pagamenti da effettuare, sia scaduti che non."), true},
        {QStringLiteral("cmdEffettuate"), QStringLiteral("Effettuati"), QStringLiteral("emblem-default"),
         QStringLiteral("Visualizza il riepilogo storico dei pagamenti effettuati."), true},
        {QStringLiteral("impResponsabile"), QStringLiteral("Personale"), QStringLiteral("go-jump"),
         QStringLiteral("Importa i dati dall'archivio del personale didattico.")},
        {QStringLiteral("impAllievo"), QStringLiteral("Allievi"), QStringLiteral("go-jump"),
         QStringLiteral("Importa i dati dal registro degli allievi.")},
        {QStringLiteral("impVeicolo"), QStringLiteral("Veicoli"), QStringLiteral("go-jump"),
         QStringLiteral("Importa i dati dal parco veicolare.")},
        {QStringLiteral("btnCodFisc"), QStringLiteral("Controlla"), QStringLiteral("emblem-default"),
         QStringLiteral("Controlla il codice fiscale.")},
        {QStringLiteral("btnCodFiscPro"), QStringLiteral("Controlla"), QStringLiteral("emblem-default"),
         QStringLiteral("Controlla il codice fiscale.")},
    };
    // These hints replace the default text for the common Guida and Esci buttons and for the two
    // check boxes.
    d.hintOverrides = {
        {QStringLiteral("cmdGuida"), QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        {QStringLiteral("cmdEsci"), QStringLiteral("Esci da questa schermata di lavoro.")},
        {QStringLiteral("chkDaConfermare"),
         QStringLiteral("Spunta questa casella per annotare che l'appuntamento \u00e8 in attesa di conferma.")},
        {QStringLiteral("chkEffettuata"),
         QStringLiteral("Spunta questa casella per annotare che il pagamento \u00e8 stata effettuato.")},
    };
    return d;
}

// A wrapped line of text for the start panel; the first line of a box is bold.
QLabel* textLine(const QString& text, QWidget* parent, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    if (bold) label->setStyleSheet(QStringLiteral("font-weight: bold; color: #1d3c6e;"));
    return label;
}

// The icon is drawn at 96 pixels inside a fixed 100-pixel square, so both reminder pictures take
// up the same space when one replaces the other.
QLabel* pictureLabel(const QString& name, const QString& resource, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(QIcon(resource).pixmap(96, 96));
    label->setFixedSize(100, 100);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QToolButton* pictureButton(const QString& name, const QString& caption, const QString& icon, const QColor& colour,
                           QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    // The first letter of the caption goes to icons::themed with the theme name and the colour.
    button->setIcon(icons::themed(icon, colour, caption.left(1)));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setMinimumWidth(88);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

TfrmScadenzario::TfrmScadenzario() : CardWindow(describe())
{
    ensurePictures();
    // The player has the window as its parent, so its lifetime follows the window.
    sound_ = new SoundPlayer(this);

    // The card built by the common card window becomes the card panel, below the start panel.
    QWidget* card = takeCentralWidget();
    auto* central = new QWidget(this);
    auto* panels = new QVBoxLayout(central);
    panels->setContentsMargins(0, 0, 0, 0);
    panAvvio_ = buildStartPanel();
    panels->addWidget(panAvvio_);
    panContainer_ = new QWidget(central);
    panContainer_->setObjectName(QStringLiteral("panContainer"));
    auto* holder = new QVBoxLayout(panContainer_);
    holder->setContentsMargins(0, 0, 0, 0);
    holder->addWidget(card);
    panels->addWidget(panContainer_);
    // The card panel stays hidden until Apri; every new showing presents the start panel.
    panContainer_->hide();
    setCentralWidget(central);

    // The label is hidden and empty until the first Apri. After that it holds the path that
    // archivePath() returns.
    lblFile_ = new QLabel(panContainer_);
    lblFile_->setObjectName(QStringLiteral("lblFile"));
    lblFile_->hide();

    // Whenever left is emitted, returnToStart shows the start panel again and stops the alarm.
    connect(this, &RegisterWindow::left, this, &TfrmScadenzario::returnToStart);
    connect(button(QStringLiteral("cmdDaConfermare")), &QAbstractButton::clicked, this,
            &TfrmScadenzario::cmdDaConfermareClick);
    connect(button(QStringLiteral("cmdDaEffettuare")), &QAbstractButton::clicked, this,
            &TfrmScadenzario::cmdDaEffettuareClick);
    connect(button(QStringLiteral("cmdEffettuate")), &QAbstractButton::clicked, this,
            &TfrmScadenzario::cmdEffettuateClick);
    connect(button(QStringLiteral("impResponsabile")), &QAbstractButton::clicked, this,
            [this] { openSearch(this, searchmembers::staff(), QStringLiteral("scadenzario")); });
    connect(button(QStringLiteral("impAllievo")), &QAbstractButton::clicked, this,
            [this] { openSearch(this, searchmembers::students(), QStringLiteral("scadenzario")); });
    connect(button(QStringLiteral("impVeicolo")), &QAbstractButton::clicked, this,
            [this] { openSearch(this, searchmembers::fleet(), QStringLiteral("scadenzario")); });
    // Each check receives the tax code text as it is at the moment of the click.
    connect(button(QStringLiteral("btnCodFisc")), &QAbstractButton::clicked, this,
            [this] { openTaxCodeCheck(this, text(QStringLiteral("txtCodFisc"))); });
    connect(button(QStringLiteral("btnCodFiscPro")), &QAbstractButton::clicked, this,
            [this] { openTaxCodeCheck(this, text(QStringLiteral("txtCodFiscPro"))); });
}

// The panel has no parent at first and gets one when the constructor adds it to its layout. The
// stylesheet covers every box, field and button inside it, and the focused field turns yellow.
QWidget* TfrmScadenzario::buildStartPanel()
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("panAvvio"));
    panel->setStyleSheet(QStringLiteral(
        "#panAvvio { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fbfcfe, stop:1 #e3e9f2); }"
        "QGroupBox { font-weight: bold; color: #1d3c6e; border: 1px solid #b8c4d6; border-radius: 4px;"
        " margin-top: 10px; padding: 10px 8px 8px 8px; background: white; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }"
        "QLineEdit { background: #F0F8FF; border: 1px solid #87CEEB; border-radius: 2px; padding: 2px 4px;"
        " font-size: 14pt; }"
        "QLineEdit:focus { background: #FFFF00; }"
        "QPushButton { font-weight: bold; padding: 4px 18px; }"));

    // The year's archive.
    auto* yearBox = new QGroupBox(QStringLiteral("ARCHIVIO ANNUALE"), panel);
    auto* yearColumn = new QVBoxLayout(yearBox);
    yearColumn->addWidget(textLine(QStringLiteral("Accedi all'archivio annuale per inserire o modificare le scadenze."),
                                   yearBox, true));
    yearColumn->addWidget(textLine(QStringLiteral("Indicare l'anno solare e premere Apri."), yearBox));
    auto* yearRow = new QHBoxLayout;
    txtAnno_ = new QLineEdit(yearBox);
    txtAnno_->setObjectName(QStringLiteral("txtAnno"));
    txtAnno_->setMaxLength(4);
    txtAnno_->setFixedWidth(90);
    txtAnno_->setAlignment(Qt::AlignCenter);
    // eventFilter handles this field: Enter moves the focus to Apri, and printable characters
    // other than digits are dropped.
    txtAnno_->installEventFilter(this);
    btnApri_ = new QPushButton(QStringLiteral("Apri"), yearBox);
    btnApri_->setObjectName(QStringLiteral("btnApri"));
    btnApri_->setAutoDefault(false);
    yearRow->addWidget(txtAnno_);
    yearRow->addWidget(btnApri_);
    yearRow->addStretch();
    yearColumn->addLayout(yearRow);

    // The reminder.
    auto* reminderBox = new QGroupBox(QStringLiteral("PROMEMORIA"), panel);
    auto* reminderRow = new QHBoxLayout(reminderBox);
    // Only one of the two pictures is visible at a time. imgAssenti shows at first, and
    // checkReminder swaps the two.
    imgPresenti_ = pictureLabel(QStringLiteral("imgPresenti"), QStringLiteral(":/pictures/reminder_due.svg"), reminderBox);
    imgAssenti_ = pictureLabel(QStringLiteral("imgAssenti"), QStringLiteral(":/pictures/reminder_none.svg"), reminderBox);
    imgPresenti_->hide();
    reminderRow->addWidget(imgPresenti_);
    reminderRow->addWidget(imgAssenti_);
    auto* reminderText = new QVBoxLayout;
    reminderText->addWidget(textLine(QStringLiteral("Visualizza le scadenze imminenti."), reminderBox, true));
    reminderText->addWidget(textLine(QStringLiteral("Premere OK per ottenere l'elenco delle scadenze."), reminderBox));
    // checkReminder enables OK only when it finds imminent deadlines.
    btnOK_ = new QPushButton(QStringLiteral("OK"), reminderBox);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    btnOK_->setAutoDefault(false);
    reminderText->addWidget(btnOK_, 0, Qt::AlignLeft);
    reminderText->addStretch();
    reminderRow->addLayout(reminderText, 1);

    // The calendar with the day and month buttons below it.
    auto* calendarBox = new QGroupBox(QStringLiteral("CALENDARIO"), panel);
    auto* calendarRow = new QHBoxLayout(calendarBox);
    auto* calendarColumn = new QVBoxLayout;
    calAppuntamenti_ = new QCalendarWidget(calendarBox);
    calAppuntamenti_->setObjectName(QStringLiteral("calAppuntamenti"));
    calAppuntamenti_->setGridVisible(true);
    calAppuntamenti_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The calendar starts on today. Giorno and Mese read whatever date is selected at the moment
    // of the click.
    calAppuntamenti_->setSelectedDate(environment::today());
    calAppuntamenti_->setMinimumSize(360, 240);
    calendarColumn->addWidget(calAppuntamenti_);
    auto* dayMonth = new QHBoxLayout;
    QToolButton* btnGiorno =
        pictureButton(QStringLiteral("btnGiorno"), QStringLiteral("Giorno"), QStringLiteral("view-calendar-day"),
                      QColor("#00838f"), calendarBox);
    QToolButton* btnMese =
        pictureButton(QStringLiteral("btnMese"), QStringLiteral("Mese"), QStringLiteral("view-calendar-month"),
                      QColor("#6a1b9a"), calendarBox);
    dayMonth->addStretch();
    dayMonth->addWidget(btnGiorno);
    dayMonth->addWidget(btnMese);
    dayMonth->addStretch();
    calendarColumn->addLayout(dayMonth);
    calendarRow->addLayout(calendarColumn);
    auto* calendarText = new QVBoxLayout;
    for (const QString& line : {QStringLiteral("Selezionare una data dal calendario"),
                                QStringLiteral("e fare clic sui pulsanti in calce per"),
                                QStringLiteral("visualizzare le scadenze relative a"),
                                QStringLiteral("un giorno o a un mese dell'anno.")})
        calendarText->addWidget(new QLabel(line, calendarBox));
    calendarText->addStretch();
    calendarRow->addLayout(calendarText);

    // Help and exit.
    auto* bottom = new QHBoxLayout;
    QToolButton* imgGuida = pictureButton(QStringLiteral("imgGuida"), QStringLiteral("Guida"),
                                          QStringLiteral("help-browser"), QColor("#1565c0"), panel);
    QToolButton* imgEsci = pictureButton(QStringLiteral("imgEsci"), QStringLiteral("Esci"),
                                         QStringLiteral("application-exit"), QColor("#c62828"), panel);
    bottom->addStretch();
    bottom->addWidget(imgGuida);
    bottom->addWidget(imgEsci);

    auto* title = new QLabel(QStringLiteral("Scadenzario attivit\u00e0"), panel);
    title->setStyleSheet(QStringLiteral("font-size: 20pt; font-weight: bold; color: #1d3c6e;"));

    auto* left = new QVBoxLayout;
    left->setSpacing(14);
    left->addWidget(yearBox);
    left->addWidget(reminderBox);
    left->addStretch();
    auto* columns = new QHBoxLayout;
    columns->setSpacing(18);
    columns->addLayout(left, 1);
    columns->addWidget(calendarBox, 1, Qt::AlignTop);

    auto* page = new QVBoxLayout(panel);
    page->setContentsMargins(48, 24, 48, 16);
    page->setSpacing(14);
    page->addWidget(title);
    page->addLayout(columns);
    page->addStretch();
    page->addLayout(bottom);

    connect(btnApri_, &QPushButton::clicked, this, &TfrmScadenzario::btnApriClick);
    connect(btnOK_, &QPushButton::clicked, this, &TfrmScadenzario::btnOKClick);
    connect(btnGiorno, &QToolButton::clicked, this, &TfrmScadenzario::btnGiornoClick);
    connect(btnMese, &QToolButton::clicked, this, &TfrmScadenzario::btnMeseClick);
    connect(imgGuida, &QToolButton::clicked, this, [this] { cmdGuidaClick(); });
    // Esci on the start panel calls RegisterWindow::leave instead of close.
    connect(imgEsci, &QToolButton::clicked, this, &RegisterWindow::leave);
    return panel;
}

void TfrmScadenzario::showEvent(QShowEvent* event)
{
    // The base showEvent runs first, so the start-panel state set below comes after whatever it
    // does.
    CardWindow::showEvent(event);
    if (event->spontaneous()) return;  // back from a minimised state: not a new showing
    setWindowTitle(kCaption);
    panContainer_->hide();
    panAvvio_->show();
    // QString::number of today's year gives four digits for any year from 1000 to 9999, so Apri's
    // length check passes unless the user edits the year.
    txtAnno_->setText(QString::number(environment::today().year()));
    txtAnno_->setFocus();
    // The check runs on every showing, so the alarm can sound each time the window opens.
    checkReminder();
}

void TfrmScadenzario::checkReminder()
{
    // The reminder always reads the archive for today's year, whatever year was last opened on the
    // card.
    const QDate today = environment::today();
    bool imminent = false;
    try {
        Archive archive(environment::pathInProgramFolder(schedule::archiveName(QString::number(today.year()))),
                        schedule::layout().size());
        imminent = schedule::anyImminent(archive, today);
    } catch (const ArchiveError&) {
        return;  // the reminder reports nothing; the indicator keeps its state
    }
    // The pictures and OK follow the same flag. When it is true, the due picture shows, OK is
    // enabled and the sound starts; when it is false, the other picture shows and OK is disabled.
    imgPresenti_->setVisible(imminent);
    imgAssenti_->setVisible(!imminent);
    btnOK_->setEnabled(imminent);
    if (imminent) sound_->play(environment::pathInProgramFolder(kSoundFile));
}

void TfrmScadenzario::returnToStart()
{
    // Unlike a new showing, this leaves the year field as it was and does not check the reminder
    // again.
    setWindowTitle(kCaption);
    panContainer_->hide();
    panAvvio_->show();
    sound_->stop();
}

bool TfrmScadenzario::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtAnno_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter is consumed and the focus moves to Apri.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            btnApri_->setFocus();
            return true;
        }
        // Only digits enter the year; editing and moving keys carry no printable text and pass.
        for (const QChar c : key->text())
            if (c.isPrint() && !(c >= u'0' && c <= u'9')) return true;
    }
    return CardWindow::eventFilter(watched, event);
}

void TfrmScadenzario::btnApriClick()
{
    // Only the length is checked here. For example "202" gets the warning, and the focus goes back
    // to the year.
    if (txtAnno_->text().size() != 4) {
        messages::warning(this, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        txtAnno_->setFocus();
        return;
    }
    // year_ fills lblAnno on every new card through resetToNewCard, so it has to be set before the
    // reset at the end.
    year_ = text::trimmed(txtAnno_->text());
    // The path goes into the hidden lblFile, where archivePath() reads it back for the card and
    // its lists.
    lblFile_->setText(environment::pathInProgramFolder(schedule::archiveName(year_)));
    setWindowTitle(QStringLiteral(" Rotamia - Scadenzario attivit\u00e0 anno ") + year_);
    panAvvio_->hide();
    panContainer_->show();
    // The panels are swapped first, and then a new empty card is set up for the chosen year.
    resetToNewCard();
}

QString TfrmScadenzario::archivePath() const { return text::trimmed(lblFile_->text()); }

// findText returns -1 for a value that is not in the list, which leaves no item selected.
// setEditText then puts the value into the edit text anyway; an empty value gives a blank day or
// month.
void TfrmScadenzario::setListField(const QString& name, const QString& value)
{
    auto* combo = qobject_cast<QComboBox*>(control(name));
    combo->setCurrentIndex(int(combo->findText(value)));
    combo->setEditText(value);
}

void TfrmScadenzario::resetToNewCard()
{
    // The base reset runs first, then this card's defaults: a time of 00:00, a cost of zero, and
    // the year of the last Apri in lblAnno.
    CardWindow::resetToNewCard();
    setListField(QStringLiteral("txtOreApp"), kZeroTime);
    setListField(QStringLiteral("txtMinutiApp"), kZeroTime);
    setText(QStringLiteral("txtCosto"), amounts::kZero);
    setText(QStringLiteral("lblAnno"), year_);
}

void TfrmScadenzario::clearForDuplicate()
{
    // The copy gets its own date and time.
    setListField(QStringLiteral("txtGiorno"), QString());
    setListField(QStringLiteral("txtMese"), QString());
    setListField(QStringLiteral("txtOreApp"), kZeroTime);
    setListField(QStringLiteral("txtMinutiApp"), kZeroTime);
}

bool TfrmScadenzario::validateBeforeSave()
{
    const QString cost = QStringLiteral("txtCosto");
    // A blank cost becomes zero before the checks run, so the checks see zero instead of an empty
    // field.
    if (text::trimmed(text(cost)).isEmpty()) setText(cost, amounts::kZero);
    // checkForSave reads each field by name through the lambda and gets the year from lblAnno. It
    // returns any problem together with the time and date it built.
    const schedule::SaveCheck check =
        schedule::checkForSave([this](const QString& name) { return text(name); }, text(QStringLiteral("lblAnno")));
    // lblOra is written whenever a time was built, even if a problem is reported just after.
    if (!check.time.isEmpty()) setText(QStringLiteral("lblOra"), check.time);
    if (const std::optional<schedule::SaveProblem>& problem = check.problem) {
        // A plain problem shows a message box and moves the focus to its field, if that control
        // exists. Any other problem goes through warnAt on the field.
        if (problem->plain) {
            messages::plain(this, problem->message);
            if (QWidget* w = control(problem->field)) w->setFocus();
        } else {
            warnAt(problem->field, problem->message);
        }
        return false;
    }
    // lblData is written only once every check has passed; returning true lets the save continue.
    setText(QStringLiteral("lblData"), check.date);
    return true;
}

void TfrmScadenzario::cmdTrovaClick() { openSearch(this, searchmembers::schedule(), QStringLiteral("Scadenzario")); }

void TfrmScadenzario::cmdStampaClick()
{
    // A card template is filled with the title and the rows built from this card's fields, read by
    // name, and then printed.
    report::ReportTemplate card = report::cardTemplate();
    report::fillCard(card, schedule_card_print::kTitle,
                     schedule_card_print::rows([this](const QString& name) { return text(name); }));
    card_output::print(this, card);
}

// The imminent grid always uses today, while the day and month grids use the calendar's selected
// date.
void TfrmScadenzario::btnOKClick() { openGrid(this, schedule::Grid::Imminent, environment::today()); }

void TfrmScadenzario::btnGiornoClick() { openGrid(this, schedule::Grid::Day, calAppuntamenti_->selectedDate()); }

void TfrmScadenzario::btnMeseClick() { openGrid(this, schedule::Grid::Month, calAppuntamenti_->selectedDate()); }

void TfrmScadenzario::cmdDaConfermareClick()
{
    // All three lists read the archive of the year open on the card, through archivePath().
    openCardList(this, schedule::CardList::AppointmentsToConfirm, archivePath());
}

void TfrmScadenzario::cmdDaEffettuareClick() { openCardList(this, schedule::CardList::PaymentsToMake, archivePath()); }

void TfrmScadenzario::cmdEffettuateClick() { openCardList(this, schedule::CardList::PaymentsMade, archivePath()); }
