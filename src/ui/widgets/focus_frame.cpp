/*
 * Draws a frame behind a field while the field has the focus. The frame is a sibling that watches
 * the field's events: it follows the field's geometry on move and resize, and hides on focus loss
 * or hide. The field's parent owns it, not the field.
 */
#include "focus_frame.h"

#include <QEvent>
#include <QPainter>

FocusFrame* FocusFrame::attach(QWidget* field) { return new FocusFrame(field); }

FocusFrame::FocusFrame(QWidget* field) : QFrame(field->parentWidget()), field_(field)
{
    // mid(3) drops the field's first three characters, so txtFiltro01 gives effFiltro01.
    setObjectName(QStringLiteral("eff") + field->objectName().mid(3));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    field->installEventFilter(this);
}

void FocusFrame::follow()
{
    setGeometry(field_->geometry().adjusted(-4, -4, 4, 4));
    // stackUnder keeps the frame beneath the field, so only its 4-unit rim shows.
    stackUnder(field_);
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == field_) {
        switch (event->type()) {
        case QEvent::FocusIn:
            follow();
            show();
            break;
        case QEvent::FocusOut:
        case QEvent::Hide:
            hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (isVisible()) follow();
            break;
        default:
            break;
        }
    }
    // Returning false passes every event on to the field and any other filters.
    return false;
}

void FocusFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF r = rect();
    // Yellow at the field, fading to white at the outer edge.
    for (int i = 0; i < 4; ++i) {
        const int shade = 255 - (255 * (4 - i)) / 4;
        p.setPen(QColor(255, 255, shade));
        p.drawRect(r.adjusted(i, i, -i - 1, -i - 1));
    }
}
