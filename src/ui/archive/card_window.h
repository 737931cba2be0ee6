#pragma once

#include <QString>
#include <map>
#include <vector>

#include "app/register_window.h"
#include "archive/card_description.h"

class QLabel;
class QToolButton;
class QAbstractButton;
class QBoxLayout;
class QHBoxLayout;

// The window of one register's cards: every field of one record, the toolbar to create, save,
// browse and duplicate cards, the status line with the hints of the buttons. All registers share
// this behaviour; each is described by its CardDescription, and its own buttons are added by a
// small subclass.
class CardWindow : public RegisterWindow {
    Q_OBJECT
public:
    explicit CardWindow(CardDescription description);

    const CardDescription& description() const { return description_; }
    const RecordLayout& layout() const { return *description_.layout; }

    // The 1-based position of the card on screen; 0 for a new card.
    int position() const;
    // Puts a stored record on screen, as navigation and the search windows do.
    void loadRecord(const Record& record, int position);
    // The record that Save would write.
    Record recordFromScreen() const;

    QString text(const QString& control) const;
    void setText(const QString& control, const QString& value);
    QWidget* control(const QString& name) const;
    QAbstractButton* button(const QString& name) const;

    // The common toolbar. A register whose new card differs from the card shown afresh extends New.
    virtual void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdDuplicaClick();
    void attachClick();

protected:
    // New card: every field empty, flags cleared, no position. Registers with defaults extend it.
    virtual void resetToNewCard();
    // The checks before a save, in order; shows the first failure and returns false.
    virtual bool validateBeforeSave();
    // Duplicate: what the new card does not keep of the stored one, beyond its position.
    virtual void clearForDuplicate() {}
    // The full path of the card's archive.
    virtual QString archivePath() const;

    // The common buttons that open other windows. Search and print are the register's own;
    // export writes the description's member from the card's archive, help shows the card's topic.
    virtual void cmdTrovaClick() {}
    virtual void cmdStampaClick() {}
    virtual void cmdEsportaClick();
    virtual void cmdGuidaClick();

    // Shows a warning and puts the focus into the field.
    void warnAt(const QString& field, const QString& message);
    // Whether a key's text must not enter the field (digit and amount fields).
    bool rejectsTypedText(const QString& field, const QString& typed) const;
    // Puts the normalised form of what the user is typing into the field, cursor kept.
    void rewriteTyped(const QString& field, const QString& normalised);
    // Moves the focus to the next field of the Enter ring.
    void focusNextInChain(const QString& from);

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildToolbar();
    QWidget* buildForm();
    QWidget* buildSection(const CardSection& section);
    QWidget* buildCell(const CardCell& cell);
    QWidget* createField(const FieldDef& field, QWidget* parent);
    QAbstractButton* createFormButton(const QString& name, QWidget* parent);
    QToolButton* addTool(QHBoxLayout* bar, const QString& name, const QString& caption, const QString& icon,
                         const QString& hint);
    void setPosition(int position);
    // The record as this card last read or wrote it, to tell whether another workstation changed it.
    void remember(int position, const Record& record);
    void loadPosition(class Archive& archive, int position);
    void watchForHint(QWidget* w, const QString& hint);
    void watchBackground(QWidget* w);
    QString hintFor(const QString& name, const QString& standard) const;

    CardDescription description_;
    QLabel* lblPosizione_ = nullptr;
    QLabel* panInfo_ = nullptr;
    std::map<QString, QWidget*> fields_;
    std::map<const QObject*, QString> hints_;
    QStringList chain_;
    int loadedPosition_ = 0;
    std::vector<char> loadedBytes_;
};
