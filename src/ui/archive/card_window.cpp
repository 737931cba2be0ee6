/*
 * Builds an archive card window from a CardDescription and runs it: a toolbar of common commands,
 * a form whose sections become widgets kept in fields_ by their layout field name, and a status
 * line that shows the hint of the control under the pointer. The event filter handles typing in
 * each field: the Enter ring, calendar-only dates, digit and amount filtering, list-only entries
 * and trimming or upper-casing. Records move between screen and archive through recordFromScreen
 * and loadRecord, matched by field name. The position label holds the current record number, with
 * empty or 0 meaning a new card. Saving compares the bytes remembered at load time so that changes
 * made on another workstation are not lost without asking.
 */
#include "card_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/help_windows.h"
#include "archive/archive.h"
#include "archive/attachments_dialog.h"
#include "archive/control_text.h"
#include "archive/date_picker.h"
#include "output/export_window.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "text/amounts.h"
#include "text/text_rules.h"
#include "widgets/choice_buttons.h"
#include "widgets/focus_frame.h"
#include "widgets/icons.h"
#include "widgets/line_edits.h"

namespace {

// Shown by the navigation commands when the archive has no records.
const QString kEmptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");
// Asked in cmdSalvaClick when the stored record no longer matches the bytes remembered at load
// time; answering no cancels the save.
const QString kChangedElsewhere = QStringLiteral(
    "Attenzione: un'altra postazione ha modificato questa scheda dopo che \u00e8 stata aperta.\r\n\r\n"
    "Sostituire le modifiche dell'altra postazione con quelle della scheda corrente?");
// The status line's first text unless the description gives its own readyText.
const QString kReady = QStringLiteral("Pronto per archiviare una nuova scheda...");

// The common toolbar: name, caption, icon, badge colour and letter, status hint.
struct ToolDef {
    const char* name;
    const char* caption;
    const char* icon;
    const char* colour;
    const char* letter;
    const char* hint;
};

// One entry per common tool; buildToolbar turns each into a button through its local lambda, and
// the order of the calls there is the toolbar's left-to-right order.
const ToolDef kNuovo{"cmdNuovo", "Nuovo", "document-new", "#2e7d32", "N",
                     "Prepara la schermata per la registrazione di una nuova scheda."};
const ToolDef kSalva{"cmdSalva", "Salva", "document-save", "#1565c0", "S", "Salva la scheda corrente in archivio."};
const ToolDef kTrova{"cmdTrova", "Trova", "edit-find", "#6a1b9a", "T", "Trova una scheda in archivio."};
const ToolDef kPrimo{"cmdPrimo", "Primo", ":/icons/tools/go-first.svg", "#1565c0", "|<",
                     "Visualizza la prima scheda in archivio."};
const ToolDef kIndietro{"cmdIndietro", "Indietro", ":/icons/tools/go-previous.svg", "#1565c0", "<",
                        "Visualizza la scheda precedente in archivio."};
const ToolDef kAvanti{"cmdAvanti", "Avanti", ":/icons/tools/go-next.svg", "#1565c0", ">",
                      "Visualizza la scheda successiva in archivio."};
const ToolDef kUltimo{"cmdUltimo", "Ultimo", ":/icons/tools/go-last.svg", "#1565c0", ">|",
                      "Visualizza l'ultima scheda in archivio."};
const ToolDef kDuplica{"cmdDuplica", "Duplica", ":/icons/tools/duplicate.svg", "#00838f", "D",
                       "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."};
const ToolDef kStampa{"cmdStampa", "Stampa", "document-print", "#37474f", "P", "Stampa la scheda corrente."};
const ToolDef kEsporta{"cmdEsporta", "Esporta", ":/icons/tools/spreadsheet.svg", "#2e7d32", "X",
                       "Esporta le schede in archivio in un file di Microsoft Excel."};
const ToolDef kGuida{"cmdGuida", "Guida", "help-browser", "#1565c0", "?", "Visualizza la guida in linea."};
const ToolDef kEsci{"cmdEsci", "Esci", "application-exit", "#c62828", "X", "Esci dalla schermata di lavoro corrente."};
const QString kAttachHint = QStringLiteral("Allega file alla scheda corrente.");
const QString kDateHint =
    QStringLiteral("Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario.");

// True only for a key press of Return or the keypad Enter; key releases and other events return
// false.
bool isEnterKey(QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Short fields get a width that fits their content, so a row is not stretched out of shape.
int widthForCapacity(int capacity)
{
    // Capacities map to fixed widths: 2 gives 44, 5 gives 64, 8 gives 96, and anything over 10
    // returns 0, which buildCell takes as no fixed width.
    if (capacity <= 2) return 44;
    if (capacity <= 5) return 64;
    if (capacity <= 10) return 96;
    return 0;
}

// Used when the description asks for FocusHighlight::Filled; the :focus rule paints the focused
// field itself.
const char* kFilledStyle =
    "QLineEdit, QComboBox { background: #F0F8FF; border: 1px solid #87CEEB; border-radius: 2px; padding: 2px 4px; }"
    "QLineEdit:focus, QComboBox:focus { background: #FFFF00; }";
// Used for FocusHighlight::Frame, where the field stays white and createField attaches a
// FocusFrame to show focus instead.
const char* kFrameStyle =
    "QLineEdit, QComboBox { background: white; border: 1px solid #9aa9bd; border-radius: 2px; padding: 2px 4px; }";

}  // namespace

// Builds the toolbar before the form, because buildToolbar creates lblPosizione_; the status label
// panInfo_ comes after, and the Enter ring is worked out last from the layout.
CardWindow::CardWindow(CardDescription description)
    : RegisterWindow(description.className, description.title), description_(std::move(description))
{
    // Dates are "dd/mm/yyyy" and numbers use the decimal comma throughout the program.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("panCard"));
    auto* stack = new QVBoxLayout(central);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(buildToolbar());
    stack->addWidget(buildForm(), 1);

    // The status label is what eventFilter rewrites as the pointer enters and leaves watched
    // widgets.
    panInfo_ = new QLabel(description_.readyText.isEmpty() ? kReady : description_.readyText, central);
    panInfo_->setObjectName(QStringLiteral("panInfo"));
    panInfo_->setMinimumHeight(24);
    panInfo_->setStyleSheet(QStringLiteral(
        "QLabel#panInfo { background: #e9eef5; border-top: 1px solid #b8c4d6; padding: 2px 10px; color: #1d3c6e; }"));
    stack->addWidget(panInfo_);
    setCentralWidget(central);
    // Registered with an empty hint, so pointing at the bare window clears the status line.
    watchBackground(central);

    // With no Enter ring in the description, every Text field joins it in the layout's field
    // order; Flag and Hidden fields never do.
    chain_ = description_.enterChain;
    if (chain_.isEmpty()) {
        for (const FieldDef& f : layout().fields())
            if (f.kind == FieldKind::Text) chain_ << QString::fromLatin1(f.name);
    }
}

// Creates one toolbar button and registers its hint; the hint actually shown comes from hintFor,
// so a card's hintOverrides or own buttons can replace the standard text.
QToolButton* CardWindow::addTool(QHBoxLayout* bar, const QString& name, const QString& caption, const QString& icon,
                                 const QString& hint)
{
    auto* tool = new QToolButton(bar->parentWidget());
    tool->setObjectName(name);
    tool->setText(caption);
    // The icon is resolved by icons::themed, given a fixed colour and the caption's first
    // character alongside the icon name.
    tool->setIcon(icons::themed(icon, QColor("#455a64"), caption.left(1)));
    tool->setIconSize(QSize(32, 32));
    tool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tool->setAutoRaise(true);
    // Toolbar buttons never take the focus, so clicking one leaves the cursor in the field being
    // edited.
    tool->setFocusPolicy(Qt::NoFocus);
    // Never narrower than its caption: the toolbar, and so the window, keeps room for every
    // caption whole instead of cutting one short.
    tool->ensurePolished();
    // Polishing first makes sizeHint reflect the style sheet; the width is then the larger of 64
    // and that hint.
    tool->setMinimumWidth(std::max(64, tool->sizeHint().width()));
    bar->addWidget(tool, 0, Qt::AlignTop);
    watchForHint(tool, hintFor(name, hint));
    return tool;
}

// Lays out the toolbar and connects each button to its command; which optional buttons appear
// depends on canDuplicate, attachButton, exportButton and the card's own toolbar buttons.
QWidget* CardWindow::buildToolbar()
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("panToolbar"));
    panel->setStyleSheet(QStringLiteral(
        "#panToolbar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fbfcfe, stop:1 #e3e9f2);"
        " border-bottom: 1px solid #b8c4d6; }"));
    auto* bar = new QHBoxLayout(panel);
    bar->setContentsMargins(8, 4, 8, 4);
    bar->setSpacing(2);
    watchBackground(panel);

    // Converts a ToolDef's C strings: names and icons as Latin-1, captions and hints as UTF-8.
    auto tool = [&](const ToolDef& d) {
        return addTool(bar, QString::fromLatin1(d.name), QString::fromUtf8(d.caption), QString::fromLatin1(d.icon),
                       QString::fromUtf8(d.hint));
    };
    connect(tool(kNuovo), &QToolButton::clicked, this, &CardWindow::cmdNuovoClick);
    connect(tool(kSalva), &QToolButton::clicked, this, &CardWindow::cmdSalvaClick);
    connect(tool(kTrova), &QToolButton::clicked, this, [this] { cmdTrovaClick(); });
    bar->addSpacing(12);
    connect(tool(kPrimo), &QToolButton::clicked, this, &CardWindow::cmdPrimoClick);
    connect(tool(kIndietro), &QToolButton::clicked, this, &CardWindow::cmdIndietroClick);
    // The position label sits between the back and forward buttons; position() reads its number
    // back, so its text is the card's current record number.
    lblPosizione_ = new QLabel(panel);
    lblPosizione_->setObjectName(QStringLiteral("lblPosizione"));
    lblPosizione_->setAlignment(Qt::AlignCenter);
    lblPosizione_->setMinimumWidth(64);
    lblPosizione_->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13pt; color: #1d3c6e;"));
    bar->addWidget(lblPosizione_);
    connect(tool(kAvanti), &QToolButton::clicked, this, &CardWindow::cmdAvantiClick);
    connect(tool(kUltimo), &QToolButton::clicked, this, &CardWindow::cmdUltimoClick);
    bar->addSpacing(12);
    // Duplica exists only on cards that allow it; otherwise no button is made at all.
    if (description_.canDuplicate) connect(tool(kDuplica), &QToolButton::clicked, this, &CardWindow::cmdDuplicaClick);
    // The attachments button takes the name the description gives it, with the fixed caption
    // "Allegati".
    if (!description_.attachButton.isEmpty()) {
        QToolButton* attach = addTool(bar, description_.attachButton, QStringLiteral("Allegati"),
                                      QStringLiteral(":/icons/tools/attachment.svg"), kAttachHint);
        connect(attach, &QToolButton::clicked, this, &CardWindow::attachClick);
    }
    connect(tool(kStampa), &QToolButton::clicked, this, [this] { cmdStampaClick(); });
    // A card with its own export button name gets a button with that name and the caption "Excel",
    // but the common export icon and hint.
    QToolButton* exporter = description_.exportButton.isEmpty()
                                ? tool(kEsporta)
                                : addTool(bar, description_.exportButton, QStringLiteral("Excel"),
                                          QString::fromLatin1(kEsporta.icon), QString::fromUtf8(kEsporta.hint));
    connect(exporter, &QToolButton::clicked, this, [this] { cmdEsportaClick(); });
    // Card buttons flagged inToolbar are only created here; nothing in this file connects them to
    // a slot.
    for (const CardButton& b : description_.buttons)
        if (b.inToolbar) addTool(bar, b.name, b.caption, b.icon, b.hint);
    // The stretch pushes Guida and Esci to the right edge.
    bar->addStretch();
    connect(tool(kGuida), &QToolButton::clicked, this, [this] { cmdGuidaClick(); });
    connect(tool(kEsci), &QToolButton::clicked, this, &RegisterWindow::leave);
    return panel;
}

