#include "shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace shell {
namespace {
bool g_recording = false;
QStringList g_recorded;

bool hasScheme(const QString& target)
{
    return target.startsWith(QStringLiteral("mailto:")) || target.startsWith(QStringLiteral("http:")) ||
           target.startsWith(QStringLiteral("https:"));
}
}  // namespace

void open(const QString& target)
{
    if (g_recording) {
        g_recorded << target;
        return;
    }
    // A mail address keeps its subject and body as typed: no shell, no quoting, just the URL.
    const QUrl url = hasScheme(target) ? QUrl(target, QUrl::TolerantMode) : QUrl::fromLocalFile(target);
    QDesktopServices::openUrl(url);
}

void startRecording()
{
    g_recording = true;
    g_recorded.clear();
}

void stopRecording() { g_recording = false; }

QStringList takeRecorded()
{
    QStringList out;
    out.swap(g_recorded);
    return out;
}

}  // namespace shell
