#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

// The attachments of a card: up to three files, each a full path and a description. The window
// edits copies of the card's six hidden labels and writes them back only on "Applica e chiudi";
// nothing reaches the archive until the card is saved.
class TfrmAllegaCartella : public QDialog {
    Q_OBJECT
public:
    // The card's labels, in the order path 1..3, description 1..3.
    static const QStringList kCardLabels;

    TfrmAllegaCartella(QWidget* card, const QString& tag);

    // Opens the window modally for the card.
    static void open(QWidget* card, const QString& tag);

private:
    void browse(int slot);
    void applyAndClose();

    QWidget* card_;
    QLabel* lblMemory_;
    QLineEdit* paths_[3];
    QLineEdit* descriptions_[3];
};