// Places sections top to bottom; consecutive sections with column 1 or 2 share one side-by-side
// block, split by leftColumnPercent.
QWidget* CardWindow::buildForm()
{
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("panForm"));
    // The field style sheet is chosen by the description's highlight mode; the group box and
    // caption rules are common to both.
    form->setStyleSheet(QString::fromLatin1(description_.highlight == FocusHighlight::Filled ? kFilledStyle : kFrameStyle) +
                        QStringLiteral("QGroupBox { font-weight: bold; color: #1d3c6e; border: 1px solid #b8c4d6;"
                                       " border-radius: 4px; margin-top: 10px; padding-top: 6px; }"
                                       "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }"
                                       "QLabel[caption=\"true\"] { color: #34495e; }"));
    watchBackground(form);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(12, 6, 12, 6);
    column->setSpacing(6);

    QHBoxLayout* halves = nullptr;
    QVBoxLayout* half[3] = {nullptr, nullptr, nullptr};
    for (const CardSection& section : description_.sections) {
        // A full-width section closes the current side-by-side block, so half-column sections
        // after it start a new one.
        if (section.column == 0) {
            halves = nullptr;
            column->addWidget(buildSection(section));
            continue;
        }
        if (!halves) {
            halves = new QHBoxLayout;
            halves->setSpacing(12);
            half[1] = new QVBoxLayout;
            half[2] = new QVBoxLayout;
            // The two halves share the width as stretch factors: with leftColumnPercent 60 the
            // left column gets 60 and the right 40.
            halves->addLayout(half[1], description_.leftColumnPercent);
            halves->addLayout(half[2], 100 - description_.leftColumnPercent);
            column->addLayout(halves);
        }
        // section.column is 1 or 2 here and indexes half directly; half[0] is never used.
        half[section.column]->addWidget(buildSection(section));
    }
    // Stretches keep the sections at the top of each column instead of spread over its height.
    for (QVBoxLayout* h : {half[1], half[2]})
        if (h) h->addStretch();
    column->addStretch();

    // The attachment labels and any other hidden field live in the form, out of sight.
    for (const FieldDef& f : layout().fields()) {
        // Hidden fields already placed in a section were registered by createField and are
        // skipped; the rest get an invisible label so text, setText and recordFromScreen still
        // find them by name.
        if (f.kind != FieldKind::Hidden || fields_.count(QString::fromLatin1(f.name))) continue;
        auto* label = new QLabel(form);
        label->setObjectName(QString::fromLatin1(f.name));
        label->hide();
        fields_[label->objectName()] = label;
    }
    return form;
}

