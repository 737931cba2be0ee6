/*
 * Builds and runs the lesson calendar dialog for a card. The constructor stacks a list panel over
 * a hidden edit panel, names the lesson file after the owning card's position, and fills the list
 * from that file. Add and edit swap the list for the edit panel. Edit loads the chosen line's
 * record by its stored position; save overwrites that position or appends a new record and keeps
 * the new position, so a second save overwrites it. An event filter on each field drives the Enter
 * ring, digit-only fields and upper-case fields. The two entry points each pick a view built once.
 */
#include "lesson_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "archive/archive.h"
#include "archive/card_window.h"
#include "archive/control_text.h"
#include "output/export_window.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "search/list_page.h"
#include "text/text_rules.h"
#include "widgets/icons.h"
#include "widgets/window_setup.h"

namespace {

// One fixed client size for the dialog; both panels live in the same stack, so they share it.
const QSize kClientSize(980, 600);

// The fields are light blue with a sky-blue border, yellow while they have the focus.
const char* kFieldStyle =
    "QLineEdit { background: #F0F8FF; border: 1px solid #87CEEB; border-radius: 2px; padding: 2px 4px; }"
    "QLineEdit:focus { background: #FFFF00; }";

// The buttons beside date and times that put in today's date or the time now.
const std::map<QString, QString> kPickers = {
    {QStringLiteral("txtData"), QStringLiteral("impData")},
    {QStringLiteral("txtOraInizio"), QStringLiteral("impOraInizio")},
    {QStringLiteral("txtOraFine"), QStringLiteral("impOraFine")},
};

// Both the main Return key and the keypad Enter count as Enter.
bool isEnterKey(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

// Auto-default is off, so the button is not made the dialog's default and is not clicked by Enter.
QPushButton* pushButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setMinimumWidth(110);
    return button;
}

// A hidden label that only holds a value: the lesson file path or the position of the lesson being
// edited.
QLabel* hiddenLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->hide();
    return label;
}

// Short fields are as wide as what they hold; the others share the row.
int widthForCapacity(int capacity)
{
    // For example, capacity 8 gives 110 and capacity 12 gives 150; above 14 the result is 0,
    // meaning no fixed width, so the field stretches.
    if (capacity <= 5) return 70;
    if (capacity <= 10) return 110;
    if (capacity <= 14) return 150;
    return 0;
}

}  // namespace

// view_ and calendar_ are references, so the View must outlive the window; both entry points pass
// static views.
LessonWindow::LessonWindow(CardWindow* owner, const View& view)
    : QDialog(owner), view_(view), calendar_(*view.calendar), owner_(owner)
{
    setObjectName(calendar_.className);
    window_setup::makeFixedDialog(this, calendar_.caption, kClientSize);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    // The list panel comes first; the edit panel is added hidden below it and only one is shown at
    // a time.
    stack->addWidget(buildListPanel());
    panCosti_ = buildEditPanel();
    panCosti_->hide();
    stack->addWidget(panCosti_);
    lblFile_ = hiddenLabel(this, QStringLiteral("lblFile"));

    // The lessons of the card as it is on screen: its name texts and its position.
    lblTitolo_->setText(calendar_.headingFor(owner->text(calendar_.ownerFirst), owner->text(calendar_.ownerSecond)));
    page_->setPrintTitle(calendar_.printTitleFor(owner->text(calendar_.ownerFirst), owner->text(calendar_.ownerSecond)));
    // The lesson file is named from the owner's record position, so each card position has a file
    // of its own in the program folder.
    lblFile_->setText(environment::pathInProgramFolder(calendar_.fileName(owner->position())));
    // Must follow setting lblFile_, since listLessons reads the path from it.
    listLessons();
}

