#pragma once

#include <QMainWindow>

// A persistent, maximised window of a register. Leaving it, by its own exit button or by the
// window frame, hides it and hands control back to the launcher; it never ends the program.
class RegisterWindow : public QMainWindow {
    Q_OBJECT
public:
    RegisterWindow(const QString& className, const QString& title);

    // Hides the window and returns to the launcher.
    void leave();

signals:
    void left();

protected:
    void closeEvent(QCloseEvent* event) override;
};
