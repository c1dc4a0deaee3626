#include "features/home/models/home_function_item_name.h"

#include "l10n/intl/intl.h"

QString homeFunctionItemName(const QString& nameKey, const QJsonObject& names, const QString& languageCode,
                             const QString& englishName)
{
    if (!nameKey.isEmpty()) {
        // The key comes from the server: a key whose message wants arguments shows the key itself.
        return Intl::messageOrDefault(nameKey, nameKey);
    }
    const QString own = names.value(languageCode).toString();
    return own.isEmpty() ? englishName : own;
}
