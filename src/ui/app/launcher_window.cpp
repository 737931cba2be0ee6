/*
 * Builds the launcher's main window: a gradient panel with a heading, eight register tiles laid
 * out from the kTiles table, and a bottom row of picture buttons. Each tile's picture and caption
 * emit registerChosen with the tile's window class. The bottom pictures emit the help,
 * information, product and quit signals, except the web picture, which opens the product web
 * address directly. The window opens no other windows itself; it only announces choices through
 * its signals, and closing it through the frame counts as quitting.
 */
#include "launcher_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "app/product.h"
#include "platform/shell.h"
#include "widgets/icons.h"

namespace {

// The register tiles, upper row then lower row: the controls' name part, caption, icon, accent
// colour and the window each opens.
struct Tile {
    // Suffix of the tile's object names, giving img<name> for the picture and btn<name> for the
    // caption.
    const char* name;
    const char* caption;
    // Icon name or resource path handed to icons::themed, together with the accent colour and the
    // caption's first letter.
    const char* icon;
    // Hex colour used for the tile's top border and for its icon.
    const char* colour;
    // Emitted by registerChosen; the window flow looks windows up by objectName, so this must
    // match the register window's name or the click does nothing.
    const char* windowClass;
};
// Order sets placement: entry i goes to row i / 4, column i % 4, so entries 0 to 3 form the upper
// row and 4 to 7 the lower.
constexpr Tile kTiles[] = {
    {"Autoparco", "Parco Veicolare", ":/icons/tools/vehicle.svg", "#2e7d32", "TfrmFlotta"},
    {"Personale", "Personale Didattico", "system-users", "#6a1b9a", "TfrmIstruttori"},
    {"Corsi", "Registro Corsi", "x-office-calendar", "#1565c0", "TfrmCorsi"},
    {"Allievi", "Registro Allievi", "address-book-new", "#ef6c00", "TfrmAllievi"},
    {"Attrezzature", "Inventario Attrezzature", "applications-engineering", "#5d4037", "TfrmAttrezzature"},
    {"Scadenzario", "Scadenzario Attivit\u00e0", "task-due", "#c62828", "TfrmScadenzario"},
    {"Protocollo", "Protocollo Posta", "mail-send-receive", "#00838f", "TfrmMenuProtocollo"},
    {"Pratiche", "Archivio Pratiche", "emblem-documents", "#455a64", "TfrmPratica"},
};

// Auto-raised picture button with a hand cursor; size sets both sides of the icon, and tip becomes
// the tooltip.
QToolButton* pictureButton(QWidget* parent, const QString& name, const QIcon& icon, int size, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setIconSize(QSize(size, size));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(tip);
    return button;
}

// A register tile: a large picture and a caption, both opening the register.
void addTile(TfrmAvvio* launcher, QGridLayout* grid, int row, int column, const Tile& t)
{
    // The parent comes from the grid, which only has a parent widget once it sits inside the
    // panel's layout.
    auto* tile = new QFrame(grid->parentWidget());
    // Both style sheets select on this property: QFrame[tile] here, and QPushButton[tile] in the
    // panel's sheet for the caption.
    tile->setProperty("tile", true);
    tile->setFixedSize(250, 170);
    const QString caption = QString::fromUtf8(t.caption);
    const QString name = QString::fromLatin1(t.name);
    const QString windowClass = QString::fromLatin1(t.windowClass);
    const QColor colour(QString::fromLatin1(t.colour));
    // colour.name() gives the #rrggbb form, for example "#2e7d32" for the fleet tile, which
    // becomes the 4px top border.
    tile->setStyleSheet(QStringLiteral("QFrame[tile=\"true\"] { background: white; border: 1px solid #c9d6e8;"
                                       " border-top: 4px solid %1; border-radius: 10px; }").arg(colour.name()));
    auto* column_ = new QVBoxLayout(tile);
    column_->setContentsMargins(8, 14, 8, 10);
    // The caption's first letter is passed with the icon name and accent, for example "P" for
    // "Parco Veicolare"; the caption is also the picture's tooltip.
    auto* picture = pictureButton(tile, QStringLiteral("img") + name, icons::themed(QString::fromLatin1(t.icon), colour, caption.left(1)),
                                  72, caption);
    auto* label = new QPushButton(caption, tile);
    label->setObjectName(QStringLiteral("btn") + name);
    label->setProperty("tile", true);
    label->setFlat(true);
    label->setCursor(Qt::PointingHandCursor);
    column_->addWidget(picture, 1, Qt::AlignHCenter);
    column_->addWidget(label, 0, Qt::AlignHCenter);
    grid->addWidget(tile, row, column, Qt::AlignCenter);
    // The window class is captured by value, so each tile's lambda keeps its own string after
    // addTile returns.
    const auto choose = [launcher, windowClass] { emit launcher->registerChosen(windowClass); };
    // The launcher is the connection context, so both connections end when the launcher is
    // destroyed.
    QObject::connect(picture, &QToolButton::clicked, launcher, choose);
    QObject::connect(label, &QPushButton::clicked, launcher, choose);
}

}  // namespace

