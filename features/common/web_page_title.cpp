#include "features/common/web_page_title.h"

#include "l10n/intl/intl.h"

#include <QUrlQuery>

std::optional<QString> webPageTitle(const std::optional<QString>& routeTitle, const QUrl& url)
{
    if (routeTitle)
        return routeTitle;
    const QString key = QUrlQuery(url).queryItemValue(QStringLiteral("appTitleKey"), QUrl::FullyDecoded);
    if (key.isEmpty())
        return std::nullopt;
    // Any page may link here with any key; one whose message wants arguments shows the key itself.
    return Intl::messageOrDefault(key, key);
}
