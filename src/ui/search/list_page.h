#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "record_list_view.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The page shared by every list window (panContainer): the explanation lines, the find box
// txtTrova with btnTrova, the list lstRecords, the double-click hint, the count line lblTrovate
// and the buttons btnChiudi and btnStampa. A search window shows it after Cerca; a summary window
// (contracts to renew, available vehicles, urgent cases, ...) is a ListWindow holding one.
//
// What it does on its own:
// - Trova (and Enter in txtTrova, which moves the focus onto Trova): find in list, remembering the
//   last text (list_find.h); on an empty list the plain message "Ricerca non applicabile: ...".
// - Stampa: the list print "Riepilogo dati" with the print title, every line as shown, then the
//   trailer lines. The window stays open.
// - a double click on a line: the choose action runs with the position of the record that line
//   was built from, then the window closes; whatever the action throws closes it silently, and so
//   does a double click with no line selected. A list without a choose action ignores double
//   clicks.
// - Chiudi: closes the window.
// The window is closed by emitting closeRequested(); the owning dialog connects it.
class ListPage : public QWidget {
    Q_OBJECT
public:
    explicit ListPage(QWidget* parent = nullptr);

    // The title of the list print, and lines printed after the list's own (totals).
    void setPrintTitle(const QString& title) { printTitle_ = title; }
    void setPrintTrailer(const QStringList& trailer) { printTrailer_ = trailer; }
    // A sorted list keeps its lines in ascending order of their text (a to z counting as A to Z);
    // an unsorted one shows them in the order given, which is the file order.
    void setSorted(bool sorted) { sorted_ = sorted; }
    // What a double click does with the chosen record's position; without one, a double click
    // does nothing. The action may throw (an archive failure): the window still closes.
    void setChooseAction(std::function<void(int position)> action) { choose_ = std::move(action); }
    // The double-click hint is shown only for lists whose lines open a card.
    void setDoubleClickHintVisible(bool visible);
    // The line under the list in place of the double-click hint.
    void setHintText(const QString& text);
    // A window's own widgets on the page: a heading above the explanation lines, a row between the
    // line under the list and the buttons.
    void addHeading(QWidget* heading);
    void addFooter(QWidget* footer);

    void setLines(ListLines lines);
    const ListLines& lines() const { return list_->lines(); }
    // Empties the list (the window is closing).
    void clearLines();
    // Forgets the last find text and empties txtTrova (every time the window is shown).
    void resetFind();
    // The count line under the list (lblTrovate); empty by default.
    void setCountText(const QString& text);

    RecordListView* list() const { return list_; }
    QLineEdit* findBox() const { return txtTrova_; }
    // The buttons row, for windows that add buttons of their own left of Stampa and Chiudi.
    QWidget* buttonBar() const { return buttons_; }

    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();

signals:
    void closeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVBoxLayout* column_;
    RecordListView* list_;
    QLineEdit* txtTrova_;
    QPushButton* btnTrova_;
    QLabel* hint_;
    QLabel* lblTrovate_;
    QWidget* buttons_;
    QString printTitle_;
    QStringList printTrailer_;
    QString lastFind_;
    bool sorted_ = false;
    std::function<void(int)> choose_;
};
