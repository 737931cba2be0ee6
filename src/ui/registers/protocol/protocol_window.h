#pragma once

#include "archive/card_window.h"

class QLabel;

// The mail protocol ("Protocollo Posta"): one card per document registered in the year's archive,
// whose path the year window puts into the hidden label lblFile. New proposes the next protocol
// number and today's date; the office and operator are remembered in "Pliconia.ini" from one
// opening to the next.
class TfrmProtocollo : public CardWindow {
    Q_OBJECT
public:
    TfrmProtocollo();

    void cmdNuovoClick() override;
    void cmdRiepilogoClick();
    void cmdNumerazioneClick();
    void btnSfogliaClick();
    void btnApriClick();
    void imgCancella01Click();

protected:
    void resetToNewCard() override;
    QString archivePath() const override;
    void cmdTrovaClick() override;
    void cmdStampaClick() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void storeOfficeAndOperator();
    QString settingsPath() const;

    QLabel* lblFile_;
    QLabel* lblInizio_;
    QLabel* lblSolare_;
};
