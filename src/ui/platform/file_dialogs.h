#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The file-open dialog. Tests preset the names the next dialogs return.
namespace file_dialogs {

// The chosen file's full path, or "" when the user cancels. `filter` is written as the program's
// texts give it ("Tutti i file (*.*)"); see platformFilter.
QString openFile(QWidget* parent, const QString& title, const QString& filter);

// The filter as this platform's dialogs read it: "*.*" means every file, as it does on Windows,
// so it becomes "*" (here "*.*" would hide every file without a dot in its name).
QString platformFilter(const QString& filter);

// Test support: the next dialogs return these names in turn instead of showing ("" = cancel).
void presetAnswers(const QStringList& paths);
void clearPresets();

}  // namespace file_dialogs
