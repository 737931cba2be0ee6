/*
 * Defines the two staff card output windows, which differ only in their class name and in whether
 * the staff sheet goes to the printer or to the preview.
 */
#include "staff_print_windows.h"

#include "registers/staff/staff_card_print.h"

TfrmStampaIstruttore::TfrmStampaIstruttore(QWidget* card)
    : CardPrintWindow(card, QStringLiteral("TfrmStampaIstruttore"), Output::Print, Placement::Screen,
                      staff_card_print::kSheet)
{
}

TfrmAnteprimaIstruttore::TfrmAnteprimaIstruttore(QWidget* card)
    : CardPrintWindow(card, QStringLiteral("TfrmAnteprimaIstruttore"), Output::Preview, Placement::Screen,
                      staff_card_print::kSheet)
{
}
