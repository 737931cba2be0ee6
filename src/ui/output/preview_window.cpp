/*
 * Shows prepared report pages in a modal, resizable dialog built on QPrintPreviewWidget. The
 * widget calls paintPages to draw every page on the window's own printer each time it refreshes.
 * The window holds the pages as a member and sets its high-resolution printer up through
 * report_painter::setUpDevice, so the preview uses the same page layout that printing does. A
 * toolbar of actions drives zoom, view mode, full screen and page navigation, and each action also
 * refreshes the "Pagina x di y" label.
 */
#include "preview_window.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "report_output.h"
#include "report_painter.h"
#include "widgets/icons.h"

ReportPreviewWindow::ReportPreviewWindow(const report::PreparedReport& pages, QWidget* owner)
    : QDialog(owner), pages_(pages), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("frmAnteprima"));
    setWindowTitle(QStringLiteral(" Anteprima di stampa"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setModal(true);

    // The device is set up before the preview widget is created, so the preview starts with the
    // report's page size and orientation.
    report_painter::setUpDevice(pages_, *printer_);
    view_ = new QPrintPreviewWidget(printer_.get(), this);
    view_->setObjectName(QStringLiteral("pvwPagine"));
    // All page drawing happens in paintRequested. previewChanged refreshes the page label whenever
    // the widget's view changes.
    connect(view_, &QPrintPreviewWidget::paintRequested, this, &ReportPreviewWindow::paintPages);
    connect(view_, &QPrintPreviewWidget::previewChanged, this, &ReportPreviewWindow::showPageNumber);

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("tlbAnteprima"));
    bar->setIconSize(QSize(24, 24));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Each action gets a themed icon with a letter fallback. The label refresh is connected after
    // the action's slot, so it reads the page the slot has just moved to.
    const auto add = [&](const QString& name, const QString& text, const QString& icon, const QString& letter,
                         auto slot) {
        QAction* a = bar->addAction(icons::themed(icon, QColor("#1d3c6e"), letter), text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        connect(a, &QAction::triggered, this, &ReportPreviewWindow::showPageNumber);
        a->setToolTip(text);
        return a;
    };

    add(QStringLiteral("actStampa"), QStringLiteral("Stampa"), QStringLiteral("document-print"), QStringLiteral("S"),
        [this] { report_output::print(this, pages_); });
    bar->addSeparator();
    add(QStringLiteral("actRiduci"), QStringLiteral("Riduci"), QStringLiteral("zoom-out"), QStringLiteral("-"),
        [this] { view_->zoomOut(); });
    add(QStringLiteral("actIngrandisci"), QStringLiteral("Ingrandisci"), QStringLiteral("zoom-in"), QStringLiteral("+"),
        [this] { view_->zoomIn(); });
    add(QStringLiteral("actPagina"), QStringLiteral("Pagina intera"), QStringLiteral("zoom-fit-best"),
        QStringLiteral("P"), [this] { view_->fitInView(); });
    add(QStringLiteral("actLarghezza"), QStringLiteral("Larghezza pagina"), QStringLiteral("zoom-fit-width"),
        QStringLiteral("L"), [this] { view_->fitToWidth(); });
    QAction* all = add(QStringLiteral("actMiniature"), QStringLiteral("Miniature"), QStringLiteral("view-grid"),
                       QStringLiteral("M"), [this](bool on) {
                           view_->setViewMode(on ? QPrintPreviewWidget::AllPagesView
                                                 : QPrintPreviewWidget::SinglePageView);
                       });
    all->setCheckable(true);
    QAction* full = add(QStringLiteral("actSchermoIntero"), QStringLiteral("Schermo intero"),
                        QStringLiteral("view-fullscreen"), QStringLiteral("F"),
                        [this](bool on) { toggleFullScreen(on); });
    full->setCheckable(true);
    bar->addSeparator();
    // Preview page numbers start at 1, so Prima asks for page 1 and Ultima for pageCount.
    add(QStringLiteral("actPrima"), QStringLiteral("Prima"), QStringLiteral("go-first"), QStringLiteral("\u00ab"),
        [this] { view_->setCurrentPage(1); });
    add(QStringLiteral("actPrecedente"), QStringLiteral("Precedente"), QStringLiteral("go-previous"),
        QStringLiteral("\u2039"), [this] { view_->setCurrentPage(view_->currentPage() - 1); });
    pageLabel_ = new QLabel(bar);
    pageLabel_->setObjectName(QStringLiteral("lblPagina"));
    pageLabel_->setMinimumWidth(110);
    pageLabel_->setAlignment(Qt::AlignCenter);
    bar->addWidget(pageLabel_);
    add(QStringLiteral("actSuccessiva"), QStringLiteral("Successiva"), QStringLiteral("go-next"), QStringLiteral("\u203a"),
        [this] { view_->setCurrentPage(view_->currentPage() + 1); });
    add(QStringLiteral("actUltima"), QStringLiteral("Ultima"), QStringLiteral("go-last"), QStringLiteral("\u00bb"),
        [this] { view_->setCurrentPage(view_->pageCount()); });
    bar->addSeparator();
    add(QStringLiteral("actChiudi"), QStringLiteral("Chiudi"), QStringLiteral("window-close"), QStringLiteral("X"),
        [this] { accept(); });

    // The main actions carry their names; the others show them as tooltips.
    for (const char* name : {"actStampa", "actMiniature", "actSchermoIntero", "actChiudi"})
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(findChild<QAction*>(QLatin1String(name)))))
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(view_, 1);

    // Sizes the window to 90% of the primary screen's free area. For a 1920x1040 area, that is
    // 1728x936. With no primary screen, the dialog keeps its default size.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        resize(area.width() * 9 / 10, area.height() * 9 / 10);
        // Runs after resize, so moving by the difference of the two centres puts the window's
        // centre on the area's centre.
        move(area.center() - rect().center());
    }
    // Fit-to-width is set before the first refresh, so the preview opens at page width.
    view_->fitToWidth();
    view_->updatePreview();
}

ReportPreviewWindow::~ReportPreviewWindow() = default;

void ReportPreviewWindow::paintPages(QPrinter* printer)
{
    QPainter painter;
    // If the painter cannot start on the printer, nothing is drawn and the preview stays blank.
    if (!painter.begin(printer)) return;
    report_painter::paint(pages_, painter, *printer);
    painter.end();
}

void ReportPreviewWindow::showPageNumber()
{
    // Shows, for instance, "Pagina 2 di 5".
    pageLabel_->setText(QStringLiteral("Pagina %1 di %2").arg(view_->currentPage()).arg(view_->pageCount()));
}

void ReportPreviewWindow::toggleFullScreen(bool on)
{
    // Follows the checked state of Schermo intero; showNormal leaves full screen again.
    if (on)
        showFullScreen();
    else
        showNormal();
}