QWidget* LessonWindow::buildListPanel()
{
    // Built here because the constructor sets lblTitolo_ and the print title right after this
    // returns.
    page_ = new ListPage(this);
    lblTitolo_ = new QLabel(page_);
    lblTitolo_->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo_->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13pt; color: #1d3c6e;"));
    page_->addHeading(lblTitolo_);
    page_->setHintText(QStringLiteral(
        "Per modificare una voce in elenco, selezionarla con un clic e premere il pulsante Modifica lezione."));

    auto* totalRow = new QWidget(page_);
    auto* row = new QHBoxLayout(totalRow);
    row->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(QStringLiteral("TOTALE LEZIONI:"), totalRow);
    // Shows 0 until listLessons puts in the real count.
    lblTotale_ = new QLabel(QStringLiteral("0"), totalRow);
    lblTotale_->setObjectName(QStringLiteral("lblTotale"));
    for (QLabel* label : {caption, lblTotale_}) label->setStyleSheet(QStringLiteral("font-weight: bold; color: #1d3c6e;"));
    row->addWidget(caption);
    row->addWidget(lblTotale_, 1);
    page_->addFooter(totalRow);

    // Add and edit come before the page's own print and close buttons.
    auto* bar = static_cast<QHBoxLayout*>(page_->buttonBar()->layout());
    QPushButton* add = pushButton(page_->buttonBar(), QStringLiteral("btnAggiungi"), QStringLiteral("Aggiungi lezione"));
    QPushButton* edit = pushButton(page_->buttonBar(), QStringLiteral("btnModifica"), QStringLiteral("Modifica lezione"));
    bar->insertWidget(0, add);
    bar->insertWidget(1, edit);
    // The page's own print button is found by its object name and relabelled.
    page_->findChild<QPushButton*>(QStringLiteral("btnStampa"))->setText(QStringLiteral("Stampa riepilogo"));
    connect(add, &QPushButton::clicked, this, &LessonWindow::btnAggiungiClick);
    connect(edit, &QPushButton::clicked, this, &LessonWindow::btnModificaClick);
    // Closing from the list accepts the dialog, which runs done() and clears the lines.
    connect(page_, &ListPage::closeRequested, this, &QDialog::accept);
    return page_;
}

QWidget* LessonWindow::buildEditPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panCosti"));
    // The style sheet on the panel reaches every line edit created inside it.
    panel->setStyleSheet(QString::fromLatin1(kFieldStyle));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(24, 16, 24, 16);
    column->setSpacing(10);
    auto* heading = new QLabel(QStringLiteral("Immettere i dati nei campi sottostanti e premere Salva."), panel);
    heading->setStyleSheet(QStringLiteral("font-weight: bold; color: #1d3c6e;"));
    column->addWidget(heading);

    const RecordLayout& layout = *calendar_.layout;
    for (const QStringList& names : view_.rows) {
        auto* row = new QHBoxLayout;
        row->setSpacing(14);
        bool stretches = false;
        for (const QString& name : names) {
            // Each name in the view's rows must exist in the calendar's layout; its label and
            // capacity come from there.
            const FieldDef& def = layout.field(layout.indexOf(name));
            auto* cell = new QVBoxLayout;
            cell->setSpacing(2);
            cell->addWidget(new QLabel(QString::fromUtf8(def.label), panel));
            auto* line = new QHBoxLayout;
            line->setSpacing(4);
            auto* edit = new QLineEdit(panel);
            edit->setObjectName(name);
            // The field can hold no more characters than the record field's capacity.
            edit->setMaxLength(def.capacity);
            edit->setMinimumHeight(24);
            edit->installEventFilter(this);
            // Keyed by object name; text(), setText() and the event filter all find edits through
            // this map.
            fields_[name] = edit;
            line->addWidget(edit, 1);
            const int width = widthForCapacity(def.capacity);
            if (width > 0) edit->setFixedWidth(width);
            if (const auto picker = kPickers.find(name); picker != kPickers.end()) {
                auto* button = new QToolButton(panel);
                button->setObjectName(picker->second);
                // Only txtData is a date; the two time fields get the current time as hh:mm.
                const bool date = name == QLatin1String("txtData");
                button->setIcon(icons::themed(date ? QStringLiteral("x-office-calendar") : QStringLiteral("appointment-new"),
                                              QColor("#1565c0"), date ? QStringLiteral("D") : QStringLiteral("O")));
                button->setToolTip(date ? QStringLiteral("Inserisci la data corrente.")
                                        : QStringLiteral("Inserisci l'ora corrente."));
                button->setFixedSize(28, 28);
                // No focus, so Enter and Tab move only between the line edits.
                button->setFocusPolicy(Qt::NoFocus);
                line->addWidget(button);
                connect(button, &QToolButton::clicked, this, [this, name, date] {
                    setText(name, date ? environment::formatDate(environment::today())
                                       : environment::now().toString(QStringLiteral("hh:mm")));
                });
            }
            cell->addLayout(line);
            cell->addStretch();
            // Fixed-width cells get no stretch; the others share the spare width equally.
            row->addLayout(cell, width > 0 ? 0 : 1);
            stretches = stretches || width == 0;
        }
        // A row of short fields keeps them together on the left.
        if (!stretches) row->addStretch();
        column->addLayout(row);
    }
    column->addStretch();

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    // The export button exists only for a calendar that has an export member.
    if (calendar_.exportMember) {
        QPushButton* exportButton = pushButton(panel, QStringLiteral("btnEsporta"), QStringLiteral("Esporta archivio"));
        bottom->addWidget(exportButton);
        connect(exportButton, &QPushButton::clicked, this, &LessonWindow::btnEsportaClick);
    }
    QPushButton* save = pushButton(panel, QStringLiteral("btnSalva"), QStringLiteral("Salva"));
    QPushButton* close = pushButton(panel, QStringLiteral("cmdClose"), QStringLiteral("Chiudi"));
    bottom->addWidget(save);
    bottom->addWidget(close);
    column->addLayout(bottom);
    // Holds the record position of the lesson being edited; empty means a new lesson, which save
    // appends.
    lblPosizione_ = hiddenLabel(panel, QStringLiteral("lblPosizione"));
    connect(save, &QPushButton::clicked, this, &LessonWindow::btnSalvaClick);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    return panel;
}

