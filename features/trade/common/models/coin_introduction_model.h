#pragma once
// The coin introduction: the price service's coin detail (with the ETF figures of an ETF token), or
// the balance service's currency information when the detail is missing.
#include "features/trade/common/models/currency_info.h"

#include <QJsonObject>
#include <QString>
#include <optional>

struct CoinIntroductionModel
{
    std::optional<QString> logo, currencyName, currencyId, fullName, marketRank, marketCap, marketAdvantage,
        volDivMarket, totalSupply, maxSupply, fullyDilutedValuation, highAllTime, lowAllTime;
    std::optional<QString> desc; ///< HTML
    std::optional<qint64> publishTime; ///< ms since the epoch
    std::optional<double> circulatingSupply;
    std::optional<QString> fundingPrice, whitePaperLink, websiteLink, blockLink;
    // ETF tokens only.
    std::optional<QString> symbol, baseCurrency;
    std::optional<qint64> maxLeverage;
    std::optional<QString> initialNetWorth, latestNetWorth, managementRate;

    /// From the coin detail. Text fields read "" when their key is missing; a value that must be a
    /// text and is another type throws RecordParseError.
    static CoinIntroductionModel fromMap(const QJsonObject& json);
    /// From the currency information: names, supplies, price, links and the introduction as desc.
    static CoinIntroductionModel fromInfo(const CurrencyInfo& info);
};
