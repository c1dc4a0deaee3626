#include "features/ai/models/ai_product_models.h"

#include "common/extensions/number_format_extension.h"
#include "common/utils/safe_convert.h"
#include "platform/decimal/decimal.h"

#include <QJsonArray>
#include <cmath>

namespace {

std::optional<QString> text(const QJsonObject& j, const char* key)
{
    const QJsonValue v = j.value(QLatin1String(key));
    if (v.isString())
        return v.toString();
    return std::nullopt;
}

/// A figure sent either as a decimal text or as a JSON number.
std::optional<QString> figure(const QJsonObject& j, const char* key)
{
    const QJsonValue v = j.value(QLatin1String(key));
    if (v.isString())
        return v.toString();
    if (v.isDouble() && std::isfinite(v.toDouble())) {
        const Decimal d = Decimal::fromDouble(v.toDouble(), 12);
        return d.toString();
    }
    return std::nullopt;
}

std::optional<qint64> integer(const QJsonObject& j, const char* key)
{
    const QJsonValue v = j.value(QLatin1String(key));
    if (v.isDouble())
        return exactInt64(v.toDouble());
    if (v.isString()) {
        bool ok = false;
        const qint64 n = v.toString().toLongLong(&ok);
        if (ok)
            return n;
    }
    return std::nullopt;
}

std::optional<int> smallInt(const QJsonObject& j, const char* key)
{
    const std::optional<qint64> n = integer(j, key);
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*n);
}

QJsonArray arrayOf(const QJsonValue& v, std::initializer_list<const char*> keys)
{
    if (v.isArray())
        return v.toArray();
    const QJsonObject o = v.toObject();
    for (const char* k : keys)
        if (o.value(QLatin1String(k)).isArray())
            return o.value(QLatin1String(k)).toArray();
    return {};
}

} // namespace

ProductListItems ProductListItems::fromJson(const QJsonObject& j)
{
    ProductListItems p;
    p.id = integer(j, "id");
    p.productName = text(j, "productName");
    p.description = text(j, "description");
    p.isRecommended = j.value(QLatin1String("isRecommended")).toBool(false);
    p.productType = smallInt(j, "productType");
    p.dailyReturnRate = figure(j, "dailyReturnRate");
    p.hostingPeriod = smallInt(j, "hostingPeriod");
    const QJsonValue chart = j.value(QLatin1String("lineChartVOList"));
    if (chart.isArray()) {
        QList<double> values;
        for (const QJsonValue& v : chart.toArray()) {
            if (v.isDouble() && std::isfinite(v.toDouble()))
                values.append(v.toDouble());
            else if (v.isString())
                if (const std::optional<Decimal> d = Decimal::parse(v.toString()))
                    values.append(d->toDouble());
        }
        p.lineChartVOList = values;
    }
    p.historicalProfit = figure(j, "historicalProfit");
    p.last24HoursOrderCount = figure(j, "last24HoursOrderCount");
    p.hostedNumber = figure(j, "hostedNumber");
    p.volatilityRate = figure(j, "volatilityRate");
    return p;
}

std::optional<QString> ProductListItems::estimatedYieldText() const
{
    if (!dailyReturnRate)
        return std::nullopt;
    const std::optional<Decimal> rate = Decimal::parse(*dailyReturnRate);
    if (!rate)
        return std::nullopt;
    std::optional<Decimal> days;
    if (isFlexible())
        days = Decimal::fromString("365");
    else if (hostingPeriod)
        days = Decimal::fromString(QString::number(*hostingPeriod));
    if (!days)
        return std::nullopt;
    return (*rate * *days).setScale(2, Decimal::Rounding::HalfUp).toString();
}

QList<double> ProductListItems::chartPoints() const
{
    const QList<double> values = lineChartVOList.value_or(QList<double>());
    if (values.size() == 1)
        return {values[0], values[0]};
    return values;
}

AIOrderSummaryModel AIOrderSummaryModel::fromJson(const QJsonObject& j)
{
    AIOrderSummaryModel o;
    o.orderId = integer(j, "orderId");
    o.productId = integer(j, "productId");
    o.productName = text(j, "productName");
    o.icon = text(j, "icon");
    o.productType = smallInt(j, "productType");
    o.quantity = figure(j, "quantity");
    o.currencyQuantity = figure(j, "currencyQuantity");
    o.currency = text(j, "currency");
    o.yearReturnRate = figure(j, "yearReturnRate");
    o.paidProfit = figure(j, "paidProfit");
    o.overPeriod = smallInt(j, "overPeriod");
    o.hostingPeriod = smallInt(j, "hostingPeriod");
    return o;
}

QString AIOrderSummaryModel::amountText() const
{
    if (productType.value_or(-1) == 1)
        return StringDecimalExtension::formatNumberAi(quantity.value_or(QStringLiteral("0"))) + QStringLiteral(" USDQ");
    return StringDecimalExtension::formatNumberAi(currencyQuantity.value_or(QStringLiteral("0"))) + u' '
        + currency.value_or(QString()).toUpper();
}

QString AIOrderSummaryModel::earningsUnit() const
{
    return productType.value_or(-1) == 0 ? QStringLiteral("USDT") : QStringLiteral("USDQ");
}

QString AIOrderSummaryModel::paidProfitText() const
{
    const std::optional<QString> two = ai_models::twoDecimals(paidProfit);
    if (!two)
        return QStringLiteral("0.00");
    const std::optional<Decimal> d = Decimal::parse(*two);
    return d && d->isPositive() ? u'+' + *two : *two;
}

QString AIOrderSummaryModel::yearReturnRateText() const
{
    const std::optional<QString> two = ai_models::twoDecimals(yearReturnRate);
    return two ? *two + u'%' : QStringLiteral("--");
}

AiAccountInfo AiAccountInfo::fromJson(const QJsonObject& j)
{
    AiAccountInfo a;
    const QJsonValue id = j.value(QLatin1String("accountId"));
    if (id.isString() && !id.toString().isEmpty())
        a.accountId = id.toString();
    else if (id.isDouble())
        if (const std::optional<qint64> n = exactInt64(id.toDouble()))
            a.accountId = QString::number(*n);
    return a;
}

namespace ai_models {

QList<ProductListItems> productsFromPayload(const QJsonValue& data)
{
    QList<ProductListItems> out;
    for (const QJsonValue& v : arrayOf(data, {"list", "records", "data"}))
        if (v.isObject())
            out.append(ProductListItems::fromJson(v.toObject()));
    return out;
}

QList<AIOrderSummaryModel> ordersFromSummary(const QJsonValue& data)
{
    QList<AIOrderSummaryModel> out;
    for (const QJsonValue& g : arrayOf(data, {"list", "groups", "data"})) {
        if (!g.isObject())
            continue;
        const QJsonObject group = g.toObject();
        const std::optional<int> type = smallInt(group, "productType");
        for (const QJsonValue& v : arrayOf(group, {"orders", "list"})) {
            if (!v.isObject())
                continue;
            AIOrderSummaryModel o = AIOrderSummaryModel::fromJson(v.toObject());
            o.productType = type;
            out.append(std::move(o));
        }
    }
    return out;
}

std::optional<QString> twoDecimals(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    const std::optional<Decimal> d = Decimal::parse(*text);
    if (!d)
        return std::nullopt;
    return d->setScale(2, Decimal::Rounding::HalfUp).toString();
}

} // namespace ai_models