void LessonWindow::listLessons()
{
    ListLines lines;
    try {
        // The archive is reopened on every listing, so the list reflects the file as it is now.
        Archive archive(lblFile_->text(), calendar_.layout->size());
        lessons::appendLessonLines(calendar_, archive, lines);
    } catch (const ArchiveError&) {
        // The list stays as far as it was built, without a message.
    }
    // Counted before the lines are moved into the page.
    const int count = lines.count();
    page_->setLines(std::move(lines));
    lblTotale_->setText(QString::number(count));
    page_->setPrintTrailer(lessons::printTrailer(count));
}

void LessonWindow::showEvent(QShowEvent* event)
{
    // The find box gets the focus only while the list panel is the one showing.
    page_->resetFind();
    if (!page_->isHidden()) page_->findBox()->setFocus();
    QDialog::showEvent(event);
}

void LessonWindow::done(int result)
{
    // Clears the list on every close, whether by accept or reject.
    page_->clearLines();
    QDialog::done(result);
}

// An unknown field name throws std::out_of_range from map::at.
QString LessonWindow::text(const QString& field) const { return fields_.at(field)->text(); }

void LessonWindow::setText(const QString& field, const QString& value)
{
    control_text::setTextOf(fields_.at(field), value);
}

void LessonWindow::showEditPanel()
{
    // Hides the list and shows the edit panel, with the focus on the date field.
    page_->hide();
    panCosti_->show();
    fields_.at(QStringLiteral("txtData"))->setFocus();
}

void LessonWindow::btnAggiungiClick()
{
    // Clearing the position as well makes the next save append rather than overwrite.
    for (const auto& [name, edit] : fields_) edit->clear();
    lblPosizione_->clear();
    showEditPanel();
}

void LessonWindow::btnModificaClick()
{
    // An empty list gets an information message; a list with no selection gets a warning instead.
    if (page_->lines().isEmpty()) {
        messages::information(this, QStringLiteral("Modifica non applicabile: la lista non contiene nessuna voce."));
        return;
    }
    const int row = page_->list()->selectedRow();
    if (row < 0) {
        messages::warning(this, QStringLiteral("Attenzione: selezionare una voce dall'elenco prima di premere il "
                                               "pulsante di modifica."));
        return;
    }
    // The chosen line's own lesson, by the position the line was built from.
    const int position = page_->lines().position(row);
    // A read failure closes the whole dialog with reject, not just the edit.
    try {
        Archive archive(lblFile_->text(), calendar_.layout->size());
        const Record lesson = archive.read(*calendar_.layout, position);
        for (int i = 0; i < calendar_.layout->fieldCount(); ++i)
            setText(QString::fromLatin1(calendar_.layout->field(i).name), lesson.text(i));
    } catch (const ArchiveError&) {
        reject();
        return;
    }
    // Stored so that btnSalvaClick overwrites this record instead of appending.
    lblPosizione_->setText(QString::number(position));
    showEditPanel();
}

