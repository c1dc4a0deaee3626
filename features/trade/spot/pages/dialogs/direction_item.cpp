/*
 * Builds the side filter's rows, with labels looked up on each call so that they follow the
 * language. items() wraps each row in a QVariant for QML.
 */
#include "features/trade/spot/pages/dialogs/direction_item.h"

#include "l10n/lt_runtime.h"

QList<DirectionItem> DirectionData::itemList()
{
    return {{-1, LtRuntime::textByKey(QStringLiteral("all"))},
            {0, LtRuntime::textByKey(QStringLiteral("trade_side_buy"))},
            {1, LtRuntime::textByKey(QStringLiteral("trade_side_sell"))}};
}

QVariantList DirectionData::items() const
{
    QVariantList out;
    for (const DirectionItem& item : itemList())
        out.append(QVariant::fromValue(item));
    return out;
}
