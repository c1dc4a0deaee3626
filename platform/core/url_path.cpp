/*
 * Refuses the values that encoding cannot protect, then percent-encodes the rest into plain ASCII
 * text.
 */
#include "platform/core/url_path.h"

#include <QUrl>

namespace url_path {

std::optional<QString> segment(const QString& value)
{
    if (value.isEmpty() || value == QLatin1String(".") || value == QLatin1String(".."))
        return std::nullopt;
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace url_path
