#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// The program's view of the world outside it: its folder, today's date and the time.
// Tests point the folder at a temporary directory and fix the clock.
namespace environment {

// The folder of the running program, where every data file lives.
QString programFolder();
// The full path of a file in the program's folder.
QString pathInProgramFolder(const QString& fileName);

QDate today();
QTime now();

// Overrides for tests; an empty folder or invalid date/time restores the real one.
void setProgramFolder(const QString& folder);
void setToday(const QDate& date);
void setNow(const QTime& time);

// The program-wide formats: dates "dd/mm/yyyy", the decimal comma, the long time format.
QString formatDate(const QDate& date);
QString formatTime(const QTime& time);

}  // namespace environment
