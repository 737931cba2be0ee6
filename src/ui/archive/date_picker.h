#pragma once

#include <QDialog>

class QCalendarWidget;
class QLabel;

// The date picker: a month calendar that writes the chosen date into the date field of the card
// that opened it. The caller's tag in lblMemory says which field: "datasca" the next revision of
// an equipment card, "datareg" the registration date of a protocol card.
class TfrmCalendario : public QDialog {
    Q_OBJECT
public:
    TfrmCalendario(QWidget* card, const QString& tag);

    void btnImportaDataClick();

private:
    QWidget* card_;
    QLabel* lblMemory_;
    QCalendarWidget* calAppuntamenti_;
};

// Opens a new picker modally for the card, with the caller's tag; it is discarded when it closes.
void openDatePicker(QWidget* card, const QString& tag);
