#include "icons.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>

#include "output/pictures.h"

namespace icons {
namespace {

// A theme may lack the size a button asks for and give a smaller picture (24 pixels where 32
// are asked): buttons side by side would then differ in size. Built from the theme's largest
// picture up to 128 pixels, the icon fills whatever size is asked, up to that picture's own.
QIcon filling(const QIcon& icon)
{
    QSize best;
    for (const QSize& s : icon.availableSizes())
        if (s.width() <= 128 && s.width() > best.width()) best = s;
    if (!best.isValid()) return icon;
    QIcon out;
    out.addPixmap(icon.pixmap(best));
    return out;
}

}  // namespace

QIcon themed(const QString& name, const QColor& colour, const QString& letter)
{
    if (name.startsWith(QLatin1String(":/"))) {
        ensurePictures();
        return QIcon(name);
    }
    const QIcon icon = QIcon::fromTheme(name);
    if (!icon.isNull()) return filling(icon);
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(4, 4, 56, 56), 12, 12);
    p.setPen(Qt::white);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(30);
    font.setBold(true);
    p.setFont(font);
    p.drawText(pixmap.rect(), Qt::AlignCenter, letter);
    return QIcon(pixmap);
}

void chooseTheme()
{
    const QString current = QIcon::themeName();
    if (!current.isEmpty() && current != QLatin1String("hicolor")) return;
    for (const QString& theme : {QStringLiteral("Adwaita"), QStringLiteral("breeze"), QStringLiteral("Tango")}) {
        for (const QString& base : QIcon::themeSearchPaths()) {
            if (QDir(base + u'/' + theme).exists()) {
                QIcon::setThemeName(theme);
                return;
            }
        }
    }
}

}  // namespace icons
