// Renders an SVG to a PNG of the given pixel size: render_svg in.svg out.png W H
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
int main(int argc, char** argv) {
    if (argc != 5) { std::fprintf(stderr, "usage: render_svg in.svg out.png W H\n"); return 2; }
    QGuiApplication app(argc, argv);
    QSvgRenderer r(QString::fromLocal8Bit(argv[1]));
    if (!r.isValid()) { std::fprintf(stderr, "bad svg %s\n", argv[1]); return 1; }
    QImage img(atoi(argv[3]), atoi(argv[4]), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    r.render(&p);
    p.end();
    return img.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
