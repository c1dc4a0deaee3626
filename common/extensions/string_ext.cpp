#include "common/extensions/string_ext.h"

#include "common/extensions/number_format_extension.h"
#include "l10n/default_string_extension.h"

#include <QTextBoundaryFinder>
#include <stdexcept>

namespace StringExt {

QString format(const QString& text, const QStringList& args)
{
    return DefaultStringExtension::format(text.isNull() ? QStringLiteral("") : text, args);
}

QString fixAutoLines(const QString& text)
{
    if (text.isEmpty())
        return text;
    QStringList clusters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        clusters.append(text.mid(start, end - start));
        start = end;
    }
    return clusters.join(QChar(0x200B));
}

QString getPercentValue(const QString& text)
{
    const std::optional<Decimal> value = Decimal::parse(text);
    if (!value)
        throw std::invalid_argument("not a decimal number: " + text.left(40).toStdString());
    const QString formatted = DecimalNumberFormatExtension::format(value->movePointRight(2), 2, 2, true,
                                                                   RoundingMode::round);
    return formatted.isEmpty() ? QStringLiteral("0.00") : formatted;
}

} // namespace StringExt

namespace StringNullExtension {

QString ifNullOrEmpty(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("--") : text;
}

QString ifNull(const std::optional<QString>& text)
{
    return text.value_or(QStringLiteral("--"));
}

} // namespace StringNullExtension
