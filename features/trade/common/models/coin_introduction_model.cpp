#include "features/trade/common/models/coin_introduction_model.h"

#include "common/market/record_readers.h"

#include <QLocale>
#include <QVariant>

namespace {

/// A text or null: "" when the key is missing, absent for null.
std::optional<QString> textOrEmpty(const QJsonObject& json, const char* key)
{
    if (!json.contains(QLatin1String(key)))
        return QString();
    return record::text(json, key);
}

/// Any value in its text form: "" when the key is missing, absent for null.
std::optional<QString> valueText(const QJsonObject& json, const char* key)
{
    if (!json.contains(QLatin1String(key)))
        return QString();
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isNull())
        return std::nullopt;
    return v.isString() ? v.toString() : v.toVariant().toString();
}

std::optional<qint64> parsedInteger(const QJsonObject& json, const char* key)
{
    const std::optional<QString> t = valueText(json, key);
    bool ok = false;
    const qint64 n = t ? t->toLongLong(&ok) : 0;
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

std::optional<double> parsedNumber(const QJsonObject& json, const char* key)
{
    const std::optional<QString> t = valueText(json, key);
    bool ok = false;
    const double n = t ? t->toDouble(&ok) : 0;
    return ok ? std::optional<double>(n) : std::nullopt;
}

std::optional<QString> decimalText(std::optional<double> n)
{
    if (!n)
        return std::nullopt;
    return QString::number(*n, 'f', QLocale::FloatingPointShortest);
}

} // namespace

CoinIntroductionModel CoinIntroductionModel::fromMap(const QJsonObject& j)
{
    CoinIntroductionModel m;
    m.logo = textOrEmpty(j, j.contains(QStringLiteral("image")) ? "image" : "logo");
    m.currencyName = textOrEmpty(j, "currencyName");
    m.currencyId = textOrEmpty(j, "currencyId");
    m.fullName = textOrEmpty(j, j.contains(QStringLiteral("currencyFullName")) ? "currencyFullName" : "fullName");
    m.marketRank = valueText(j, "marketRank");
    m.marketCap = valueText(j, "marketCap");
    m.marketAdvantage = textOrEmpty(j, "marketAdvantage");
    m.volDivMarket = textOrEmpty(j, "volDivMarket");
    m.totalSupply = valueText(j, "totalSupply");
    m.maxSupply = textOrEmpty(j, "maxSupply");
    m.fullyDilutedValuation = textOrEmpty(j, "fullyDilutedValuation");
    m.highAllTime = textOrEmpty(j, "highAllTime");
    m.lowAllTime = textOrEmpty(j, "lowAllTime");
    m.desc = textOrEmpty(j, "desc");
    m.publishTime = parsedInteger(j, "publishTime");
    m.circulatingSupply = parsedNumber(j, "circulatingSupply");
    m.fundingPrice = textOrEmpty(j, "fundingPrice");
    m.whitePaperLink = textOrEmpty(j, "whitePaperLink");
    m.websiteLink = textOrEmpty(j, "websiteLink");
    m.blockLink = textOrEmpty(j, "blockLink");
    m.symbol = textOrEmpty(j, "symbol");
    m.baseCurrency = textOrEmpty(j, "baseCurrency");
    m.maxLeverage = parsedInteger(j, "maxLeverage");
    m.initialNetWorth = textOrEmpty(j, "initialNetWorth");
    m.latestNetWorth = textOrEmpty(j, "latestNetWorth");
    m.managementRate = textOrEmpty(j, "managementRate");
    return m;
}

CoinIntroductionModel CoinIntroductionModel::fromInfo(const CurrencyInfo& info)
{
    CoinIntroductionModel m;
    m.fullName = info.fullName;
    m.publishTime = info.publishTime;
    m.totalSupply = decimalText(info.totalSupply);
    m.circulatingSupply = info.circulatingSupply;
    m.fundingPrice = info.fundingPrice;
    m.whitePaperLink = info.whitePaperLink;
    m.websiteLink = info.websiteLink;
    m.blockLink = info.blockLink;
    m.desc = info.introduction;
    return m;
}
