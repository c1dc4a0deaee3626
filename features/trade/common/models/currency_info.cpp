/*
 * Reads two currency records from JSON with the shared record readers. Fields that are not kept
 * are still read, because the reader throws on a wrong type and so refuses the whole record.
 */
#include "features/trade/common/models/currency_info.h"

#include "common/market/record_readers.h"

CurrencyInfo CurrencyInfo::fromJson(const QJsonObject& j)
{
    CurrencyInfo c;
    c.currency = record::text(j, "currency");
    c.fullName = record::text(j, "fullName");
    (void)record::text(j, "logo");
    c.publishTime = record::integer(j, "publishTime");
    c.fundingPrice = record::text(j, "fundingPrice");
    (void)record::number(j, "maxSupply");
    c.totalSupply = record::number(j, "totalSupply");
    c.circulatingSupply = record::number(j, "circulatingSupply");
    c.websiteLink = record::text(j, "websiteLink");
    c.whitePaperLink = record::text(j, "whitePaperLink");
    c.blockLink = record::text(j, "blockLink");
    (void)record::text(j, "cmcCurrencyLink");
    c.introduction = record::text(j, "introduction");
    return c;
}

CurrencyOverview CurrencyOverview::fromJson(const QJsonObject& j)
{
    // The supplies are texts in this answer, whereas CurrencyInfo reads totalSupply and
    // circulatingSupply as numbers.
    for (const char* key : {"circulatingSupply", "currencyFullName", "currencyId", "currencyName", "desc",
                            "fullyDilutedValuation", "high24h", "high7d", "highAllTime", "image", "low24h", "low7d",
                            "lowAllTime", "marketAdvantage", "marketCap", "maxSupply", "priceChgRate14d", "priceChgRate1h",
                            "priceChgRate1y", "priceChgRate24h", "priceChgRate30d", "priceChgRate7d", "totalSupply",
                            "totalVolume", "volDivMarket"})
        (void)record::text(j, key);
    for (const char* key : {"futureEnabled", "gridEnabled", "leverEnabled", "spotEnabled", "xtOveride"})
        (void)record::boolean(j, key);
    (void)record::integer(j, "marketRank");
    const QJsonValue faq = j.value(QStringLiteral("faqList"));
    // Only the list itself is checked, not its entries; a missing or null list passes.
    if (!faq.isUndefined() && !faq.isNull() && !faq.isArray())
        throw RecordParseError("faqList is not a list");
    CurrencyOverview o;
    // The price is read last, so a wrong type in one of the dropped keys is reported before one in
    // the price.
    o.price = record::text(j, "price");
    return o;
}
