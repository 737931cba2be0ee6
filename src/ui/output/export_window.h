#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include "output/export_member.h"

class ExportGridModel;
class QLabel;
class QTableView;

// The spreadsheet export of a register: the archive's rows in a grid (a view over the compact rows
// read once at opening), and the export button that writes them to the member's file in the
// program's folder. One window serves every member; its objectName is the member's window class
// ("TfrmExpAllievi", ...).
class ExportWindow : public QDialog {
    Q_OBJECT
public:
    // Reads the member's archive, or the archive at `archivePath` when one is given.
    ExportWindow(const exporting::Member& member, QWidget* owner, const QString& archivePath = QString());

    const SheetRows& rows() const;

    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    // A window whose rows come from a search of its own: it opens with an empty grid, under the
    // controls it adds above it, and replaces the rows at each search.
    struct OwnRows {};
    ExportWindow(const exporting::Member& member, QWidget* owner, OwnRows);
    void addAboveGrid(QWidget* panel);
    void setRows(const QList<QStringList>& rows);
    void setStatus(const QString& text);
    // Shows the hint in the status line while the mouse is over the control.
    void watchHint(QWidget* control, const QString& hint);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void showRows(SheetRows rows);

    const exporting::Member& member_;
    QTableView* grid_ = nullptr;
    ExportGridModel* model_ = nullptr;
    QLabel* status_ = nullptr;
};

// Opens the export window of a member as a modal dialog (a card's cmdEsporta).
void openExport(QWidget* owner, const exporting::Member& member, const QString& archivePath = QString());

// The export itself, for every window that carries it: asks to go on, writes the rows to the
// member's file, showing its progress while a large file is written, reports a failure or asks
// whether to open the file. Returns true when written.
bool exportRows(QWidget* owner, const exporting::Member& member, const SheetRows& rows);

namespace export_messages {
extern const QString kAskToExport;
extern const QString kDoneAskToOpen;
extern const QString kFailed;
extern const QString kStatus;
extern const QString kProgress;
}  // namespace export_messages
