/*
 * Converts a futures contract's configuration between JSON and FuturesSymbolModel, and derives
 * from the model the names, units and decimal counts that screens show. Reading and writing go
 * through the same field table, so a key is declared once for both directions. The display helpers
 * only read the model and compute their result anew on each call. Those that pick a coin ask
 * isRUVUased(), which keeps unit and precision on the same coin. A separate function builds a
 * storage key for each market kind.
 */
#include "common/market/futures_symbol_model.h"

#include "common/market/decimal_ext.h"
#include "common/market/record_readers.h"
#include "common/utils/json_record.h"
#include "l10n/lt.h"

#include <QJsonArray>

namespace {
using S = FuturesSymbolModel;

// Writer for the two list fields. Every element becomes a JSON string, even one that looks like a
// number, and an empty list becomes an empty array.
QJsonValue textListJson(const QStringList& texts) { return QJsonArray::fromStringList(texts); }

// Figures and whole numbers in any form never fail (0 instead); texts, flags and lists must be such.
const json_record::Fields<S>& fields()
{
    // Built on the first call and then shared by all reads and writes. Each row names the JSON
    // key, the member and its reader; plates and labels also name a writer. A member without a row
    // is neither read nor written. The reader decides which JSON types a key may have: makerFee
    // and takerFee accept a number or a text, but liquidationFee uses the text reader, so swapping
    // readers changes which server answers are accepted.
    static const json_record::Fields<S> table{
        json_record::custom("id", &S::id, &json_record::integerOrTextValue),
        json_record::custom("minStepPrice", &S::minStepPrice, &json_record::numberOrTextValue),
        json_record::custom("baseCoin", &S::baseCoin, &record::text),
        json_record::custom("quoteCoin", &S::quoteCoin, &record::text),
        json_record::custom("baseCoinPrecision", &S::baseCoinPrecision, &json_record::integerOrTextValue),
        json_record::custom("baseCoinDisplayPrecision", &S::baseCoinDisplayPrecision, &json_record::integerOrTextValue),
        json_record::custom("basicMaintMarginRate", &S::basicMaintMarginRate, &json_record::numberOrTextValue),
        json_record::custom("basicStartMarginRate", &S::basicStartMarginRate, &json_record::numberOrTextValue),
        json_record::custom("contractSize", &S::contractSize, &json_record::numberOrTextValue),
        json_record::custom("contractSizeString", &S::contractSizeString, &record::text),
        json_record::custom("deliveryDate", &S::deliveryDate, &json_record::integerOrTextValue),
        json_record::custom("contractType", &S::contractType, &record::text),
        json_record::custom("initLeverage", &S::initLeverage, &json_record::integerOrTextValue),
        json_record::custom("initPositionType", &S::initPositionType, &record::text),
        json_record::custom("makerFee", &S::makerFee, &json_record::numberOrTextValue),
        json_record::custom("maxEntrusts", &S::maxEntrusts, &json_record::integerOrTextValue),
        json_record::custom("maxNotional", &S::maxNotional, &json_record::numberOrTextValue),
        json_record::custom("maxOpenOrders", &S::maxOpenOrders, &json_record::integerOrTextValue),
        json_record::custom("maxPrice", &S::maxPrice, &json_record::numberOrTextValue),
        json_record::custom("maxQty", &S::maxQty, &json_record::numberOrTextValue),
        json_record::custom("minNotional", &S::minNotional, &json_record::numberOrTextValue),
        json_record::custom("minPrice", &S::minPrice, &json_record::numberOrTextValue),
        json_record::custom("minQty", &S::minQty, &json_record::numberOrTextValue),
        json_record::custom("multiplierDown", &S::multiplierDown, &json_record::numberOrTextValue),
        json_record::custom("multiplierUp", &S::multiplierUp, &json_record::numberOrTextValue),
        json_record::custom("pair", &S::pair, &record::text),
        json_record::custom("pricePrecision", &S::pricePrecision, &json_record::integerOrTextValue),
        json_record::custom("quantityPrecision", &S::quantityPrecision, &json_record::integerOrTextValue),
        json_record::custom("quoteCoinPrecision", &S::quoteCoinPrecision, &json_record::integerOrTextValue),
        json_record::custom("quoteCoinDisplayPrecision", &S::quoteCoinDisplayPrecision, &json_record::integerOrTextValue),
        json_record::custom("state", &S::state, &json_record::integerOrTextValue),
        json_record::custom("supportEntrustType", &S::supportEntrustType, &record::text),
        json_record::custom("supportOrderType", &S::supportOrderType, &record::text),
        json_record::custom("supportTimeInForce", &S::supportTimeInForce, &record::text),
        json_record::custom("supportPositionType", &S::supportPositionType, &record::text),
        json_record::custom("cnName", &S::cnName, &record::text),
        json_record::custom("enName", &S::enName, &record::text),
        json_record::custom("tradeSwitch", &S::tradeSwitch, &record::boolean),
        json_record::custom("onboardDate", &S::onboardDate, &json_record::integerOrTextValue),
        json_record::custom("cnDesc", &S::cnDesc, &record::text),
        json_record::custom("enDesc", &S::enDesc, &record::text),
        json_record::custom("symbol", &S::symbol, &record::text),
        json_record::custom("takerFee", &S::takerFee, &json_record::numberOrTextValue),
        json_record::custom("underlyingType", &S::underlyingType, &record::text),
        json_record::custom("liquidationFee", &S::liquidationFee, &record::text),
        json_record::custom("marketTakeBound", &S::marketTakeBound, &json_record::numberOrTextValue),
        json_record::custom("isCollection", &S::isCollection, &record::boolean),
        json_record::custom("depthPrecisionMerge", &S::depthPrecisionMerge, &json_record::integerOrTextValue),
        json_record::custom("isDisplay", &S::isDisplay, &record::boolean),
        json_record::custom("plates", &S::plates, &record::scalarTextList, &textListJson),
        json_record::custom("labels", &S::labels, &record::scalarTextList, &textListJson)};
    return table;
}
} // namespace

