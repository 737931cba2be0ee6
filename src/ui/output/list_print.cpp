/*
 * Copies the list template, fills it with the title, the lines and the trailer, and sends it to
 * report_output::print.
 */
#include "list_print.h"

#include "output/report_templates.h"
#include "report_output.h"

void printList(QWidget* owner, const QString& title, const QStringList& lines, const QStringList& trailer)
{
    report::ReportTemplate list = report::listTemplate();
    report::fillList(list, title, lines, trailer);
    report_output::print(owner, list);
}
