#include "messages.h"

#include <QMessageBox>

namespace messages {
namespace {
bool g_recording = false;
std::vector<Shown> g_recorded;
QList<bool> g_answers;
}  // namespace

QString displayed(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\n' && c != u'\r') {
            out += c;
            continue;
        }
        out += u'\n';
        // The other half of a pair belongs to the same break.
        if (i + 1 < text.size()) {
            const QChar next = text.at(i + 1);
            if ((next == u'\n' || next == u'\r') && next != c) ++i;
        }
    }
    return out;
}

bool show(QWidget* parent, MessageKind kind, const QString& text)
{
    if (g_recording) {
        g_recorded.push_back({kind, text});
        if (kind == MessageKind::Confirmation && !g_answers.isEmpty()) return g_answers.takeFirst();
        return true;
    }
    // Plain text always: a message may quote what a clerk typed or a file's name, and "<" must
    // never turn it into markup.
    QMessageBox box(parent);
    box.setWindowTitle(QStringLiteral(" Rotamia"));
    box.setTextFormat(Qt::PlainText);
    box.setText(displayed(text));
    switch (kind) {
    case MessageKind::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageKind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageKind::Information:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageKind::Confirmation:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        return box.exec() != QMessageBox::No;
    case MessageKind::Plain:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    box.exec();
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
