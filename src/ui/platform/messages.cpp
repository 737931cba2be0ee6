/*
 * Sends every message box through show, which either displays a Qt box with the program's title
 * and normalised line breaks, or, while recording, stores the message and answers confirmations
 * from a preset queue. The recording flag, the record and the answers are shared across the file.
 * startRecording clears the answers, so setNextAnswers must come after it.
 */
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
            // Only two different characters merge. "\n\r\n\r" gives "\n\n", one empty line, while
            // "\n\n" stays two breaks.
            if ((next == u'\n' || next == u'\r') && next != c) ++i;
        }
    }
    return out;
}

bool show(QWidget* parent, MessageKind kind, const QString& text)
{
    if (g_recording) {
        g_recorded.push_back({kind, text});
        // Other kinds, and confirmations with no preset answer left, answer true.
        if (kind == MessageKind::Confirmation && !g_answers.isEmpty()) return g_answers.takeFirst();
        return true;
    }
    const QString title = QStringLiteral(" Rotamia");
    const QString shown = displayed(text);
    switch (kind) {
    case MessageKind::Warning:
        QMessageBox::warning(parent, title, shown, QMessageBox::Ok | QMessageBox::Cancel);
        return true;
    case MessageKind::Error:
        QMessageBox::critical(parent, title, shown, QMessageBox::Ok | QMessageBox::Cancel);
        return true;
    case MessageKind::Information:
        QMessageBox::information(parent, title, shown, QMessageBox::Ok | QMessageBox::Cancel);
        return true;
    case MessageKind::Confirmation:
        // Only a No answer gives false.
        return QMessageBox::question(parent, title, shown, QMessageBox::Yes | QMessageBox::No) != QMessageBox::No;
    case MessageKind::Plain:
        QMessageBox::information(parent, title, shown, QMessageBox::Ok);
        return true;
    }
    // Reached only for a value outside the listed kinds, which answers true like the rest.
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
    // The swap empties the record, so each message is returned once while recording goes on.
    out.swap(g_recorded);
    return out;
}

void setNextAnswers(const QList<bool>& yesAnswers) { g_answers = yesAnswers; }

}  // namespace messages