// Builds one titled frame with one horizontal row per entry in section.rows.
QWidget* CardWindow::buildSection(const CardSection& section)
{
    auto* box = new QGroupBox(section.title);
    watchBackground(box);
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(10, 8, 10, 8);
    rows->setSpacing(4);
    for (const std::vector<CardCell>& cells : section.rows) {
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        bool anyStretches = false;
        for (const CardCell& cell : cells) {
            QWidget* w = buildCell(cell);
            w->setParent(box);
            // buildCell sets a maximum width only on holders of short fields, so a bounded maximum
            // here means the cell must not stretch.
            const bool fixed = w->maximumWidth() < QWIDGETSIZE_MAX;
            // Fixed cells get stretch 0 and the others their cell's stretch factor.
            row->addWidget(w, fixed ? 0 : cell.stretch);
            anyStretches = anyStretches || !fixed;
        }
        // A row of short fields only keeps them side by side at its start.
        if (!anyStretches) row->addStretch();
        rows->addLayout(row);
    }
    return box;
}

// Wraps one cell in a holder widget: a caption above, then the field with its optional small
// button to the right, or a button alone.
QWidget* CardWindow::buildCell(const CardCell& cell)
{
    auto* holder = new QWidget;
    watchBackground(holder);
    auto* v = new QVBoxLayout(holder);
    // The focus frame lies 4 units around its field: leave it room inside the holder, clear of
    // the caption above.
    const int frame = description_.highlight == FocusHighlight::Frame ? 4 : 0;
    v->setContentsMargins(frame, 0, frame, frame);
    v->setSpacing(1 + frame);
    if (cell.field.isEmpty()) {
        // In line with the fields beside it; an expanding spacer would stretch the whole section.
        v->addWidget(createFormButton(cell.button, holder), 0, Qt::AlignBottom);
        return holder;
    }
    // The cell's field name must exist in the record layout; its definition gives the caption,
    // kind and capacity.
    const FieldDef& def = layout().field(layout().indexOf(cell.field));
    // A flag shows its label on the check box itself, so its caption above stays empty.
    auto* caption = new QLabel(def.kind == FieldKind::Flag ? QString() : QString::fromUtf8(def.label), holder);
    caption->setProperty("caption", true);
    v->addWidget(caption);
    auto* line = new QHBoxLayout;
    line->setSpacing(4 + frame);
    QWidget* field = createField(def, holder);
    line->addWidget(field, 1);
    if (!cell.button.isEmpty()) line->addWidget(createFormButton(cell.button, holder));
    v->addLayout(line);
    // Only a short field with no button beside it and not a flag gets a fixed width: capacity 4
    // gives 64, and with a 50-wide caption in Frame mode the holder's maximum is max(64, 50) + 8 =
    // 72.
    if (const int width = widthForCapacity(def.capacity); width > 0 && def.kind != FieldKind::Flag && cell.button.isEmpty()) {
        field->setFixedWidth(width);
        line->addStretch();
        holder->setMaximumWidth(std::max(width, caption->sizeHint().width()) + 2 * frame);
    }
    return holder;
}

