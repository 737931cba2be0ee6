/*
 * Creates every persistent window once, hidden, keeps ownership of them in windows_, and wires
 * their signals into the moves between them: from login to the launcher or the change window, from
 * the launcher to a register or to the launcher's dialogs, and from a register back to the
 * launcher. Windows are found by objectName, so the class names the launcher emits must match the
 * names the windows give themselves.
 */
#include "window_flow.h"

#include <QApplication>
#include <QIcon>

#include "app/launcher_dialogs.h"
#include "app/launcher_window.h"
#include "app/login_windows.h"
#include "app/register_windows.h"
#include "app/register_window.h"

WindowFlow::WindowFlow()
{
    // Every window of the program, dialogs included, carries the application's icon.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/rotamia.svg")));
    // Stores ownership in windows_ and returns the same typed pointer, so login_, launcher_ and
    // changePassword_ stay valid as long as this object lives.
    auto keep = [this](auto* window) {
        windows_.emplace_back(window);
        return window;
    };
    login_ = keep(new TfrmPassword);
    launcher_ = keep(new TfrmAvvio);
    changePassword_ = keep(new TfrmCambiaPassword);
    for (const RegisterEntry& entry : registerWindowTable()) {
        QWidget* w = keep(entry.create());
        // qobject_cast gives null for windows not derived from RegisterWindow; those are kept but
        // get no left connection back to the launcher.
        if (auto* reg = qobject_cast<RegisterWindow*>(w)) connect(reg, &RegisterWindow::left, this, &WindowFlow::showLauncher);
    }

    connect(login_, &TfrmPassword::loggedIn, this, [this] {
        showLauncher();
        login_->hide();
    });
    connect(login_, &TfrmPassword::changePasswordRequested, this, [this] {
        changePassword_->show();
        login_->hide();
    });
    connect(login_, &TfrmPassword::quitRequested, this, &WindowFlow::end);
    connect(changePassword_, &TfrmCambiaPassword::closed, this, [this] {
        login_->show();
        login_->resetField();
    });
    connect(launcher_, &TfrmAvvio::registerChosen, this, [this](const QString& windowClass) {
        // An unknown class name finds no window, and then the launcher stays as it is.
        if (QWidget* w = window(windowClass)) {
            w->showMaximized();
            launcher_->hide();
        }
    });
    connect(launcher_, &TfrmAvvio::quitRequested, this, &WindowFlow::end);
    connect(launcher_, &TfrmAvvio::helpRequested, this, [this] { openLauncherHelp(launcher_); });
    connect(launcher_, &TfrmAvvio::infoRequested, this, [this] { openInformation(launcher_); });
    connect(launcher_, &TfrmAvvio::productRequested, this, [this] { openProductWindow(launcher_); });
}

WindowFlow::~WindowFlow() = default;

void WindowFlow::start() { login_->show(); }

QWidget* WindowFlow::window(const QString& className) const
{
    // Linear search in creation order; the first window with that name wins.
    for (const auto& w : windows_)
        if (w->objectName() == className) return w.get();
    return nullptr;
}

QStringList WindowFlow::creationOrder() const
{
    QStringList names;
    for (const auto& w : windows_) names << w->objectName();
    return names;
}

void WindowFlow::showLauncher() { launcher_->showMaximized(); }

// Hides every window, including any open register or the change window, then emits programEnded
// before asking the event loop to quit.
void WindowFlow::end()
{
    for (const auto& w : windows_) w->hide();
    emit programEnded();
    QCoreApplication::quit();
}
