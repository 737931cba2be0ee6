#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The file-open dialog. Tests preset the names the next dialogs return.
namespace file_dialogs {

// The chosen file's full path, or "" when the user cancels.
QString openFile(QWidget* parent, const QString& title, const QString& filter);

// Test support: the next dialogs return these names in turn instead of showing ("" = cancel).
void presetAnswers(const QStringList& paths);
void clearPresets();

}  // namespace file_dialogs
