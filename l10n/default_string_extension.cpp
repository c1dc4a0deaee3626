/*
 * Fills numbered placeholders in turn and supplies fallbacks for missing texts.
 */
#include "l10n/default_string_extension.h"

namespace DefaultStringExtension {

QString format(const QString& text, const QStringList& args)
{
    // Only a null text stops here; an empty one goes through the loop.
    if (text.isNull())
        return QStringLiteral("");
    QString out = text;
    for (qsizetype i = 0; i < args.size(); ++i)
        out.replace(QLatin1Char('%') + QString::number(i + 1) + QLatin1String("$s"), args.at(i));
    return out;
}

QString ifNullOrEmpty(const QString& text, const QString& fallback)
{
    return text.isEmpty() ? fallback : text;
}

} // namespace DefaultStringExtension
