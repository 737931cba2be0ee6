#pragma once

#include <QDialog>

#include "output/export_member.h"

class ExportGridModel;
class QLabel;
class QTableView;

// The spreadsheet export of a register: the archive's rows in a grid (a view over the compact rows
// read once at opening), and the export button that writes them to the member's file in the program's folder. One window serves every member; its
// objectName is the member's window class ("TfrmExpAllievi", ...).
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
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void fillGrid(SheetRows rows);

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