FuturesSymbolModel FuturesSymbolModel::fromMap(const QJsonObject& json) { return fields().read(json); }

QJsonObject FuturesSymbolModel::toMap() const { return fields().write(*this); }

namespace FuturesSymbolModelEx {
// Names the coin in which quantities are shown, and sellSymble() makes the opposite choice, so
// together they name both coins. For BTC and USDT, a true isRUVUased() gives "USDT" here and "BTC"
// there; false swaps them.
QString coinUnit(const FuturesSymbolModel& m) { return (isRUVUased(m) ? m.quoteCoin : m.baseCoin).toUpper(); }
QString sellSymble(const FuturesSymbolModel& m) { return (isRUVUased(m) ? m.baseCoin : m.quoteCoin).toUpper(); }
// Must choose by the same test as coinUnit(), or an amount would be shown with the decimals of the
// other coin. It takes the display precision, not the separate baseCoinPrecision or
// quoteCoinPrecision.
int coinPrecision(const FuturesSymbolModel& m)
{
    return int(isRUVUased(m) ? m.quoteCoinDisplayPrecision : m.baseCoinDisplayPrecision);
}

// Counts the decimals of the contract size from its text: "0.001" has five characters and its
// point at index 1, so 5 - 1 - 1 gives 3. Every size of 1 or more gives 0 without looking at the
// text.
int parPrecision(const FuturesSymbolModel& m)
{
    if (m.contractSize >= 1)
        return 0;
    // The shortest text matters because a double such as 0.1 has no exact binary form; a longer
    // expansion would add digits to the count.
    const QString t = DoubleDecimal::shortestText(m.contractSize);
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : int(t.size() - point - 1);
}

// Works on a copy because remove() edits the string in place. All underscores go, so "btc_usdt"
// becomes "BTCUSDT".
QString contractName(const FuturesSymbolModel& m) { return QString(m.symbol).remove(QLatin1Char('_')).toUpper(); }

// Ignores the case of the contract type. Any type other than PERPETUAL, an empty one included,
// reads as delivery.
QString contractTypeDec(const FuturesSymbolModel& m)
{
    return m.contractType.toUpper() == QLatin1String("PERPETUAL") ? Lt::of().futures_perpetual()
                                                                   : Lt::of().futures_delivery();
}

QString singleShowName(const FuturesSymbolModel& m) { return contractName(m) + QLatin1Char(' ') + contractTypeDec(m); }

// The order of the tests matters: a prediction contract gets its own word before the delivery test
// is made, and only delivery contracts reach the shortening of the name below.
QString showType(const FuturesSymbolModel& m, bool chinese)
{
    if (isPredict(m))
        return Lt::of().flutter_futures_forecast();
    if (!isDelivery(m))
        return Lt::of().futures_perpetual();
    QString name = chinese ? m.cnName : m.enName;
    // Drops the two characters before the last four: "BTCUSDT 240628" has 14 characters, loses
    // those at 8 and 9 and becomes "BTCUSDT 0628". This has to come before the pair is removed,
    // since "240628" alone would fail the length test. Names of eight characters or fewer stay
    // whole.
    if (name.size() > 8)
        name.remove(name.size() - 6, 2);
    // With the pair "BTCUSDT" the example ends as "0628". The match is case-sensitive and removes
    // every occurrence; a name that lacks the pair followed by a space is returned as it is. With
    // an empty pair only the space is left to match, so all spaces disappear.
    return name.remove(m.pair + QLatin1Char(' '));
}

QString deliveryNotPostionShowName(const FuturesSymbolModel& m)
{
    // toUpper() returns a new string, so remove() does not touch the model's own pair.
    const QString first = m.pair.toUpper().remove(QLatin1Char('_'));
    const QString second = (m.symbol.size() > 4 ? m.symbol.left(4) : m.symbol).toUpper();
    return first + QLatin1Char(' ') + second;
}
} // namespace FuturesSymbolModelEx

// The market kind's wire text ends the key, which keeps the kinds apart. Changing the prefix or a
// wire text changes the key, and values saved under the old one are no longer found.
QString keyFuturesSymbolName(KlineMarketType marketKind)
{
    return QStringLiteral("cacheKey_SymbolName_coinType") + klineMarketTypeWire(marketKind);
}
