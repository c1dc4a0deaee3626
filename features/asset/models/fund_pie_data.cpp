#include "features/asset/models/fund_pie_data.h"

#include "common/extensions/number_format_extension.h"
#include "features/asset/utils/asset_texts.h"

QVariantList FundPieData::itemList() const
{
    QVariantList out;
    for (const FundPieItemData& i : items)
        out.append(QVariant::fromValue(i));
    return out;
}

QString FundPieData::shareText(int index) const
{
    if (index < 0 || index >= items.size())
        return {};
    return asset_texts::pieShareText(items.at(index).amount, totalAmount);
}

QVariantList FundPieData::sliceValues() const
{
    QList<Decimal> values;
    Decimal sum;
    for (const FundPieItemData& i : items) {
        values.append(StringDecimalExtension::toDecimalOrZero(i.amount));
        sum += values.last();
    }
    const Decimal threshold = sum * Decimal::fromString("0.0000001");
    const bool noTotal = StringDecimalExtension::toDecimalOrZero(totalAmount).isZero();
    QVariantList out;
    for (const Decimal& v : values)
        out.append(!noTotal && v > threshold ? v.toString().toDouble() : 0.0);
    return out;
}

FundPieData FundPieData::fromVariant(const QVariantMap& map)
{
    FundPieData d;
    d.currency = map.value(QStringLiteral("currency")).toString();
    d.totalAmount = map.value(QStringLiteral("totalAmount")).toString();
    d.hideAmount = map.value(QStringLiteral("hideAmount")).toBool();
    for (const QVariant& v : map.value(QStringLiteral("items")).toList()) {
        const QVariantMap m = v.toMap();
        FundPieItemData item;
        item.name = m.value(QStringLiteral("name")).toString();
        item.amount = m.value(QStringLiteral("amount")).toString();
        d.items.append(item);
    }
    return d;
}
