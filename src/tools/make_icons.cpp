// Renders the application icon's SVG drawing into the PNG sizes desktop menus ask for, as
// <out>/hicolor/<N>x<N>/apps/rotamia.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>

int main(int argc, char** argv)
{
    // Created before the argument check, so the usage message also runs with a GUI application in
    // place.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icons <icon.svg> <output folder>\n");
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        // A fresh reader for each size, so each PNG is drawn from the SVG at that size; a reader
        // reads its image only once.
        QImageReader reader(svg);
        reader.setScaledSize(QSize(size, size));
        const QImage image = reader.read();
        // The first size that fails ends the run with status 1; sizes already written stay on
        // disk.
        if (image.isNull()) {
            std::fprintf(stderr, "make_icons: cannot read %s: %s\n", argv[1], qPrintable(reader.errorString()));
            return 1;
        }
        // %2 appears twice and both take size, e.g. out/hicolor/48x48/apps.
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(out).arg(size);
        // mkpath also succeeds when the folder exists, so a rerun overwrites earlier PNGs.
        if (!QDir().mkpath(folder) || !image.save(folder + QStringLiteral("/rotamia.png"))) {
            std::fprintf(stderr, "make_icons: cannot write into %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
