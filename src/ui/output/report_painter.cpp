/*
 * Draws prepared report pages onto any paged device: a printer, the preview or a PDF writer.
 * setUpDevice fixes an A4 page in the report's orientation with zero margins. paint walks the
 * pages and hands every object to PagePainter, and render does both steps inside a QPainter of its
 * own. PagePainter turns report units (96 per inch, offset by the page margin) into device pixels,
 * and draws text boxes, lines and pictures.
 */
#include "report_painter.h"

#include <QColor>
#include <QFont>
#include <QImageReader>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include "pictures.h"

namespace report_painter {
namespace {

using namespace report;

// Room left between a text box's edge and its text, in units.
constexpr double kTextGap = 2;
// Pictures are drawn at this resolution, enough for print and small in a PDF file.
constexpr double kPictureDpi = 300;

class PagePainter {
public:
    // For a device of 1200 logical dpi, scale_ is 1200/96 = 12.5 device pixels per unit.
    PagePainter(QPainter& painter, QPagedPaintDevice& device, const ReportPage& page)
        : p_(painter), scale_(device.logicalDpiX() / 96.0), margin_(mm(page.marginMm))
    {
    }

    void paint(const ReportObject& o)
    {
        switch (o.kind) {
        case ObjectKind::Text:
            paintText(o);
            break;
        case ObjectKind::Line:
            paintLine(o);
            break;
        case ObjectKind::Picture:
            paintPicture(o);
            break;
        }
    }

private:
    QRectF toDevice(double left, double top, double width, double height) const
    {
        // The margin is added in units before scaling. With margin_ 30, an object at (10, 20)
        // lands at (40, 50) units, which is (500, 625) pixels at scale 12.5.
        return QRectF((left + margin_) * scale_, (top + margin_) * scale_, width * scale_, height * scale_);
    }

    QPen thinPen() const
    {
        QPen pen(Qt::black);
        pen.setWidthF(scale_);  // one unit, about a quarter of a millimetre
        return pen;
    }

    void paintText(const ReportObject& o)
    {
        const QRectF box = toDevice(o.left, o.top, o.width, o.height);
        if (!o.style.fill.isEmpty()) p_.fillRect(box, QColor(o.style.fill));
        if (o.style.frame) {
            p_.setPen(thinPen());
            p_.setBrush(Qt::NoBrush);
            p_.drawRect(box);
        }
        if (o.lines.isEmpty()) return;

        QFont font(o.style.family);
        font.setPointSizeF(o.style.pointSize);
        font.setBold(o.style.bold);
        p_.setFont(font);
        p_.setPen(QColor(o.style.colour));
        // save and restore keep the clip to this box, so the next object is not clipped by it.
        p_.save();
        p_.setClipRect(box);  // no wrapping: what does not fit is cut at the box's edges
        // The gap narrows the text only horizontally: at scale 12.5 it is 25 pixels on each side.
        const QRectF inner = box.adjusted(kTextGap * scale_, 0, -kTextGap * scale_, 0);
        // With a line pitch, each line gets its own strip and is centred vertically in it.
        // Otherwise the lines are joined by spaces into one string, placed by the style's vertical
        // alignment.
        if (o.linePitch > 0) {
            const double pitch = o.linePitch * scale_;
            for (int i = 0; i < o.lineCount(); ++i) {
                const QRectF lineBox(inner.left(), inner.top() + i * pitch, inner.width(), pitch);
                // Stops at the first strip that starts at or below the box's bottom. A strip that
                // starts inside the box but overhangs it is drawn and then clipped.
                if (lineBox.top() >= box.bottom()) break;
                drawLine(lineBox, o.lines.at(i), o.style.hAlign, VAlign::Center);
            }
        } else {
            drawLine(inner, o.lines.join(QLatin1Char(' ')), o.style.hAlign, o.style.vAlign);
        }
        p_.restore();
    }

    void drawLine(const QRectF& box, const QString& text, HAlign h, VAlign v)
    {
        int flags = Qt::TextSingleLine | Qt::TextDontClip;
        flags |= h == HAlign::Left ? Qt::AlignLeft : h == HAlign::Center ? Qt::AlignHCenter : Qt::AlignRight;
        flags |= v == VAlign::Top ? Qt::AlignTop : v == VAlign::Center ? Qt::AlignVCenter : Qt::AlignBottom;
        // A centred text wider than its box would spill on both sides; it is cut on the right instead.
        if (h != HAlign::Left && p_.fontMetrics().horizontalAdvance(text) > box.width())
            flags = (flags & ~(Qt::AlignHCenter | Qt::AlignRight)) | Qt::AlignLeft;
        p_.drawText(box, flags, text);
    }

    void paintLine(const ReportObject& o)
    {
        p_.setPen(thinPen());
        const QRectF r = toDevice(o.left, o.top, o.width, o.height);
        // Draws from the top-left to the bottom-right corner of the box, so a zero height gives a
        // horizontal line and a zero width a vertical one.
        p_.drawLine(r.topLeft(), r.bottomRight());
    }

    void paintPicture(const ReportObject& o)
    {
        ensurePictures();
        const QRectF box = toDevice(o.left, o.top, o.width, o.height);
        QImageReader reader(o.picture);
        QSize size = reader.size();
        // An unknown size falls back to 100 by 100 so the scaling below still has a shape. If the
        // read then fails, nothing is drawn.
        if (!size.isValid()) size = QSize(100, 100);
        const QSizeF boxInches(o.width / 96.0, o.height / 96.0);
        // Decodes the picture at 300 dpi for the box's size in inches. A 192 by 96 unit box is 2
        // by 1 inch, so the image is at most 600 by 300 pixels, with its proportions kept.
        size.scale(QSize(int(boxInches.width() * kPictureDpi), int(boxInches.height() * kPictureDpi)),
                   Qt::KeepAspectRatio);
        reader.setScaledSize(size);
        const QImage image = reader.read();
        if (image.isNull()) return;
        QSizeF drawn = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
        const QRectF target(box.center().x() - drawn.width() / 2, box.center().y() - drawn.height() / 2,
                            drawn.width(), drawn.height());
        p_.drawImage(target, image);
    }

    QPainter& p_;
    double scale_;   // device pixels per unit
    double margin_;  // units
};

}  // namespace

void setUpDevice(const PreparedReport& report, QPagedPaintDevice& device)
{
    const QPageLayout layout(QPageSize(QPageSize::A4),
                             report.page.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                               : QPageLayout::Portrait,
                             QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    // A printer set to full page measures positions from the paper's corner rather than from its
    // printable area.
    if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->setFullPage(true);
    device.setPageLayout(layout);
}

void paint(const PreparedReport& report, QPainter& painter, QPagedPaintDevice& device)
{
    PagePainter pages(painter, device, report.page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    bool first = true;
    for (const PreparedPage& page : report.pages) {
        if (!first) device.newPage();
        first = false;
        for (const ReportObject& o : page.objects) pages.paint(o);
    }
}

bool render(const PreparedReport& report, QPagedPaintDevice& device)
{
    setUpDevice(report, device);
    QPainter painter;
    if (!painter.begin(&device)) return false;
    paint(report, painter, device);
    return painter.end();
}

}  // namespace report_painter