TfrmAvvio::TfrmAvvio()
{
    // The same string appears in the window flow's creationOrder and is passed by openLauncherHelp
    // as its help topic.
    setObjectName(QStringLiteral("TfrmAvvio"));
    setWindowTitle(QStringLiteral(" Rotamia"));

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panAvvio"));
    // The QPushButton[tile] rules style every tile caption from here, because each caption carries
    // the tile property.
    panel->setStyleSheet(QStringLiteral(
        "#panAvvio { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f5f8fc, stop:1 #dfe8f3); }"
        "QPushButton[tile=\"true\"] { border: none; font: bold 12pt 'DejaVu Sans'; color: #1d3c6e; }"
        "QPushButton[tile=\"true\"]:hover { color: #c0392b; }"));
    auto* outer = new QVBoxLayout(panel);
    outer->setContentsMargins(40, 24, 40, 16);

    auto* heading = new QLabel(QStringLiteral("Rotamia"), panel);
    heading->setStyleSheet(QStringLiteral("font: bold 28pt 'DejaVu Sans'; color: #1d3c6e;"));
    auto* subtitle = new QLabel(QStringLiteral("Gestione dell'autoscuola"), panel);
    subtitle->setStyleSheet(QStringLiteral("font: 13pt 'DejaVu Sans'; color: #4a5d7a;"));
    outer->addWidget(heading, 0, Qt::AlignHCenter);
    outer->addWidget(subtitle, 0, Qt::AlignHCenter);
    outer->addStretch(1);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(48);
    grid->setVerticalSpacing(28);
    // Must come before the tile loop: addTile parents each tile to grid->parentWidget(), which is
    // null until the grid is inside the panel's layout.
    outer->addLayout(grid);
    // Example: i = 5 (Scadenzario) gives row 1, column 1, the second tile of the lower row.
    for (int i = 0; i < int(std::size(kTiles)); ++i) addTile(this, grid, i / 4, i % 4, kTiles[i]);
    outer->addStretch(1);

    auto* bottom = new QHBoxLayout;
    auto* imgProdotto = pictureButton(panel, QStringLiteral("imgProdotto"),
                                      icons::themed(QStringLiteral("help-about"), QColor("#1d3c6e"), QStringLiteral("R")),
                                      48, QStringLiteral("Rotamia"));
    auto* imgGuida = pictureButton(panel, QStringLiteral("imgGuida"),
                                   icons::themed(QStringLiteral("help-browser"), QColor("#1565c0"), QStringLiteral("?")),
                                   40, QStringLiteral("Guida"));
    auto* imgInfo = pictureButton(panel, QStringLiteral("imgInfo"),
                                  icons::themed(QStringLiteral("dialog-information"), QColor("#1565c0"), QStringLiteral("i")),
                                  40, QStringLiteral("Informazioni"));
    auto* icoSito = pictureButton(panel, QStringLiteral("icoSito"),
                                  icons::themed(QStringLiteral("web-browser"), QColor("#2e7d32"), QStringLiteral("W")),
                                  40, product::kWebAddress);
    auto* imgEsci = pictureButton(panel, QStringLiteral("imgEsci"),
                                  icons::themed(QStringLiteral("application-exit"), QColor("#c62828"), QStringLiteral("X")),
                                  40, QStringLiteral("Esci"));
    bottom->addWidget(imgProdotto);
    bottom->addStretch();
    bottom->addWidget(imgGuida);
    bottom->addWidget(imgInfo);
    bottom->addWidget(icoSito);
    bottom->addSpacing(24);
    bottom->addWidget(imgEsci);
    outer->addLayout(bottom);
    setCentralWidget(panel);

    connect(imgProdotto, &QToolButton::clicked, this, &TfrmAvvio::productRequested);
    connect(imgGuida, &QToolButton::clicked, this, &TfrmAvvio::helpRequested);
    connect(imgInfo, &QToolButton::clicked, this, &TfrmAvvio::infoRequested);
    // This is the only bottom picture handled here rather than through a signal; it hands the
    // address to the platform shell.
    connect(icoSito, &QToolButton::clicked, this, [] { shell::open(product::kWebAddress); });
    connect(imgEsci, &QToolButton::clicked, this, &TfrmAvvio::quitRequested);
}


void TfrmAvvio::closeEvent(QCloseEvent* event)
{
    // Accepting lets the frame close go ahead; quitRequested then takes the same exit path as the
    // Esci picture.
    event->accept();
    emit quitRequested();
}
