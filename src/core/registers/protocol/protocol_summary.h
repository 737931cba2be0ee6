#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The summary of the documents registered in a period of the open year's protocol.
namespace protocol {

// The checks of the period typed by the user, made in this order; the first that fails is the one
// reported.
struct PeriodCheck {
    enum Problem {
        None,
        StartMissing,    // a warning; the focus goes to the start
        EndMissing,      // a warning; the focus goes to the end
        StartInvalid,    // a plain message; the focus goes to the start
        EndInvalid,      // a plain message; the focus goes to the end
        EndBeforeStart,  // a plain message; the focus stays where it is
    };
    Problem problem = None;
    QString message;
    QDate start;  // the period, when it passes
    QDate end;
};

PeriodCheck checkPeriod(const QString& start, const QString& end);

// The rows of the summary (the summary member's columns) of the records of the archive at
// `archivePath` registered from `start` to `end`, both included, in archive order. A record whose
// registration date cannot be read is left out and the reading goes on. The archive is created
// empty when missing; a failure to reach it throws ArchiveError.
QList<QStringList> summaryRows(const QString& archivePath, const QDate& start, const QDate& end);

}  // namespace protocol
