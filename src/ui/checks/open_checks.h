#pragma once

class QString;
class QWidget;

// The check windows as the cards open them: each is created for one use with the card's text
// (trimmed) in its input field, shown modally over `owner` and destroyed when it closes. The
// card's own field is never changed.

// A card's tax code button: a text of digits only is a firm's tax code, that is its VAT number,
// and goes to the VAT number check; anything else, the empty text included, to the tax code check.
void openTaxCodeCheck(QWidget* owner, const QString& text);

void openVatCheck(QWidget* owner, const QString& text);
void openIbanCheck(QWidget* owner, const QString& text);
void openCardCheck(QWidget* owner, const QString& text);
