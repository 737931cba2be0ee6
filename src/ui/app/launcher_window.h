#pragma once

#include <QMainWindow>

// The launcher: eight register tiles in two rows of four, and the help, information, product,
// web and exit pictures.
class TfrmAvvio : public QMainWindow {
    Q_OBJECT
public:
    TfrmAvvio();

signals:
    // The class name of the register window to show.
    void registerChosen(const QString& windowClass);
    void helpRequested();
    void infoRequested();
    void productRequested();
    void quitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

};
