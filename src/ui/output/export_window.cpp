/*
 * Builds the register export dialog: a button bar, a read-only grid over ExportGridModel, and a
 * status line that shows the hint of whichever control the mouse enters. The public constructor
 * delegates to the OwnRows one, which lays out an empty grid; it then reads the member's archive
 * and shows its rows. Subclasses keep the empty grid and call setRows after each of their
 * searches. Esporta hands the rows on show to exportRows. That function confirms, writes the
 * spreadsheet under a progress dialog and offers to open the file.
 */
#include "export_window.h"

#include <algorithm>

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/help_windows.h"
#include "output/export_grid_model.h"
#include "output/spreadsheet.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "platform/shell.h"
#include "widgets/icons.h"
#include "widgets/window_setup.h"

namespace export_messages {
const QString kAskToExport = QStringLiteral(
    "L'esportazione dei dati in Excel pu\u00f2 richiedere diversi minuti a seconda del numero di schede presenti "
    "in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kDoneAskToOpen = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
const QString kFailed = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il file di Excel non sia gi\u00e0 aperto.");
const QString kStatus = QStringLiteral("Esportazione archivio in Microsoft Excel.");
const QString kProgress = QStringLiteral("Esportazione schede in corso. Attendere...");
}  // namespace export_messages

namespace {

// Names the dynamic property that holds a control's hint. mouseMoveEvent tests whether the
// property exists, not what text it holds.
const char* const kHintProperty = "hint";

// Makes one bar button, with its caption under a 40-pixel icon, and stores the hint for
// eventFilter to show. The caller still has to install the window's event filter on it.
QToolButton* imageButton(QWidget* parent, const QString& name, const QString& caption, const QIcon& icon,
                         const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setIcon(icon);
    button->setIconSize(QSize(40, 40));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumWidth(72);
    button->setProperty(kHintProperty, hint);
    return button;
}

}  // namespace

// Delegates first, so the grid and model exist before showRows runs. An empty archivePath means
// the member's own archive file in the program's folder.
ExportWindow::ExportWindow(const exporting::Member& member, QWidget* owner, const QString& archivePath)
    : ExportWindow(member, owner, OwnRows{})
{
    const QString path =
        archivePath.isEmpty() ? environment::pathInProgramFolder(member.archiveName) : archivePath;
    showRows(exporting::readRows(member, path));
}

ExportWindow::ExportWindow(const exporting::Member& member, QWidget* owner, OwnRows) : QDialog(owner), member_(member)
{
    setObjectName(member.windowClass);
    window_setup::makeFixedDialog(this, member.caption, QSize(980, 600));
    // Mouse tracking makes mouseMoveEvent fire with no button pressed, so the status line can
    // clear when the pointer moves onto the background.
    setMouseTracking(true);

    auto* bar = new QHBoxLayout;
    bar->setSpacing(6);
    const QList<QToolButton*> buttons = {
        imageButton(this, QStringLiteral("cmdEsporta"), QStringLiteral("Esporta"),
                    icons::themed(QStringLiteral(":/icons/tools/spreadsheet.svg"), QColor("#2e7d32"), QStringLiteral("X")),
                    QStringLiteral("Esporta l'archivio in formato Microsoft Excel.")),
        imageButton(this, QStringLiteral("cmdGuida"), QStringLiteral("Guida"),
                    icons::themed(QStringLiteral("help-browser"), QColor("#1565c0"), QStringLiteral("?")),
                    QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")),
        imageButton(this, QStringLiteral("cmdEsci"), QStringLiteral("Esci"),
                    icons::themed(QStringLiteral("application-exit"), QColor("#c62828"), QStringLiteral("X")),
                    QStringLiteral("Esci da questo ambiente di lavoro.")),
    };
    for (QToolButton* b : buttons) {
        b->installEventFilter(this);
        bar->addWidget(b);
    }
    // Index 2 lies between Guida and Esci, so the stretch pushes Esci to the right end of the bar.
    bar->insertStretch(2, 1);

    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("grdRecords"));
    grid_->setAlternatingRowColors(true);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(22);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid_->setStyleSheet(QStringLiteral("QTableView { alternate-background-color: #eef3fa; }"
                                        "QHeaderView::section { font-weight: bold; padding: 3px; }"));

    status_ = new QLabel(export_messages::kStatus, this);
    status_->setObjectName(QStringLiteral("panInfo"));
    status_->setFrameShape(QFrame::StyledPanel);
    status_->setFrameShadow(QFrame::Sunken);
    status_->setMinimumHeight(24);
    status_->setContentsMargins(6, 0, 6, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addLayout(bar);
    layout->addWidget(grid_, 1);
    layout->addWidget(status_);

    connect(buttons[0], &QToolButton::clicked, this, &ExportWindow::cmdEsportaClick);
    connect(buttons[1], &QToolButton::clicked, this, &ExportWindow::cmdGuidaClick);
    connect(buttons[2], &QToolButton::clicked, this, &ExportWindow::cmdEsciClick);

    // The headings are "N." followed by each column's gridHeading, so model column c+1 shows
    // member column c.
    QStringList headings{QStringLiteral("N.")};
    for (const exporting::Column& c : member_.columns) headings << c.gridHeading();
    // The model starts with an empty SheetRows of the member's column count. The public
    // constructor then replaces it with the archive's rows.
    model_ = new ExportGridModel(std::move(headings), SheetRows(int(member_.columns.size())), this);
    grid_->setModel(model_);
    showRows(SheetRows(int(member_.columns.size())));
}

const SheetRows& ExportWindow::rows() const { return model_->rows(); }

// Index 1 of the vertical layout comes right after the button bar, so the panel lands above the
// grid. A later call inserts its panel above an earlier one.
void ExportWindow::addAboveGrid(QWidget* panel) { qobject_cast<QVBoxLayout*>(layout())->insertWidget(1, panel); }

void ExportWindow::setRows(const QList<QStringList>& rows)
{
    // Rows found by the window's own search are numbered in the order they were found.
    showRows(SheetRows::fromLists(int(member_.columns.size()), rows));
}

void ExportWindow::setStatus(const QString& text) { status_->setText(text); }

void ExportWindow::watchHint(QWidget* control, const QString& hint)
{
    control->setProperty(kHintProperty, hint);
    control->installEventFilter(this);
}

void ExportWindow::showRows(SheetRows rows)
{
    model_->setRows(std::move(rows));
    // Row numbers get a fixed 44-pixel column. For a member column of width 200, the loop below
    // gives 200*3/5 = 120 pixels, or the heading's size hint if that is wider.
    grid_->setColumnWidth(0, 44);
    // Each column as wide as its share of the sheet's width, and never narrower than its heading.
    for (int c = 0; c < int(member_.columns.size()); ++c)
        grid_->setColumnWidth(c + 1, std::max(member_.columns[c].width * 3 / 5,
                                              grid_->horizontalHeader()->sectionSizeHint(c + 1)));
}

// Exports the rows the grid holds now. In a window with its own search, these are the results of
// the last search.
void ExportWindow::cmdEsportaClick() { exportRows(this, member_, rows()); }

void ExportWindow::cmdGuidaClick() { openHelp(this, member_.windowClass); }

void ExportWindow::cmdEsciClick() { accept(); }

bool ExportWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only Enter sets the hint. Moving back onto the background is handled by mouseMoveEvent,
    // which clears it.
    if (event->type() == QEvent::Enter) {
        const QVariant hint = watched->property(kHintProperty);
        if (hint.isValid()) status_->setText(hint.toString());
    }
    return QDialog::eventFilter(watched, event);
}

void ExportWindow::mouseMoveEvent(QMouseEvent* event)
{
    // The background: no control, no hint. A button passes the moves over it on to the window,
    // and keeps its hint.
    const QWidget* under = childAt(event->position().toPoint());
    if (!under || !under->property(kHintProperty).isValid()) status_->clear();
    QDialog::mouseMoveEvent(event);
}

void openExport(QWidget* owner, const exporting::Member& member, const QString& archivePath)
{
    // The window lives on the stack and runs modally, so it and its model are gone once exec
    // returns.
    ExportWindow window(member, owner, archivePath);
    window.exec();
}

bool exportRows(QWidget* owner, const exporting::Member& member, const SheetRows& rows)
{
    if (!messages::confirm(owner, export_messages::kAskToExport)) return false;
    const QString path = environment::pathInProgramFolder(member.fileName);
    // Shown only when the writing lasts long enough to be noticed; it cannot be cancelled, since a
    // half-written export is never left in place of the earlier file.
    QProgressDialog progress(export_messages::kProgress, QString(), 0, rows.size(), owner);
    progress.setWindowTitle(member.caption);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(1000);
    progress.setValue(0);  // starts the clock that decides whether it is shown
    // The callback's count of rows done becomes the bar's value, against the range 0 to
    // rows.size() set above.
    const bool written = spreadsheet::write(path, member.sheetName, exporting::headings(member), rows,
                                            [&](int done) { progress.setValue(done); });
    // Resetting hides the progress dialog before either message box appears.
    progress.reset();
    if (!written) {
        messages::plain(owner, export_messages::kFailed);
        return false;
    }
    // Opening the file is offered only after a successful write. The result is true whether or not
    // the user opens it.
    if (messages::confirm(owner, export_messages::kDoneAskToOpen)) shell::open(path);
    return true;
}
