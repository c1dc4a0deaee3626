#pragma once
#include <QColor>

/// The dashed rings: how many, and their colour (the width is carried, the painter uses 1).
struct EquidistantLineStyle
{
    int count = 4;
    double width = 1;
    QColor color{0xE5, 0xE5, 0xE5};
};
