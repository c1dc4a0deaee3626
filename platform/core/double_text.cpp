/*
 * Tries 1 to 16 significant digits in turn and returns the first text that parses back to the same
 * value.
 */
#include "platform/core/double_text.h"

namespace double_text {

QString shortestG(double value)
{
    for (int p = 1; p < 17; ++p) {
        QString t = QString::number(value, 'g', p);
        if (t.toDouble() == value)
            return t;
    }
    return QString::number(value, 'g', 17);
}

} // namespace double_text
