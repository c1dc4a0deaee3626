#!/bin/sh
# Renders every SVG here to the PNG of the same relative path under common/theme/assets, at that
# PNG's current pixel size (callers and the image table rely on it). Needs only Qt's SVG module.
# The renderer is kept inline: a .cpp file here would be swept into the app's sources.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
assets="$here/../../assets"
tool=$(mktemp -d)/render_svg
cat > "$tool.cpp" <<'CPP'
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
CPP
g++ -std=c++20 -fPIC "$tool.cpp" -o "$tool" $(pkg-config --cflags --libs Qt6Gui Qt6Svg)
cd "$here"
find . -name '*.svg' | sort | while read -r svg; do
    png="$assets/${svg%.svg}.png"
    size=$(file -b "$png" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1 \2/p')
    [ -n "$size" ] || { echo "no PNG to replace for $svg" >&2; exit 1; }
    QT_QPA_PLATFORM=offscreen "$tool" "$svg" "$png" $size
    echo "$png ($size)"
done
