/*
 * Builds a coin introduction from a raw JSON object or from an already read CurrencyInfo, which
 * fills only part of the fields. For JSON, the reader is picked by the forms a field may arrive
 * in: strict text, any scalar as text, or a number that may also be written as text.
 */
#include "features/trade/common/models/coin_introduction_model.h"

#include "common/market/record_readers.h"
#include "common/utils/json_record.h"

#include <QLocale>

namespace {

/// A text or null: "" when the key is missing, absent for null.
std::optional<QString> textOrEmpty(const QJsonObject& json, const char* key)
{
    // The key is tested before the value is read, because a null must go on to the reader and come
    // back absent, not as "".
    if (!json.contains(QLatin1String(key)))
        return QString();
    return record::text(json, key);
}

/// Any scalar in its text form (0.00001 as "0.00001", not "1e-05"): "" when the key is missing,
/// absent for null, a list or an object.
std::optional<QString> valueText(const QJsonObject& json, const char* key)
{
    if (!json.contains(QLatin1String(key)))
        return QString();
    return json_record::scalarTextValue(json.value(QLatin1String(key)));
}

std::optional<QString> decimalText(std::optional<double> n)
{
    if (!n)
        return std::nullopt;
    // 'f' rules out an exponent, and the shortest precision writes just the digits needed to read
    // back the same double: 21000000 gives "21000000", not "2.1e+07".
    return QString::number(*n, 'f', QLocale::FloatingPointShortest);
}

} // namespace

CoinIntroductionModel CoinIntroductionModel::fromMap(const QJsonObject& j)
{
    CoinIntroductionModel m;
    // The presence of the key decides, not its value: a null "image" gives an absent logo even
    // when "logo" holds a text. The full name below follows the same rule.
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
    // A missing key hands the reader an undefined value; a numeric field has no empty form to
    // return, unlike the texts.
    m.publishTime = json_record::integerOrTextValue(j.value(QLatin1String("publishTime")));
    m.circulatingSupply = json_record::numberOrTextValue(j.value(QLatin1String("circulatingSupply")));
    m.fundingPrice = textOrEmpty(j, "fundingPrice");
    m.whitePaperLink = textOrEmpty(j, "whitePaperLink");
    m.websiteLink = textOrEmpty(j, "websiteLink");
    m.blockLink = textOrEmpty(j, "blockLink");
    m.symbol = textOrEmpty(j, "symbol");
    m.baseCurrency = textOrEmpty(j, "baseCurrency");
    m.maxLeverage = json_record::integerOrTextValue(j.value(QLatin1String("maxLeverage")));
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
    // The model keeps the total supply as text, so this number is converted, while the circulating
    // supply stays a number.
    m.totalSupply = decimalText(info.totalSupply);
    m.circulatingSupply = info.circulatingSupply;
    m.fundingPrice = info.fundingPrice;
    m.whitePaperLink = info.whitePaperLink;
    m.websiteLink = info.websiteLink;
    m.blockLink = info.blockLink;
    m.desc = info.introduction;
    return m;
}
