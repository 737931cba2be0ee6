#pragma once

#include <QList>
#include <QString>
#include <vector>

class QWidget;

// Every message box of the program goes through here, so tests can see what was shown and
// answer the questions.
enum class MessageKind {
    Warning,       // OK and Cancel
    Error,         // OK and Cancel
    Information,   // OK and Cancel
    Confirmation,  // Yes and No
    Plain,         // OK
};

namespace messages {

// Shows the message modally. Returns false only when a confirmation is answered No.
bool show(QWidget* parent, MessageKind kind, const QString& text);

inline void warning(QWidget* parent, const QString& text) { show(parent, MessageKind::Warning, text); }
inline void error(QWidget* parent, const QString& text) { show(parent, MessageKind::Error, text); }
inline void information(QWidget* parent, const QString& text) { show(parent, MessageKind::Information, text); }
inline void plain(QWidget* parent, const QString& text) { show(parent, MessageKind::Plain, text); }
inline bool confirm(QWidget* parent, const QString& text) { return show(parent, MessageKind::Confirmation, text); }

// The text as a box shows it. The program's texts write a line break as a pair, line feed and
// carriage return in either order; each pair (and a lone one of the two) is one line break, so
// every message keeps one empty line between its paragraphs.
QString displayed(const QString& text);

// Test support: while recording, nothing is shown; each message is recorded and each
// confirmation takes the next preset answer (Yes when none is left).
struct Shown {
    MessageKind kind;
    QString text;
};
void startRecording();
void stopRecording();
std::vector<Shown> takeRecorded();
void setNextAnswers(const QList<bool>& yesAnswers);

}  // namespace messages
