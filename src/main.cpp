#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <cstring>

#include "app/product.h"
#include "app/window_flow.h"
#include "platform/translations.h"
#include "widgets/icons.h"

int main(int argc, char** argv)
{
    // "rotamia --version" answers without a display and without opening a window.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s %s\n", qPrintable(product::kName), qPrintable(product::version()));
        return 0;
    }
    QApplication app(argc, argv);
    // Dates are "dd/mm/yyyy" and numbers use the decimal comma throughout the program.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    translations::installItalian();
    icons::chooseTheme();
    app.setQuitOnLastWindowClosed(false);

    WindowFlow flow;
    flow.start();
    return app.exec();
}
