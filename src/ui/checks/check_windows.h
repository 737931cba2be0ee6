#pragma once

#include <QDialog>

#include "checks/check_report.h"

class QLineEdit;
class QPushButton;

// The four check windows share one shape: a line of explanation, one input field in a large
// font, "Controlla" and "Chiudi". "Controlla" shows the verdict of a core check and closes the
// window, or keeps it open when the input cannot be judged yet. Nothing is written back to
// the window that opened it.
class CheckWindow : public QDialog {
    Q_OBJECT
public:
    // Puts a caller's text into the input field. A text longer than the field's input limit is
    // kept whole, so that it is judged as it is and not cut to the limit; the limit returns as
    // the user shortens it.
    void setInputText(const QString& text);

protected:
    struct Design {
        const char* className;
        QString title;
        QString prompt;
        const char* fieldName;
        int inputLimit;
        bool digitsOnly;             // typed characters other than 0 to 9 are discarded
        bool normaliseOnKeyRelease;  // trimmed and upper-cased after every key
    };
    CheckWindow(QWidget* parent, const Design& design);

    virtual checks::Report judge(const QString& input) const = 0;

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void btnControllaClick();
    void normalise();

    Design design_;
    QLineEdit* input_;
    QPushButton* btnControlla_;
};

// The tax code of a person: 16 characters ending in a check letter.
class TfrmCodFisc : public CheckWindow {
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget* parent = nullptr);

protected:
    checks::Report judge(const QString& input) const override;
};

// The VAT number: 11 digits ending in a check digit, with the issuing office.
class TfrmPartitaIva : public CheckWindow {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget* parent = nullptr);

protected:
    checks::Report judge(const QString& input) const override;
};

// The IBAN of an Italian bank account: 27 characters, remainder 97.
class TfrmIban : public CheckWindow {
    Q_OBJECT
public:
    explicit TfrmIban(QWidget* parent = nullptr);

protected:
    checks::Report judge(const QString& input) const override;
};

// A payment card number: the Luhn test and the card type.
class TfrmCarta : public CheckWindow {
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget* parent = nullptr);

protected:
    checks::Report judge(const QString& input) const override;
};
