#pragma once
#include <QColor>

/// The spokes from the centre to each axis's end (the width is carried, the painter uses 1).
struct CuttingLineStyle
{
    double width = 1;
    QColor color{0xE5, 0xE5, 0xE5};
};
