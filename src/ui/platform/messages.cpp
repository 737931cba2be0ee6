#include "messages.h"

#include <QMessageBox>

namespace messages {
namespace {
bool g_recording = false;
std::vector<Shown> g_recorded;
QList<bool> g_answers;
}  // namespace

bool show(QWidget* parent, MessageKind kind, const QString& text)
{
    if (g_recording) {
        g_recorded.push_back({kind, text});
        if (kind == MessageKind::Confirmation && !g_answers.isEmpty()) return g_answers.takeFirst();
        return true;
    }
    const QString title = QStringLiteral(" Rotamia");
    switch (kind) {
    case MessageKind::Warning:
        QMessageBox::warning(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel);
        return true;
    case MessageKind::Error:
        QMessageBox::critical(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel);
        return true;
    case MessageKind::Information:
        QMessageBox::information(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel);
        return true;
    case MessageKind::Confirmation:
        return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No) != QMessageBox::No;
    case MessageKind::Plain:
        QMessageBox::information(parent, title, text, QMessageBox::Ok);
        return true;
    }
    return true;
}

void startRecording()
{
    g_recording = true;
    g_recorded.clear();
    g_answers.clear();
}

void stopRecording() { g_recording = false; }

std::vector<Shown> takeRecorded()
{
    std::vector<Shown> out;
    out.swap(g_recorded);
    return out;
}

void setNextAnswers(const QList<bool>& yesAnswers) { g_answers = yesAnswers; }

}  // namespace messages
