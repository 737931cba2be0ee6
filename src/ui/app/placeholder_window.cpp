/*
 * Fills a register window that has no card of its own with a centred notice and an Esci button.
 * The button calls RegisterWindow::leave, which hides the window and emits left, the same path a
 * frame close takes.
 */
#include "placeholder_window.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PlaceholderWindow::PlaceholderWindow(const QString& className, const QString& title)
    : RegisterWindow(className, title)
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* notice = new QLabel(QStringLiteral("Questa sezione non \u00e8 ancora disponibile."), central);
    notice->setAlignment(Qt::AlignCenter);
    auto* cmdEsci = new QPushButton(QStringLiteral("Esci"), central);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    layout->addStretch();
    layout->addWidget(notice);
    layout->addWidget(cmdEsci, 0, Qt::AlignCenter);
    layout->addStretch();
    setCentralWidget(central);
    connect(cmdEsci, &QPushButton::clicked, this, &RegisterWindow::leave);
}
