#include <QApplication>
#include <QLocale>

#include "app/window_flow.h"
#include "widgets/icons.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Dates are "dd/mm/yyyy" and numbers use the decimal comma throughout the program.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    icons::chooseTheme();
    app.setQuitOnLastWindowClosed(false);

    WindowFlow flow;
    flow.start();
    return app.exec();
}
