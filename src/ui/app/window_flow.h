#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QWidget;
class TfrmPassword;
class TfrmAvvio;
class TfrmCambiaPassword;

// The program's persistent windows, created hidden in a fixed order and kept until the end,
// and the moves between them: login, launcher, one register at a time.
class WindowFlow : public QObject {
    Q_OBJECT
public:
    WindowFlow();
    ~WindowFlow() override;

    // Shows the login window.
    void start();

    // A persistent window by its class name ("TfrmAllievi"), or nullptr.
    QWidget* window(const QString& className) const;
    // The class names in the order the windows were created.
    QStringList creationOrder() const;

signals:
    // The user ended the program (launcher exit or frame, login Esci).
    void programEnded();

private:
    void showLauncher();
    void end();

    std::vector<std::unique_ptr<QWidget>> windows_;
    TfrmPassword* login_ = nullptr;
    TfrmAvvio* launcher_ = nullptr;
    TfrmCambiaPassword* changePassword_ = nullptr;
};
