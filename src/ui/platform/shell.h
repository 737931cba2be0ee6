#pragma once

#include <QString>
#include <QStringList>

// The desktop's "open" operation: a document, a folder, a web address or a "mailto:" address
// is handed to its default application. The program does not wait and does not check.
namespace shell {

// `target` is a local path or an address with a scheme (http:, https:, mailto:).
void open(const QString& target);

// Test support: while recording, targets are collected instead of opened.
void startRecording();
void stopRecording();
QStringList takeRecorded();

}  // namespace shell
