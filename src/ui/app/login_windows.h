#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

// The login window: the first window the user sees and the application's main window.
class TfrmPassword : public QWidget {
    Q_OBJECT
public:
    TfrmPassword();

    // Empties the field and puts the focus into it (coming back from the change window).
    void resetField();

signals:
    void loggedIn();
    void changePasswordRequested();
    void quitRequested();

protected:
    // Closing the window through its frame is its Esci: the program ends.
    void closeEvent(QCloseEvent* event) override;

private:
    void cmdOKClick();
    void updateOk();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QLineEdit* txtPassword_;
    QPushButton* cmdOK_;
};

// The change-password window.
class TfrmCambiaPassword : public QWidget {
    Q_OBJECT
public:
    TfrmCambiaPassword();

signals:
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    // Closing the window through its frame is its Chiudi: back to the login window.
    void closeEvent(QCloseEvent* event) override;

private:
    void cmdOKClick();
    void updateOk();
    void finish();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QLineEdit* txtPasswordOld_;
    QLineEdit* txtPasswordNew_;
    QLineEdit* txtConferma_;
    QPushButton* cmdOK_;
};
