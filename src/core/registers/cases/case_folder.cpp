#include "case_folder.h"

#include <QDir>
#include <QFileInfo>

#include "platform/environment.h"

namespace cases {

QString folderName(int position) { return QStringLiteral("Pratica_") + QString::number(position); }

QString ensureFolder(int position)
{
    const QString path = environment::pathInProgramFolder(folderName(position));
    // mkpath succeeds on an existing folder and fails when a file holds the name.
    if (!QDir().mkpath(path) || !QFileInfo(path).isDir()) return QString();
    return path;
}

}  // namespace cases
