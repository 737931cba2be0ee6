#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The print of a list window: the list template "Riepilogo dati" with the window's title and its
// lines as shown (already in fixed-width columns), then any trailer lines; printed through the
// print dialog. Tests see the filled template through report_output's capture.
void printList(QWidget* owner, const QString& title, const QStringList& lines, const QStringList& trailer = {});
