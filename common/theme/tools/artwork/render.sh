#!/bin/sh
# Renders every SVG here to the PNG of the same relative path under common/theme/assets, at that
# PNG's current pixel size (callers and the image table rely on it). Needs only Qt's SVG module.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
assets="$here/../../assets"
tool=$(mktemp -d)/render_svg
g++ -std=c++20 -fPIC "$here/render_svg.cpp" -o "$tool" $(pkg-config --cflags --libs Qt6Gui Qt6Svg)
cd "$here"
find . -name '*.svg' | sort | while read -r svg; do
    png="$assets/${svg%.svg}.png"
    size=$(file -b "$png" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1 \2/p')
    [ -n "$size" ] || { echo "no PNG to replace for $svg" >&2; exit 1; }
    QT_QPA_PLATFORM=offscreen "$tool" "$svg" "$png" $size
    echo "$png ($size)"
done
