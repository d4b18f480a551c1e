// Draws an icon's SVG at the fixed sizes of the icon theme, for desktops that take no scalable
// icons:
//   make_icons ICON.svg ICONS_DIR SIZE...   writes ICONS_DIR/<size>x<size>/apps/ICON.png
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char** argv) {
    // A build tool: it never opens a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while this object is constructed, so the variable must be set
    // before it.
    QGuiApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4) {
        QTextStream(stderr) << "usage: make_icons ICON.svg ICONS_DIR SIZE...\n";
        return 2;
    }
    const QString svg = arguments.at(1);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        QTextStream(stderr) << "make_icons: " << svg << " is not a picture it can draw\n";
        return 1;
    }
    const QDir icons(arguments.at(2));
    // Only the last suffix is dropped: "a.b.svg" becomes "a.b.png".
    const QString name = QFileInfo(svg).completeBaseName() + QStringLiteral(".png");
    // Sizes are handled in turn and the first failure ends the run, leaving the pictures already
    // written in place.
    for (const QString& given : arguments.mid(3)) {
        bool ok = false;
        const int size = given.toInt(&ok);
        if (!ok || size < 1) {
            QTextStream(stderr) << "make_icons: " << given << " is not a size\n";
            return 2;
        }
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, so it is cleared before the drawing is blended
        // over it.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Without a target rectangle the drawing is scaled to the painter's whole viewport, here
        // the full square.
        renderer.render(&painter);
        // Painting must be finished before the image is saved.
        painter.end();
        // mkpath also succeeds for an existing folder; the save is tried only once the folder is
        // there.
        if (!icons.mkpath(folder) || !image.save(icons.filePath(folder + '/' + name), "PNG")) {
            QTextStream(stderr) << "make_icons: " << icons.filePath(folder)
                                << " cannot be written\n";
            return 1;
        }
    }
    return 0;
}