// Picks the widget for a field in a fixed order: a flag becomes a check box, then choice fields,
// then hidden fields, then drop-down lists; everything else is a line edit. The widget is
// registered in fields_ under the field name.
QWidget* CardWindow::createField(const FieldDef& def, QWidget* parent)
{
    const QString name = QString::fromLatin1(def.name);
    QWidget* field = nullptr;
    if (def.kind == FieldKind::Flag) {
        auto* box = new QCheckBox(QString::fromUtf8(def.label), parent);
        watchForHint(box, hintFor(name, QString()));
        field = box;
    } else if (description_.choiceFields.contains(name)) {
        // Choice buttons take the description's (objectName, text) pairs; the field's text is the
        // chosen button's text.
        field = new ChoiceButtons(description_.choiceFields.value(name), parent);
        watchBackground(field);  // its buttons have no hints
    } else if (def.kind == FieldKind::Hidden) {
        // A hidden field placed in a section shows the text the program sets, as a label.
        auto* label = new QLabel(parent);
        label->setMinimumHeight(24);
        label->setStyleSheet(QStringLiteral("font-weight: bold; color: #1d3c6e;"));
        field = label;
    } else if (description_.comboItems.contains(name)) {
        auto* combo = new QComboBox(parent);
        // Every list is editable; list-only fields are restricted later in eventFilter, not here.
        combo->setEditable(true);
        // Typed text stays as typed: no completion into a listed entry, no new list entries.
        combo->setCompleter(nullptr);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(description_.comboItems.value(name));
        // The limit is set on the combo box's inner line edit, where the text is typed.
        combo->lineEdit()->setMaxLength(def.capacity);
        line_edits::dropControlCharacters(combo->lineEdit());
        combo->installEventFilter(this);
        // The inner line edit gets the filter too, because key events go to it rather than to the
        // combo box.
        combo->lineEdit()->installEventFilter(this);
        field = combo;
    } else {
        auto* edit = new QLineEdit(parent);
        edit->setMaxLength(def.capacity);
        line_edits::dropControlCharacters(edit);
        edit->installEventFilter(this);
        if (description_.dateFields.contains(name)) {
            // Read-only so typing cannot change a date; eventFilter turns key presses into the
            // picker or clearing.
            edit->setReadOnly(true);
            watchForHint(edit, kDateHint);
        }
        field = edit;
    }
    field->setObjectName(name);
    // Minimum height and the focus frame apply only to Text fields that are not choice buttons.
    if (def.kind == FieldKind::Text && !description_.choiceFields.contains(name)) {
        field->setMinimumHeight(24);
        if (description_.highlight == FocusHighlight::Frame) FocusFrame::attach(field);
    }
    fields_[name] = field;
    return field;
}

