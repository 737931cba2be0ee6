#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QLabel;
class CardWindow;

// " Riepilogo contratti in scadenza o scaduti": the staff cards whose contract is due or past due,
// one line each, with find in list, print, and a double click that opens the card.
class TfrmDaRinnovare : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDaRinnovare(CardWindow* card);

    QStringList lines() const;

    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();

    CardWindow* card_;
    QLineEdit* txtTrova_ = nullptr;
    QListWidget* lstRecords_ = nullptr;
    QString lastFind_;
};
