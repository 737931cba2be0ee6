#pragma once

#include <QDialog>

class QLabel;

// " Gestione cartella abbinata alla scheda corrente": the folder of a saved case, "Pratica_" and
// its position beside the program, created on first use and opened in the file manager.
class TfrmCartella : public QDialog {
    Q_OBJECT
public:
    TfrmCartella(QWidget* card, int position);

    // Opens the window modally for the case at `position`; returns when it is closed.
    static void open(QWidget* card, int position);

    void btnApriCartellaClick();

    // Shown when the folder cannot be created; the window stays open and nothing is opened.
    static const QString kCreateFailedMessage;

private:
    QLabel* lblMemory_;
};
