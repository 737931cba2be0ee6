/*
 * Sets up the course card's print window to print the course sheet, placed by the card that owns
 * it.
 */
#include "course_print_window.h"

#include "registers/courses/course_card_print.h"

TfrmStampaCorso::TfrmStampaCorso(QWidget* card)
    : CardPrintWindow(card, QStringLiteral("TfrmStampaCorso"), Output::Print, Placement::Owner,
                      course_card_print::kSheet)
{
}
