#pragma once

#include "archive/card_window.h"

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class SoundPlayer;

// The activity schedule ("Scadenzario attività"): one window with two panels. The start panel
// (panAvvio) chooses the year whose archive ("2018.sca") the card opens, shows whether deadlines
// are imminent today, with a sound, and opens the deadlines of a day or a month chosen in the
// calendar. The card panel (panContainer) is the card of one deadline or appointment of that year,
// with its lists of payments and appointments. Every showing starts on the start panel.
class TfrmScadenzario : public CardWindow {
    Q_OBJECT
public:
    TfrmScadenzario();

    void btnApriClick();
    void btnOKClick();
    void btnGiornoClick();
    void btnMeseClick();
    void cmdDaConfermareClick();
    void cmdDaEffettuareClick();
    void cmdEffettuateClick();

protected:
    void resetToNewCard() override;
    bool validateBeforeSave() override;
    void clearForDuplicate() override;
    // The archive of the year opened with Apri, whose path lblFile holds.
    QString archivePath() const override;
    void cmdTrovaClick() override;
    void cmdStampaClick() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildStartPanel();
    // The reminder: whether this year's archive holds a deadline imminent today.
    void checkReminder();
    // Back to the start panel, as the window is left: the plain caption, the sound stopped.
    void returnToStart();
    void setListField(const QString& name, const QString& value);

    QWidget* panAvvio_ = nullptr;
    QWidget* panContainer_ = nullptr;
    QLineEdit* txtAnno_ = nullptr;
    QPushButton* btnApri_ = nullptr;
    QPushButton* btnOK_ = nullptr;
    QCalendarWidget* calAppuntamenti_ = nullptr;
    QLabel* imgPresenti_ = nullptr;
    QLabel* imgAssenti_ = nullptr;
    QLabel* lblFile_ = nullptr;
    SoundPlayer* sound_ = nullptr;
    QString year_;  // the year of the archive open on the card
};
