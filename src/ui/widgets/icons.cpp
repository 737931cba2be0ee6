#include "icons.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>

namespace icons {

QIcon themed(const QString& name, const QColor& colour, const QString& letter)
{
    const QIcon icon = QIcon::fromTheme(name);
    if (!icon.isNull()) return icon;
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
