#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The user guide carried inside the program: every window with a help button has a topic, a title
// and a text. Several windows may share one topic. The same topics make up "Guida.pdf".
namespace help {

struct Topic {
    QString title;
    QString text;  // paragraphs separated by an empty line (CR LF CR LF), no line breaks inside one
};

inline const QString kParagraphBreak = QStringLiteral("\r\n\r\n");

// The topic shown by the help button of that window class, or nullptr for a window without one.
const Topic* topicFor(QStringView callerClass);

// Every window class with a help topic, in the order of the guide.
QStringList callers();

// The distinct topics that have a text, in the order of the guide: the content of "Guida.pdf".
QList<Topic> guideTopics();

// The paragraphs of a help text.
QStringList paragraphs(const QString& text);

}  // namespace help
