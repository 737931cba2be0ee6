#pragma once

#include <QFrame>

// The yellow frame behind a field, 4 units larger on every side and fading to white at its
// border, visible only while the field has the keyboard focus. Named "eff" + the field's name.
class FocusFrame : public QFrame {
    Q_OBJECT
public:
    // Creates the frame for `field` (a sibling under the same parent) and keeps it in place.
    static FocusFrame* attach(QWidget* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    explicit FocusFrame(QWidget* field);
    void follow();

    QWidget* field_;
};
