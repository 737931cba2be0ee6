#pragma once

#include "app/register_window.h"

class QLabel;
class QLineEdit;

// The choice of the protocol's year (" Rotamia - Protocollo Posta"), opened from the launcher.
// "Apri" points the protocol card at the archive of the year typed and the window closes; the
// hidden lblMemory says where closing leads: "avvio" back to the launcher, "protocollo" on to the
// protocol card.
class TfrmMenuProtocollo : public RegisterWindow {
    Q_OBJECT
public:
    TfrmMenuProtocollo();

    void btnApriPreventiviClick();
    void imgGuidaClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* txtAnnoPreventivi_;
    QLabel* lblMemory_;
};
