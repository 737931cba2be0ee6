/*
 * Ties the student card to the shared card print window using the student sheet, and runs that
 * window modally until it closes.
 */
#include "student_print_window.h"

#include "output/student_card_print.h"

TfrmStampaAllievo::TfrmStampaAllievo(QWidget* card)
    : CardPrintWindow(card, QStringLiteral("TfrmStampaAllievo"), Output::Print, Placement::Owner,
                      student_card_print::kSheet)
{
}

void openStudentPrint(QWidget* card)
{
    TfrmStampaAllievo window(card);
    window.exec();
}