// Makes a button inside the form; a name not found among the card's buttons gets a definition with
// only its name, so no caption, icon or hint.
QAbstractButton* CardWindow::createFormButton(const QString& name, QWidget* parent)
{
    const auto it = std::find_if(description_.buttons.begin(), description_.buttons.end(),
                                 [&](const CardButton& b) { return b.name == name; });
    const CardButton def = it != description_.buttons.end() ? *it : CardButton{name, {}, {}, {}};
    QAbstractButton* button = nullptr;
    // A push button with a text is used only for names starting with "btn" that have a caption and
    // no icon; every other name becomes a 28 by 28 icon button.
    if (name.startsWith(QLatin1String("btn")) && !def.caption.isEmpty() && def.icon.isEmpty()) {
        auto* push = new QPushButton(def.caption, parent);
        push->setMinimumHeight(28);
        push->setStyleSheet(QStringLiteral("font-weight: bold; padding: 4px 14px;"));
        button = push;
    } else {
        auto* tool = new QToolButton(parent);
        tool->setIcon(icons::themed(def.icon, QColor("#1565c0"), def.caption.left(1)));
        tool->setIconSize(QSize(18, 18));
        tool->setToolTip(def.hint);
        tool->setFixedSize(28, 28);
        button = tool;
    }
    button->setObjectName(name);
    // No focus, so pressing a form button leaves the cursor where it was.
    button->setFocusPolicy(Qt::NoFocus);
    watchForHint(button, def.hint);
    return button;
}

// Looks up a hint in a set order: the card's hintOverrides, then the hint of a card button with
// that name, then the standard text passed in.
QString CardWindow::hintFor(const QString& name, const QString& standard) const
{
    if (description_.hintOverrides.contains(name)) return description_.hintOverrides.value(name);
    for (const CardButton& b : description_.buttons)
        if (b.name == name) return b.hint;
    return standard;
}

// Records the widget's hint and routes its events through eventFilter; a later call for the same
// widget replaces the earlier hint.
void CardWindow::watchForHint(QWidget* w, const QString& hint)
{
    hints_[w] = hint;
    w->installEventFilter(this);
}

// An empty hint marks a background: entering it clears the status line and leaving it changes
// nothing.
void CardWindow::watchBackground(QWidget* w)
{
    hints_[w] = QString();
    w->installEventFilter(this);
}

