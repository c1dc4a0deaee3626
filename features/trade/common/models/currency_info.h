#pragma once
// A currency's project facts (the balance service's currency information) and its current price
// (the price service's overview), as the coin introduction reads them.
#include <QJsonObject>
#include <QString>
#include <optional>

struct CurrencyInfo
{
    std::optional<QString> currency, fullName;
    std::optional<qint64> publishTime; ///< issue time, ms since the epoch
    std::optional<QString> fundingPrice;
    std::optional<double> totalSupply, circulatingSupply;
    std::optional<QString> websiteLink, whitePaperLink, blockLink, introduction;

    /// Throws RecordParseError when a present key has the wrong type ("logo", "maxSupply" and
    /// "cmcCurrencyLink" are checked and not kept).
    static CurrencyInfo fromJson(const QJsonObject& json);
};

struct CurrencyOverview
{
    std::optional<QString> price;

    /// Keeps the price; the other keys of the answer are checked and dropped. Throws
    /// RecordParseError when a present key has the wrong type.
    static CurrencyOverview fromJson(const QJsonObject& json);
};
