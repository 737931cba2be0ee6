#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include "output/export_member.h"

class QLabel;
class QTableWidget;

// The spreadsheet export of a register: the archive's rows in a grid, and the export button that
// writes them to the member's file in the program's folder. One window serves every member; its
// objectName is the member's window class ("TfrmExpAllievi", ...).
class ExportWindow : public QDialog {
    Q_OBJECT
public:
    // Reads the member's archive, or the archive at `archivePath` when one is given.
    ExportWindow(const exporting::Member& member, QWidget* owner, const QString& archivePath = QString());

    const QList<QStringList>& rows() const { return rows_; }

    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void fillGrid();

    const exporting::Member& member_;
    QList<QStringList> rows_;
    QList<int> numbers_;  // each row's "N.", its place in the order the records were read
    QTableWidget* grid_ = nullptr;
    QLabel* status_ = nullptr;
};

// Opens the export window of a member as a modal dialog (a card's cmdEsporta).
void openExport(QWidget* owner, const exporting::Member& member, const QString& archivePath = QString());

// The export itself, for every window that carries it: asks to go on, writes the rows to the
// member's file, reports a failure or asks whether to open the file. Returns true when written.
bool exportRows(QWidget* owner, const exporting::Member& member, const QList<QStringList>& rows);

namespace export_messages {
extern const QString kAskToExport;
extern const QString kDoneAskToOpen;
extern const QString kFailed;
extern const QString kStatus;
}  // namespace export_messages