bool CardWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        // Entering a control shows its hint, entering the background empties the line. Moving from
        // a control back onto the panel around it enters nothing (Qt enters only widgets the
        // pointer had not been inside), so leaving a control with a hint empties the line too; a
        // control entered next shows its own.
        const auto it = hints_.find(watched);
        // Enter always shows the stored hint, even an empty one; Leave clears the line only for
        // widgets with a hint. Example: moving from the Salva button onto the toolbar panel clears
        // the line on leaving Salva, because the panel gets no Enter.
        if (it != hints_.end() && (event->type() == QEvent::Enter || !it->second.isEmpty()))
            panInfo_->setText(event->type() == QEvent::Enter ? it->second : QString());
    }
    auto* field = qobject_cast<QWidget*>(watched);
    // The line edit inside a combo box acts for the combo box.
    if (field && qobject_cast<QComboBox*>(field->parentWidget())) field = field->parentWidget();
    // Only the widget registered under its name is treated as a field; any other widget, such as a
    // caption label or a form button, passes straight to the base class.
    if (field && fields_.count(field->objectName()) && fields_.at(field->objectName()) == field) {
        const QString name = field->objectName();
        const auto dateTag = description_.dateFields.constFind(name);
        if (dateTag != description_.dateFields.cend() && event->type() == QEvent::KeyPress) {
            // A date field is filled only from the calendar: Backspace and Delete empty it, any
            // other key (Enter too) opens the picker, and the key itself never reaches the field.
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Backspace or Delete clears the date; any other key, Enter included, opens the picker
            // with the field's tag, and returning true keeps the key from the field.
            if (key == Qt::Key_Backspace || key == Qt::Key_Delete) setText(name, QString());
            else openDatePicker(this, *dateTag);
            return true;
        }
        // Enter never reaches the field: focus moves to the next field in the ring.
        if (isEnterKey(event)) {
            focusNextInChain(name);
            return true;
        }
        // Returning true drops the key before the field inserts its text.
        if (event->type() == QEvent::KeyPress && rejectsTypedText(name, static_cast<QKeyEvent*>(event)->text()))
            return true;
        // A list-only field that loses focus holding text that is not one of its entries is
        // emptied.
        if (event->type() == QEvent::FocusOut && description_.listOnlyFields.contains(name) &&
            !description_.comboItems.value(name).contains(text(name)))
            setText(name, QString());  // what is left of an entry after Backspace or Delete
        // Amount fields are normalised only when focus truly leaves them.
        if (event->type() == QEvent::FocusOut && description_.amountFields.contains(name)) {
            // Leaving the field, not a menu or another window taking the focus for a while.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                setText(name, amounts::normalise(text(name)));
        }
        // Trimming and upper-casing run on key release, after the key's text is already in the
        // field, and rewrite it only when the result differs.
        if (event->type() == QEvent::KeyRelease) {
            const bool upper = description_.upperCaseFields.contains(name);
            if (upper || description_.trimmedFields.contains(name)) {
                const QString current = text(name);
                QString normal = text::trimmed(current);
                if (upper) normal = text::upperAscii(normal);
                if (normal != current) rewriteTyped(name, normal);
            }
        }
    }
    return RegisterWindow::eventFilter(watched, event);
}

// Decides whether a typed key's text is refused; keys with no printable text, such as arrows,
// Backspace and shortcuts, always pass.
bool CardWindow::rejectsTypedText(const QString& field, const QString& typed) const
{
    // A list-only field takes its value from the list: every printable key is swallowed.
    if (description_.listOnlyFields.contains(field))
        return std::any_of(typed.begin(), typed.end(), [](QChar c) { return c.isPrint(); });
    const bool digits = description_.digitFields.contains(field);
    const bool amount = description_.amountFields.contains(field);
    if (!digits && !amount) return false;
    // Editing and moving keys and shortcuts carry no printable text and pass.
    for (const QChar c : typed) {
        if (!c.isPrint()) continue;
        // Amount fields ask amounts::acceptsCharacter; digit fields accept only 0 to 9. One
        // refused character refuses the whole key's text.
        if (amount ? !amounts::acceptsCharacter(c) : !(c >= u'0' && c <= u'9')) return true;
    }
    return false;
}

// Moves focus to the field after `from` in the Enter ring, wrapping round: in a ring of three, the
// third field leads back to the first. A field outside the ring does nothing.
void CardWindow::focusNextInChain(const QString& from)
{
    const qsizetype at = chain_.indexOf(from);
    if (at < 0 || chain_.isEmpty()) return;
    // A ring name with no widget leaves the focus where it is.
    if (QWidget* next = control(chain_.at((at + 1) % chain_.size()))) next->setFocus();
}

// Registered fields come first; any other name is searched among all child widgets, which is how
// toolbar and form buttons are found.
QWidget* CardWindow::control(const QString& name) const
{
    const auto it = fields_.find(name);
    if (it != fields_.end()) return it->second;
    return findChild<QWidget*>(name);
}

