#pragma once

#include "output/export_window.h"

class QLineEdit;

// " Riepilogo protocollo per intervallo di tempo": the documents of the open year registered
// between two dates, both included, in the grid of the export windows, and their export to
// "Protocollo.xls".
class TfrmRiepProtocollo : public ExportWindow {
    Q_OBJECT
public:
    // `archivePath` is the year's archive the protocol card works on.
    TfrmRiepProtocollo(QWidget* card, const QString& archivePath);

    void cmdTrovaClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString archivePath_;
    QLineEdit* txtDataInizio_;
    QLineEdit* txtDataFine_;
};
