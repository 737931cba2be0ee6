#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "search/search_member.h"

class QLabel;
class QLineEdit;
class QPushButton;
class ListPage;

// The search window of a register (TfrmTrovaAllievi and its twins), shown for any member of the
// family (search_members.h). The filter page (panAvvio) takes up to ten partial texts; Cerca
// lists the matching cards on the result page (panContainer, the common list page). A double
// click on a line acts for the caller's tag in lblMemory: the register's own tag loads the card
// into the card window that opened the search, another card's tag copies a few fields into that
// card, an unknown tag only closes the window. Nothing is saved: the calling card is saved when
// the user presses its Save.
class SearchWindow : public QDialog {
    Q_OBJECT
public:
    // `owner` is the card that opens the window; it receives the chosen card or the copied fields.
    SearchWindow(QWidget* owner, const search::SearchMember& member, const QString& tag);

    const search::SearchMember& member() const { return member_; }
    ListPage* results() const { return results_; }
    // The filter field of the member's filter `index` (0-based, in Enter order).
    QLineEdit* filter(int index) const { return filters_.at(size_t(index)); }

    void btnCercaClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    QWidget* buildFilterPage();
    QString archivePath() const;
    // The double click: the tag's action on the record at `position`, read afresh.
    void act(int position);

    const search::SearchMember& member_;
    QWidget* owner_;
    QWidget* panAvvio_ = nullptr;
    ListPage* results_ = nullptr;
    std::vector<QLineEdit*> filters_;
    QLabel* lblAttendere_ = nullptr;
    QLabel* lblConta_ = nullptr;
    QLabel* lblMemory_ = nullptr;
};

// Opens the member's search window modally for the card `owner`, with the caller's tag: the
// register's own tag from its card's Trova button, another card's tag from a picker button.
// Returns when the window has closed.
void openSearch(QWidget* owner, const search::SearchMember& member, const QString& tag);