QAbstractButton* CardWindow::button(const QString& name) const { return findChild<QAbstractButton*>(name); }

// A check box reads as flag_text::yes or flag_text::no; every other widget's text comes from
// control_text::textOf.
QString CardWindow::text(const QString& name) const
{
    QWidget* w = control(name);
    if (auto* box = qobject_cast<QCheckBox*>(w)) return box->isChecked() ? flag_text::yes : flag_text::no;
    return control_text::textOf(w);
}

void CardWindow::setText(const QString& name, const QString& value)
{
    control_text::setTextOf(control(name), value);
}

// Sets normalised text without sending the cursor to the end: line_edits::cursorAfterRewrite works
// out the position before the text changes, and it is restored afterwards.
void CardWindow::rewriteTyped(const QString& name, const QString& normalised)
{
    QWidget* w = control(name);
    auto* edit = qobject_cast<QLineEdit*>(w);
    // For a combo box the cursor belongs to its inner line edit.
    if (auto* combo = qobject_cast<QComboBox*>(w)) edit = combo->lineEdit();
    const int cursor = edit ? line_edits::cursorAfterRewrite(edit, normalised) : 0;
    setText(name, normalised);
    if (edit) edit->setCursorPosition(cursor);
}

// An empty label parses to 0, which the commands treat as a new card not yet in the archive.
int CardWindow::position() const { return text::trimmed(lblPosizione_->text()).toInt(); }

void CardWindow::setPosition(int position)
{
    // Position 0 or below empties the label instead of showing 0.
    lblPosizione_->setText(position > 0 ? QString::number(position) : QString());
}

// Builds a record by reading every layout field's widget by name, hidden labels included.
Record CardWindow::recordFromScreen() const
{
    Record record(layout());
    for (int i = 0; i < layout().fieldCount(); ++i) record.setText(i, text(QString::fromLatin1(layout().field(i).name)));
    return record;
}

// Shows a record and notes its position and bytes, which cmdSalvaClick later compares with the
// archive.
void CardWindow::loadRecord(const Record& record, int position)
{
    for (int i = 0; i < layout().fieldCount(); ++i) {
        const FieldDef& f = layout().field(i);
        const QString name = QString::fromLatin1(f.name);
        if (f.kind == FieldKind::Flag) {
            // A flag holding neither "Sì" nor "No" leaves the box as it was.
            if (const std::optional<bool> on = record.flag(name)) qobject_cast<QCheckBox*>(control(name))->setChecked(*on);
        } else {
            setText(name, record.text(i));
        }
    }
    setPosition(position);
    remember(position, record);
}

// loadedPosition_ and loadedBytes_ describe the record as it was when last read or written here.
void CardWindow::remember(int position, const Record& record)
{
    loadedPosition_ = position;
    loadedBytes_ = record.bytes();
}

void CardWindow::loadPosition(Archive& archive, int position)
{
    loadRecord(archive.read(layout(), position), position);
}

QString CardWindow::archivePath() const { return environment::pathInProgramFolder(description_.archiveName); }

// Spontaneous show events come from the window system, such as a restore from minimised; only a
// show requested by the program resets the card.
void CardWindow::showEvent(QShowEvent* event)
{
    // Every time the card is shown from the launcher it starts as a new card; coming back from
    // a minimised state is not a new showing.
    if (!event->spontaneous()) resetToNewCard();
    RegisterWindow::showEvent(event);
}

// Empties every registered field, hidden ones included, clears the position so the next save
// appends, and focuses the description's first field.
void CardWindow::resetToNewCard()
{
    for (const auto& [name, w] : fields_) {
        if (auto* box = qobject_cast<QCheckBox*>(w)) box->setChecked(false);
        else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // Index -1 leaves no entry selected; the edit text is then cleared too, since an
            // editable combo keeps its typed text.
            combo->setCurrentIndex(-1);
            combo->setEditText(QString());
        } else setText(name, QString());
    }
    setPosition(0);
    if (QWidget* first = control(description_.firstField)) first->setFocus();
}

void CardWindow::cmdNuovoClick() { resetToNewCard(); }

void CardWindow::warnAt(const QString& field, const QString& message)
{
    messages::warning(this, message);
    if (QWidget* w = control(field)) w->setFocus();
}

// Checks mandatory fields in the description's order and stops at the first whose trimmed text is
// empty, warning and focusing it.
bool CardWindow::validateBeforeSave()
{
    for (const MandatoryField& m : description_.mandatory) {
        if (text::trimmed(text(m.field)).isEmpty()) {
            warnAt(m.field, m.message);
            return false;
        }
    }
    return true;
}