void LessonWindow::btnSalvaClick()
{
    // Fields are checked in the calendar's order; the first empty one gets its message and the
    // focus, and nothing is written.
    for (const lessons::MandatoryField& m : calendar_.mandatory) {
        if (text::trimmed(text(m.field)).isEmpty()) {
            messages::warning(this, m.message);
            fields_.at(m.field)->setFocus();
            return;
        }
    }
    // Every field of the layout needs an edit in this view's rows, since text() looks each one up
    // by name.
    Record lesson(*calendar_.layout);
    for (int i = 0; i < calendar_.layout->fieldCount(); ++i)
        lesson.setText(i, text(QString::fromLatin1(calendar_.layout->field(i).name)));
    QString done;
    try {
        Archive archive(lblFile_->text(), calendar_.layout->size());
        // A blank or zero label reads as 0 and appends. For example, a new lesson appended at
        // position 5 sets the label to 5, and the next save then overwrites 5.
        if (const int p = text::trimmed(lblPosizione_->text()).toInt(); p > 0) {
            archive.overwrite(p, lesson);
            done = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
        } else {
            lblPosizione_->setText(QString::number(archive.append(lesson)));
            done = QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio.");
        }
    } catch (const ArchiveError&) {
        // On failure the edit panel stays open with its data and the position unchanged.
        messages::warning(this, kArchiveAccessMessage);
        return;
    }
    messages::information(this, done);
}

void LessonWindow::btnEsportaClick()
{
    if (calendar_.exportMember) openExport(this, *calendar_.exportMember, lblFile_->text());
}

bool LessonWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only the dialog's own line edits are handled; everything else goes to the base filter.
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || !fields_.count(edit->objectName())) return QDialog::eventFilter(watched, event);
    const QString name = edit->objectName();
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isEnterKey(key)) {
            const QStringList& ring = calendar_.enterRing;
            // The ring wraps round: with three fields, Enter on the third, (2 + 1) % 3 = 0, moves
            // to the first. Enter is consumed even in a field outside the ring.
            if (const qsizetype at = ring.indexOf(name); at >= 0) fields_.at(ring.at((at + 1) % ring.size()))->setFocus();
            return true;
        }
        // Digits only: editing and moving keys carry no printable text and pass.
        if (calendar_.digitFields.contains(name)) {
            // For example, typing "a" or "-" is swallowed, while Backspace and the arrow keys
            // carry no printable text and pass.
            for (const QChar c : key->text())
                if (c.isPrint() && !(c >= u'0' && c <= u'9')) return true;
        }
    }
    // Trimming here means a space typed at the end is removed as soon as the key is released.
    if (event->type() == QEvent::KeyRelease && calendar_.upperCaseFields.contains(name)) {
        const QString upper = text::upperAscii(text::trimmed(edit->text()));
        // Set only when the text differs, so a field that is already upper case keeps its cursor.
        if (upper != edit->text()) edit->setText(upper);
    }
    return QDialog::eventFilter(watched, event);
}

namespace {

// Driving lessons: date and times with duration, then vehicle and plate, then instructor and
// module.
LessonWindow::View drivingView()
{
    return {&lessons::driving(),
            {{QStringLiteral("txtData"), QStringLiteral("txtOraInizio"), QStringLiteral("txtOraFine"),
              QStringLiteral("txtDurata")},
             {QStringLiteral("txtVeicolo"), QStringLiteral("txtTarga")},
             {QStringLiteral("txtIstruttore"), QStringLiteral("txtModulo")}}};
}

// Course lessons: date and times, topic, absences, teacher and notes, one group per row.
LessonWindow::View courseView()
{
    return {&lessons::course(),
            {{QStringLiteral("txtData"), QStringLiteral("txtOraInizio"), QStringLiteral("txtOraFine")},
             {QStringLiteral("txtArgomento")},
             {QStringLiteral("txtAssenti"), QStringLiteral("txtTotAssenti")},
             {QStringLiteral("txtDocente")},
             {QStringLiteral("txtAnnotazioni")}}};
}

}  // namespace

void openDrivingLessons(CardWindow* owner)
{
    // Static, so the view is built on the first call and outlives every window that refers to it.
    static const LessonWindow::View view = drivingView();
    LessonWindow window(owner, view);
    window.exec();
}

void openCourseLessons(CardWindow* owner)
{
    static const LessonWindow::View view = courseView();
    LessonWindow window(owner, view);
    window.exec();
}
