#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

class CardWindow;
class ListPage;

// A summary window: a modal, fixed-size window (862 x 560 unless stated) centred on the screen,
// holding the common list page. A summary builds its lines (ListLines, each with its record's
// position), then:
//
//   ListWindow window(card, "TfrmDisponibili", " Riepilogo veicoli disponibili");
//   window.page()->setSorted(true);
//   window.page()->setPrintTitle("Riepilogo veicoli disponibili");
//   window.page()->setLines(std::move(lines));
//   window.page()->setChooseAction([card](int p) { loadCardAt(card, card->archiveFile(), p); });
//   window.exec();
//
// On every showing the find text and the remembered find text are emptied and the focus goes to
// the find box; closing the window empties the list.
class ListWindow : public QDialog {
    Q_OBJECT
public:
    ListWindow(QWidget* owner, const QString& className, const QString& caption, QSize clientSize = QSize(862, 560));

    ListPage* page() const { return page_; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    ListPage* page_;
};

// Reads the record at `position` of the card's archive at `archivePath` afresh and loads it into
// the card with its position, as navigation does. Throws ArchiveError when it cannot be read.
void loadCardAt(CardWindow* card, const QString& archivePath, int position);
