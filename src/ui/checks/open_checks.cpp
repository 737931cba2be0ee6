/*
 * Opens each check window modally over its owner, with the caller's text trimmed into the input,
 * through one template that builds, fills and runs the window on the stack.
 */
#include "open_checks.h"

#include <QString>

#include "checks/check_report.h"
#include "checks/check_windows.h"
#include "text/text_rules.h"

namespace {

template <typename Window>
void openCheck(QWidget* owner, const QString& text)
{
    Window window(owner);
    window.setInputText(text::trimmed(text));
    window.exec();
}

}  // namespace

void openTaxCodeCheck(QWidget* owner, const QString& text)
{
    // The route is chosen on the untrimmed text; only the window's input receives the trimmed
    // form.
    if (checks::taxCodeButtonTarget(text) == checks::TaxCodeButtonTarget::VatNumberCheck)
        openVatCheck(owner, text);
    else
        openCheck<TfrmCodFisc>(owner, text);
}

void openVatCheck(QWidget* owner, const QString& text) { openCheck<TfrmPartitaIva>(owner, text); }
void openIbanCheck(QWidget* owner, const QString& text) { openCheck<TfrmIban>(owner, text); }
void openCardCheck(QWidget* owner, const QString& text) { openCheck<TfrmCarta>(owner, text); }
