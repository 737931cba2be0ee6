/*
 * Holds the program's folder and clock as overridable globals. Each getter returns the override
 * when one is set, and otherwise the application's folder, the current date or the current time.
 * Every value is read at call time, so a setter changes all later calls.
 */
#include "environment.h"

#include <QCoreApplication>
#include <QDir>

namespace environment {
namespace {
// Empty and invalid by default, so the real folder and clock apply until a setter gives a value.
QString g_folder;
QDate g_today;
QTime g_now;
}  // namespace

QString programFolder()
{
    if (!g_folder.isEmpty()) return g_folder;
    return QCoreApplication::applicationDirPath();
}

QString pathInProgramFolder(const QString& fileName)
{
    return QDir(programFolder()).filePath(fileName);
}

QDate today() { return g_today.isValid() ? g_today : QDate::currentDate(); }
QTime now() { return g_now.isValid() ? g_now : QTime::currentTime(); }

void setProgramFolder(const QString& folder) { g_folder = folder; }
void setToday(const QDate& date) { g_today = date; }
void setNow(const QTime& time) { g_now = time; }

QString formatDate(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }
QString formatTime(const QTime& time) { return time.toString(QStringLiteral("HH:mm:ss")); }

}  // namespace environment
