#include "features/common/web_page_title.h"

#include "l10n/intl/message_table.h"
#include "l10n/lt_runtime.h"

#include <QUrlQuery>
#include <algorithm>

std::optional<QString> webPageTitle(const std::optional<QString>& routeTitle, const QUrl& url)
{
    if (routeTitle)
        return routeTitle;
    const QString key = QUrlQuery(url).queryItemValue(QStringLiteral("appTitleKey"), QUrl::FullyDecoded);
    if (key.isEmpty())
        return std::nullopt;
    // Any page may link here with any key; one whose message wants values a link cannot give shows
    // the key itself, not a template with its gaps.
    const int index = MessageTable::indexOf(key);
    if (index >= 0 && MessageTable::argumentCount(index) > 0) {
        const QVariantList fixed = LtRuntime::fixedArguments(index);
        if (fixed.isEmpty() || std::any_of(fixed.begin(), fixed.end(), [](const QVariant& v) { return !v.isValid(); }))
            return key;
    }
    // As every other lookup by key: the locale's text, else the English one; an unknown key itself.
    return LtRuntime::textByKey(key);
}