// Saves the screen: position 0 appends a new record, otherwise the record at the shown position is
// overwritten.
void CardWindow::cmdSalvaClick()
{
    if (!validateBeforeSave()) return;
    QString done;
    try {
        // The archive is opened for this save only, sized by the layout's record size.
        Archive archive(archivePath(), layout().size());
        const Record record = recordFromScreen();
        if (const int p = position(); p > 0) {
            // Another workstation may have saved this card since it was loaded here: its changes
            // are replaced only when the user says so.
            if (p != loadedPosition_) {
                archive.overwrite(p, record);
            } else if (!archive.overwriteIfUnchanged(p, loadedBytes_.data(), record.data())) {
                // Answering no returns without writing and without any message.
                if (!messages::confirm(this, kChangedElsewhere)) return;
                archive.overwrite(p, record);
            }
            remember(p, record);
            done = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
        } else {
            // The archive returns the new record's position, which becomes the shown and
            // remembered position.
            const int appended = archive.append(record);
            setPosition(appended);
            remember(appended, record);
            done = description_.insertedMessage;
        }
    } catch (const ArchiveError&) {
        // On an archive error no success message is shown.
        messages::error(this, kArchiveAccessMessage);
        return;
    }
    // Shown after the archive has gone out of scope.
    messages::information(this, done);
}

// Each navigation command opens the archive afresh, so its count includes records added elsewhere
// since the last click.
void CardWindow::cmdPrimoClick()
{
    try {
        Archive archive(archivePath(), layout().size());
        if (archive.count() == 0) {
            messages::information(this, kEmptyArchive);
            return;
        }
        loadPosition(archive, 1);
    } catch (const ArchiveError&) {
        messages::error(this, kArchiveAccessMessage);
    }
}

void CardWindow::cmdUltimoClick()
{
    try {
        Archive archive(archivePath(), layout().size());
        const int n = archive.count();
        if (n == 0) {
            messages::information(this, kEmptyArchive);
            return;
        }
        loadPosition(archive, n);
    } catch (const ArchiveError&) {
        messages::error(this, kArchiveAccessMessage);
    }
}

void CardWindow::cmdAvantiClick()
{
    try {
        Archive archive(archivePath(), layout().size());
        const int n = archive.count();
        if (n == 0) {
            // An empty archive also clears the position, so the screen counts as a new card.
            setPosition(0);
            messages::information(this, kEmptyArchive);
            return;
        }
        // On the last card nothing happens; from a new card, position 0, the first card is loaded.
        if (const int p = position(); p < n) loadPosition(archive, p + 1);
    } catch (const ArchiveError&) {
        messages::error(this, kArchiveAccessMessage);
    }
}

void CardWindow::cmdIndietroClick()
{
    try {
        Archive archive(archivePath(), layout().size());
        const int p = position();
        // Already at the first card: nothing is loaded and no message is shown.
        if (p == 1) return;
        if (archive.count() == 0) {
            messages::information(this, kEmptyArchive);
            return;
        }
        // From a new card, position 0, the first card is loaded rather than position -1.
        loadPosition(archive, p == 0 ? 1 : p - 1);
    } catch (const ArchiveError&) {
        messages::error(this, kArchiveAccessMessage);
    }
}

// Turns the saved card on screen into a new unsaved one: the attachment labels are emptied and the
// position cleared, so the next save appends.
void CardWindow::cmdDuplicaClick()
{
    if (position() == 0) {
        messages::warning(this, QStringLiteral("Attenzione: la duplicazione di una scheda pu\u00f2 avvenire soltanto "
                                               "dopo che questa \u00e8 stata inserita in archivio."));
        return;
    }
    for (const QString& label : TfrmAllegaCartella::kCardLabels) setText(label, QString());
    setPosition(0);
    try {
        // The archive is opened only to check that it can be reached; an error stops before the
        // description's own fields are cleared.
        Archive archive(archivePath(), layout().size());
    } catch (const ArchiveError&) {
        messages::error(this, kArchiveAccessMessage);
        return;
    }
    clearForDuplicate();
    if (QWidget* first = control(description_.firstField)) first->setFocus();
    messages::information(this, QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente."
                                               "\n\r\n\rAl termine premere Salva per inserire la scheda in archivio."));
}

void CardWindow::attachClick() { TfrmAllegaCartella::open(this, description_.attachTag); }

void CardWindow::cmdEsportaClick()
{
    // A card without an export member has a button that does nothing.
    if (description_.exportMember) openExport(this, *description_.exportMember, archivePath());
}

// The help page is chosen by the card's class name.
void CardWindow::cmdGuidaClick() { openHelp(this, description_.className); }
