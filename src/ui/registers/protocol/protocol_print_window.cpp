/*
 * Sets up the card print window for the protocol card: printing on protocol_card_print::kSheet,
 * placed over its owner, with an explanation of what the print does.
 */
#include "protocol_print_window.h"

#include "registers/protocol/protocol_card_print.h"

TfrmStampaProtocollo::TfrmStampaProtocollo(QWidget* card)
    : CardPrintWindow(card, QStringLiteral("TfrmStampaProtocollo"), Output::Print, Placement::Owner,
                      protocol_card_print::kSheet)
{
    setExplanation(QStringLiteral("Questa operazione provveder\u00e0 a\n"
                                  "stampare la scheda corrente su carta\n"
                                  "con i dati immessi nei campi di testo."));
}
