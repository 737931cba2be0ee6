#pragma once

#include <QDialog>
#include <QStringList>
#include <map>
#include <vector>

#include "registers/courses/lesson_calendars.h"

class CardWindow;
class ListPage;
class QLabel;
class QLineEdit;

// A lesson calendar: the lessons of the card that opened it, kept in the card's own lesson file.
// The list panel (panContainer) lists the lessons with find, count and print; the edit panel
// (panCosti) adds a lesson or edits the one chosen in the list, and saves it into the file. Both
// calendars (a student's driving lessons, a course's theory lessons) are this window, fed with
// their description; only the course's has the export of its lessons.
class LessonWindow : public QDialog {
    Q_OBJECT
public:
    // How a calendar's window is made: its data and the rows of its edit panel.
    struct View {
        const lessons::Calendar* calendar;
        std::vector<QStringList> rows;  // the fields of each row of the edit panel
    };

    LessonWindow(CardWindow* owner, const View& view);

    ListPage* page() const { return page_; }

    void btnAggiungiClick();
    void btnModificaClick();
    void btnSalvaClick();
    void btnEsportaClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    QWidget* buildListPanel();
    QWidget* buildEditPanel();
    // Reads the lesson file into the list; a failure ends the list where it stands.
    void listLessons();
    void showEditPanel();
    QString text(const QString& field) const;
    void setText(const QString& field, const QString& value);

    const View& view_;
    const lessons::Calendar& calendar_;
    CardWindow* owner_;
    ListPage* page_ = nullptr;
    QWidget* panCosti_ = nullptr;
    QLabel* lblTitolo_ = nullptr;
    QLabel* lblTotale_ = nullptr;
    QLabel* lblFile_ = nullptr;
    QLabel* lblPosizione_ = nullptr;
    std::map<QString, QLineEdit*> fields_;
};

// TfrmLezioniGuida: the driving lessons of the student card `owner`, opened modally.
void openDrivingLessons(CardWindow* owner);
// TfrmRegLezioni: the lessons of the course card `owner`, opened modally.
void openCourseLessons(CardWindow* owner);
