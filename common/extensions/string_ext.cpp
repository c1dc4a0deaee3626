#include "common/extensions/string_ext.h"

#include "l10n/default_string_extension.h"

#include <QTextBoundaryFinder>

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
