#include "common/jsbridge/web_path_join.h"

#include <QStringList>
#include <QUrl>

namespace {

bool sameAuthority(const QUrl& a, const QUrl& b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
        a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port() == b.port() &&
        a.userInfo() == b.userInfo();
}

// Cuts rest at the first mark: the part after it, or nothing when rest has no mark.
std::optional<QString> cutAt(QString& rest, QLatin1Char mark)
{
    const qsizetype at = rest.indexOf(mark);
    if (at < 0)
        return std::nullopt;
    QString tail = rest.mid(at + 1);
    rest.truncate(at);
    return tail;
}

} // namespace

std::optional<QString> joinWebPath(const QString& base, const QString& path)
{
    const QUrl baseUrl(base, QUrl::StrictMode);
    const QString scheme = baseUrl.scheme().toLower();
    if (!baseUrl.isValid() || baseUrl.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return std::nullopt;
    const QUrl glued(base + path, QUrl::TolerantMode);
    if (!glued.isValid() || !sameAuthority(glued, baseUrl))
        return std::nullopt;

    QString rest = path;
    const std::optional<QString> fragment = cutAt(rest, QLatin1Char('#'));
    const std::optional<QString> query = cutAt(rest, QLatin1Char('?'));

    // Backslashes count as slashes in web addresses: split on both, so none survives into a segment.
    QString joined = baseUrl.path(QUrl::FullyEncoded);
    while (joined.endsWith(QLatin1Char('/')))
        joined.chop(1);
    const QStringList segments = QString(rest).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    for (const QString& segment : segments) {
        if (segment.isEmpty())
            continue;
        // Decoded first, so a segment that came encoded is not encoded twice.
        const QByteArray decoded = QByteArray::fromPercentEncoding(segment.toUtf8());
        joined += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(decoded), "!$&'()*+,;=:@"));
    }
    if (rest.endsWith(QLatin1Char('/')) || rest.endsWith(QLatin1Char('\\')))
        joined += QLatin1Char('/');

    QUrl result = baseUrl;
    result.setPath(joined, QUrl::StrictMode);
    if (query)
        result.setQuery(*query, QUrl::TolerantMode);
    if (fragment)
        result.setFragment(*fragment, QUrl::TolerantMode);
    if (!result.isValid() || !sameAuthority(result, baseUrl))
        return std::nullopt;
    return result.toString(QUrl::FullyEncoded);
}
