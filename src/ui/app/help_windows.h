#pragma once

#include <QDialog>
#include <QLabel>

// A text link: dark blue, orange while the mouse button is held down on it, dark blue again after
// the click. Also used, without colours, for the pictures that sit beside links.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    static const QColor kNormal;   // #00008B
    static const QColor kPressed;  // #FFA500

    explicit LinkLabel(QWidget* parent, const QString& text = QString());

    QColor colour() const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setColour(const QColor& colour);
};

// The help window: one topic's title and text, and the link to the printed guide "Guida.pdf".
class TfrmGuida : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget* owner);

    void setTopic(const QString& title, const QString& text);
    void lnkWebClick();
};

// The information window: the product, the vendor's contact address and a link that composes a
// mail to it.
class TfrmInfo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* owner);

    // "mailto:" + the vendor's address + the subject and the opening line of the body.
    static QString mailTarget();
    void lnkWebClick();
};

// The product window: a large picture and the link to the vendor's web site.
class TfrmSplash : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* owner);

    void lnkWebClick();
};

// Opens the help window on the topic of the calling window class (every help button), modally.
void openHelp(QWidget* owner, const QString& callerClass);
