/*
 * Builds the spot market, currency and ETF configuration records from JSON, using the strict
 * readers of namespace record. Enum fields are looser: their text is looked up in a list of wire
 * words, and an unknown word or another JSON kind leaves the field absent. Several keys are read
 * with the result dropped, purely so that a wrong kind still fails the record. A reader's
 * exception passes straight through fromJson, so a caller gets a whole record or none.
 */
#include "common/market/spot_market_config.h"

#include "common/utils/safe_convert.h"

#include "common/market/depth_models.h"

#include <QJsonArray>
#include <QStringList>

using record::integer;
using record::text;

namespace {
template<class E>
std::optional<E> byWire(const QStringList& wires, const QString& text)
{
    // The position in wires is cast to the enum, so each list below must follow its enum's
    // declaration order: "OFFLINE" is at 1, which is SpotMarketState::offline. Matching is
    // case-sensitive, so "offline" gives nullopt.
    const qsizetype i = wires.indexOf(text);
    return i < 0 ? std::nullopt : std::optional<E>(E(i));
}

template<class E>
std::optional<E> enumField(const QJsonObject& j, const char* key, std::optional<E> (*parse)(const QString&))
{
    const QJsonValue v = j.value(QLatin1String(key));
    // A value that is not text is absent rather than an error, unlike a field read with text.
    return v.isString() ? parse(v.toString()) : std::nullopt;
}

// Read only to be checked: a list of another kind fails the record; its entries are parsed and dropped.
template<class E>
void checkTextList(const QJsonObject& j, const char* key, std::optional<E> (*parse)(const QString&))
{
    // parse returns nullopt for an unknown word, and that is dropped, so a new order type does not
    // fail the record; only an element that is not text does. A key that holds no list is skipped.
    if (const auto list = record::textList(j, key, std::string("list element is not a text: ") + key))
        for (const QString& entry : *list)
            (void)parse(entry);
}
} // namespace

std::optional<SpotMarketState> spotMarketStateFromString(const QString& t)
{
    return byWire<SpotMarketState>({QStringLiteral("ONLINE"), QStringLiteral("OFFLINE"), QStringLiteral("DELISTED")}, t);
}

std::optional<SpotMarketTimeInForce> spotMarketTimeInForceFromStrng(const QString& t)
{
    return byWire<SpotMarketTimeInForce>(
        {QStringLiteral("GTC"), QStringLiteral("IOC"), QStringLiteral("FOK"), QStringLiteral("GTX")}, t);
}

std::optional<SpotMarketOrderType> spotMarketOrderTypeFromStrng(const QString& t)
{
    return byWire<SpotMarketOrderType>({QStringLiteral("LIMIT"), QStringLiteral("MARKET")}, t);
}

std::optional<SpotMarketDisplayLevel> spotMarketDisplayLevelFromStrng(const QString& t)
{
    // "NONE" gives the present value none, which differs from the nullopt of an unknown word.
    return byWire<SpotMarketDisplayLevel>(
        {QStringLiteral("FULL"), QStringLiteral("SEARCH"), QStringLiteral("DIRECT"), QStringLiteral("NONE")}, t);
}

std::optional<LongShortDirection> LongShortDirectionEx::fromSting(const QString& t)
{
    return byWire<LongShortDirection>({QStringLiteral("LONG"), QStringLiteral("SHORT")}, t);
}

Filter Filter::fromJson(const QJsonObject& j)
{
    // Aggregate initialisation by position: the order must match the fields filter, min, tickSize,
    // which share one type, so a mix-up would still compile.
    return Filter{text(j, "filter"), text(j, "min"), text(j, "tickSize")};
}

SpotMarketConfig SpotMarketConfig::fromJson(const QJsonObject& j)
{
    SpotMarketConfig c;
    c.id = integer(j, "id");
    c.symbol = text(j, "symbol");
    c.state = enumField(j, "state", &spotMarketStateFromString);
    // The result is not kept, but the call still matters: a stateTime that is present and not an
    // integer throws and fails the record. The same holds for openapiEnabled and displayWeight
    // below.
    integer(j, "stateTime");
    c.tradingEnabled = record::boolean(j, "tradingEnabled");
    record::boolean(j, "openapiEnabled");
    c.nextStateTime = integer(j, "nextStateTime");
    c.nextState = enumField(j, "nextState", &spotMarketStateFromString);
    c.depthMergePrecision = integer(j, "depthMergePrecision");
    c.baseCurrency = text(j, "baseCurrency");
    c.baseCurrencyPrecision = integer(j, "baseCurrencyPrecision");
    c.baseCurrencyId = integer(j, "baseCurrencyId");
    c.quoteCurrency = text(j, "quoteCurrency");
    c.quoteCurrencyPrecision = integer(j, "quoteCurrencyPrecision");
    c.quoteCurrencyId = integer(j, "quoteCurrencyId");
    c.pricePrecision = integer(j, "pricePrecision");
    c.quantityPrecision = integer(j, "quantityPrecision");
    checkTextList(j, "orderTypes", &spotMarketOrderTypeFromStrng);
    checkTextList(j, "timeInForces", &spotMarketTimeInForceFromStrng);
    integer(j, "displayWeight");
    c.displayLevel = enumField(j, "displayLevel", &spotMarketDisplayLevelFromStrng);
    // An empty plates list stays present and empty, but an empty filters list becomes absent,
    // because objectList asks for at least one element.
    c.plates = record::integerList(j, "plates", "plate id is not an integer");
    c.filters = record::objectList<Filter>(j, "filters", "filter is not an object", &Filter::fromJson);
    c.type = text(j, "type");
    c.displayName = text(j, "displayName");
    return c;
}

CurrencyConfig CurrencyConfig::fromJson(const QJsonObject& j)
{
    CurrencyConfig c;
    c.id = integer(j, "id");
    text(j, "cmcLink");
    c.currency = text(j, "currency");
    c.fullName = text(j, "fullName");
    c.logo = text(j, "logo");
    integer(j, "weight");
    c.maxPrecision = integer(j, "maxPrecision");
    // Checked as integers and dropped, although the names read like flags; one value of another
    // kind fails the currency.
    for (const char* k : {"depositStatus", "withdrawStatus", "convertEnabled", "transferEnabled", "isChainExist"})
        integer(j, k);
    c.type = text(j, "type");
    c.nominalValue = text(j, "nominalValue");
    c.displayName = text(j, "displayName");
    return c;
}

ETFMarketConfig ETFMarketConfig::fromJson(const QJsonObject& j)
{
    ETFMarketConfig c;
    c.symbol = text(j, "symbol");
    integer(j, "symbolId");
    text(j, "baseCurrency");
    c.maxLeverage = integer(j, "maxLeverage");
    // Checked as text only: a rate sent as a JSON number throws and fails the record.
    for (const char* k : {"initialNetWorth", "latestNetWorth", "managementRate", "instruction"})
        text(j, k);
    const QJsonValue d = j.value(QStringLiteral("direction"));
    // Same leniency as enumField: a number, null or unknown word leaves direction absent, and
    // "SHORT" gives LongShortDirection::SHORT.
    c.direction = d.isString() ? LongShortDirectionEx::fromSting(d.toString()) : std::nullopt;
    return c;
}

