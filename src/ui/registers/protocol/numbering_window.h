#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

// " Impostazione inizio numerazione": the start number of the protocol and whether the year
// follows the number, read from and written to "Pliconia.ini" when the caller's tag is
// "protocollo". Unusable input becomes "1"; nothing is stored until "Applica e chiudi".
class TfrmNumerazione : public QDialog {
    Q_OBJECT
public:
    TfrmNumerazione(QWidget* owner, const QString& tag);

    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool forProtocol() const;
    QString settingsPath() const;

    QLabel* lblMemory_;
    QLineEdit* txtInizio_;
    QCheckBox* chkTipo_;
};
