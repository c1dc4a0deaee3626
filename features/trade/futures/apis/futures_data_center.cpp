/*
 * Answers questions about contracts, positions, orders, balances and prices by scanning the lists
 * and maps of one FuturesState. Where a lookup has both a market and a state overload, the market
 * one fetches the state and calls the other, so code with several lookups to make can hold one
 * state and use that form throughout. Unit conversion and the available balance are built on these
 * lookups, the latter joining the balance record with the figures of FuturesPositionMath.
 */
#include "features/trade/futures/apis/futures_data_center.h"

#include "common/market/decimal_ext.h"
#include "features/trade/futures/models/math/futures_position_math.h"
#include "features/trade/futures/models/math/futures_risk_index.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/utils/unit_converter.h"

namespace {
const FuturesState& stateOf(KlineMarketType market) { return futuresStateProvider(market).state(); }

bool sameSymbol(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Looks only at the selected contract, symbolM, and compares its symbol exactly, whereas
// findPosition ignores case by default. Null means that this side has no ordinary position there.
const FuturesPositionModel* sidePosition(const FuturesState& s, LongShortDirection side)
{
    return FuturesDataCenter::findPosition(s, side, s.symbolM.symbol, Qt::CaseSensitive);
}
} // namespace

namespace FuturesSateNotifierEx {
LeverageType getLeverType(const FuturesState& s, LongShortDirection side)
{
    const FuturesPositionModel* p = sidePosition(s, side);
    const QString& type = p ? p->positionType : s.symbolM.initPositionType;
    // Only the exact text CROSSED gives cross margin; any other value falls to isolated.
    return type == QLatin1String("CROSSED") ? LeverageType::CROSS : LeverageType::ISOLATED;
}

qint64 getLeverage(const FuturesState& s, LongShortDirection side)
{
    qint64 lever = s.symbolM.initLeverage;
    if (!s.symbolLeverList.isEmpty()) {
        // The cap is the highest maxLeverage among the brackets. With brackets of 50 and 10, an
        // initial leverage of 100 becomes 50, while an initial 20 stays 20.
        qint64 top = 0;
        for (const FuturesLeverageModel& b : s.symbolLeverList) {
            // Brackets come as whole-number texts; a fraction counts by its whole part.
            const qint64 v = StringDecimal::decimal(b.maxLeverage).toInt64().value_or(0);
            top = std::max(top, v);
        }
        // top stays 0 when no bracket gives a positive number. The initial leverage is then kept,
        // as a cap of 0 would wipe it out.
        if (top > 0)
            lever = std::min(top, lever);
    }
    // A held position has the last word: its leverage replaces the capped value and is not itself
    // capped by the brackets.
    if (const FuturesPositionModel* p = sidePosition(s, side))
        lever = p->leverage;
    return lever;
}
} // namespace FuturesSateNotifierEx

FuturesSymbolModel FuturesDataCenter::getSymbolModel(const FuturesState& s, const QString& symbol)
{
    for (const FuturesSymbolModel& m : s.allSymbolList) {
        if (sameSymbol(m.symbol, symbol))
            return m;
    }
    return FuturesSymbolModel{};
}

FuturesSymbolModel FuturesDataCenter::getSymbolModel(KlineMarketType market, const QString& symbol)
{
    return getSymbolModel(stateOf(market), symbol);
}

QList<FuturesLeverageModel> FuturesDataCenter::getLeverList(const FuturesState& s, const QString& symbol)
{
    for (const FuturesLeverageResult& r : s.allLeverList) {
        if (r.symbol == symbol)
            return r.leverageBrackets;
    }
    return {};
}

QList<FuturesLeverageModel> FuturesDataCenter::getLeverList(KlineMarketType market, const QString& symbol)
{
    return getLeverList(stateOf(market), symbol);
}

QList<FuturesPositionModel> FuturesDataCenter::getPositionList(KlineMarketType market, const QString& symbol)
{
    QList<FuturesPositionModel> out;
    for (const FuturesPositionModel& p : stateOf(market).allPositionList) {
        if (sameSymbol(p.symbol, symbol))
            out.append(p);
    }
    return out;
}

// The pointer leads into allPositionList of the given state, so it is good only while that state
// lives and its list is unchanged; use getPositionModel for a copy to keep. The first match wins,
// and the side must equal the text of longShortKey exactly.
const FuturesPositionModel* FuturesDataCenter::findPosition(const FuturesState& s, LongShortDirection side,
                                                            const QString& symbol, Qt::CaseSensitivity cs)
{
    const QString key = longShortKey(side);
    for (const FuturesPositionModel& p : s.allPositionList) {
        if (p.symbol.compare(symbol, cs) == 0 && !p.welfareAccount && p.positionSide == key)
            return &p;
    }
    return nullptr;
}

FuturesPositionModel FuturesDataCenter::getPositionModel(const FuturesState& s, LongShortDirection side,
                                                         const QString& symbol)
{
    const FuturesPositionModel* p = findPosition(s, side, symbol);
    return p ? *p : FuturesPositionModel{};
}

FuturesPositionModel FuturesDataCenter::getPositionModel(KlineMarketType market, LongShortDirection side,
                                                         const QString& symbol)
{
    return getPositionModel(stateOf(market), side, symbol);
}

bool FuturesDataCenter::isHavePosition(KlineMarketType market, const QString& symbol)
{
    for (const FuturesPositionModel& p : stateOf(market).allPositionList) {
        // A record whose size is zero does not count as a position, so its presence in the list is
        // not enough.
        if (sameSymbol(p.symbol, symbol) && !p.welfareAccount && StringDecimal::decimal(p.positionSize).isPositive())
            return true;
    }
    return false;
}

bool FuturesDataCenter::isHaveEntrust(KlineMarketType market, const QString& symbol)
{
    // Unlike positions, orders are counted by presence alone, without a look at their size. Only
    // the limit and market order list is searched.
    for (const FuturesOrderModel& o : stateOf(market).allLimitMarketEntrustList) {
        if (sameSymbol(o.symbol, symbol) && !o.welfareAccount)
            return true;
    }
    return false;
}

bool FuturesDataCenter::isHavePositionOrEntrust(KlineMarketType market, const QString& symbol)
{
    return isHavePosition(market, symbol) || isHaveEntrust(market, symbol);
}

// The pointer leads into balanceModelList of the given state and shares its lifetime. The overload
// that takes a market returns a copy, which outlives later changes of the state.
const FuturesBalanceModel* FuturesDataCenter::getUserBalance(const FuturesState& s, const QString& coin)
{
    for (const FuturesBalanceModel& b : s.balanceModelList) {
        if (b.coin.compare(coin, Qt::CaseInsensitive) == 0)
            return &b;
    }
    return nullptr;
}

std::optional<FuturesBalanceModel> FuturesDataCenter::getUserBalance(const QString& coin, KlineMarketType market)
{
    const FuturesBalanceModel* b = getUserBalance(stateOf(market), coin);
    return b ? std::optional<FuturesBalanceModel>(*b) : std::nullopt;
}

// The maps are searched by the exact symbol, so a spelling that getSymbolModel would accept in
// another case gives "0" here. Callers that divide by the price must expect that zero.
QString FuturesDataCenter::getMathPrice(const FuturesState& s, const QString& symbol, CoinSelectedPrice kind)
{
    switch (kind) {
    case CoinSelectedPrice::MARK: {
        const auto it = s.allMarkPriceMap.constFind(symbol);
        return it == s.allMarkPriceMap.cend() ? QStringLiteral("0") : it->p;
    }
    case CoinSelectedPrice::NEW: {
        const auto it = s.allCoinTickersMap.constFind(symbol);
        return it == s.allCoinTickersMap.cend() ? QStringLiteral("0") : it->c;
    }
    case CoinSelectedPrice::INDEX: {
        const auto it = s.allIndexPriceMap.constFind(symbol);
        return it == s.allIndexPriceMap.cend() ? QStringLiteral("0") : it->p;
    }
    }
    return QStringLiteral("0");
}

QString FuturesDataCenter::getMathPrice(KlineMarketType market, const QString& symbol,
                                        std::optional<CoinSelectedPrice> priceType)
{
    // value_or evaluates its argument first, so the chosen price kind is read even when the caller
    // passes one.
    return getMathPrice(stateOf(market), symbol, priceType.value_or(priceTypeProvider()()));
}

int FuturesDataCenter::getCountPrecision(KlineMarketType market, const FuturesSymbolModel& symbol)
{
    const int d = int(isUsdtMarginedMarket(market) ? symbol.quoteCoinDisplayPrecision
                                                   : symbol.baseCoinDisplayPrecision);
    // Contracts are whole, hence 0 decimals. The amount unit takes its precision from the
    // contract, and any other unit uses the display precision picked above: the quote coin's in a
    // USDT-margined market, the base coin's elsewhere.
    switch (stateOf(market).unitType) {
    case UnitType::cont:
        return 0;
    case UnitType::amount:
        return FuturesSymbolModelEx::parPrecision(symbol);
    default:
        return d;
    }
}

qint64 FuturesDataCenter::getZhang(KlineMarketType market, const QString& amount, LongShortDirection side,
                                   const QString& symbol)
{
    const FuturesState& s = stateOf(market);
    const FuturesSymbolModel m = getSymbolModel(s, symbol);
    // This is the last price whatever kind the user has chosen. Pass the symbol as the ticker map
    // spells it: the contract lookup ignores case, but this one does not and would yield "0".
    const QString price = getMathPrice(s, symbol, CoinSelectedPrice::NEW);
    return UnitConverter::getZhang(amount, price, isUsdtMarginedMarket(market), 1, price,
                                   DoubleDecimal::shortestText(m.contractSize), side, s.unitType);
}

QString FuturesDataCenter::zhangToShowAmounts(KlineMarketType market, const FuturesSymbolModel& symbol, qint64 zhang,
                                              std::optional<QString> price)
{
    // A price given by the caller is used as it is. Without one, the price kind the user has
    // chosen applies, not necessarily the last price as in getZhang.
    const QString p = price ? *price : getMathPrice(market, symbol.symbol);
    return UnitConverter::getShowAmounts(FuturesSymbolModelEx::isRUVUased(symbol),
                                         DoubleDecimal::shortestText(symbol.contractSize), p,
                                         stateOf(market).unitType, zhang, 1);
}

QString FuturesDataCenter::getRealAvailableBalance(KlineMarketType market, int scale, const FuturesSymbolModel& symbol)
{
    // The order form asks for it several times per refresh (each side's maximum and the cost).
    const QString key = QStringLiteral("available|%1|%2|%3|%4|%5")
                            .arg(symbol.symbol, symbol.underlyingType, symbol.baseCoin, symbol.quoteCoin)
                            .arg(scale);
    // The market needs no place in the key because it already selects the index that holds the
    // memo. Any further argument that changes the result has to join the key, or calls that differ
    // only in it would share one entry.
    return FuturesRiskIndex::of(market).memo(key, [&] { return realAvailableBalance(market, scale, symbol); });
}

QString FuturesDataCenter::realAvailableBalance(KlineMarketType market, int scale, const FuturesSymbolModel& symbol)
{
    const FuturesPositionMath math(market, FuturesPositionModel{}, symbol);
    // f enters the balance as a signed amount: an available balance of 100 with f at -30 leaves
    // 70.
    const Decimal f = math.mathMinPNL_cross();
    const Decimal mm = math.mathMaintainMargins_cross();
    const FuturesState& s = stateOf(market);
    const FuturesBalanceModel* b = getUserBalance(s, FuturesSymbolModelEx::buySymble(symbol));
    if (!b)
        return QStringLiteral("0");
    Decimal balance = StringDecimal::decimal(b->availableBalance) + f;
    const bool bothCross = FuturesSateNotifierEx::getLeverType(s, LongShortDirection::LONG) == LeverageType::CROSS
                           && FuturesSateNotifierEx::getLeverType(s, LongShortDirection::SHORT) == LeverageType::CROSS;
    // With at least one side isolated and f no lower than the crossed margin less mm, the balance
    // is rebuilt from the wallet instead. Say the crossed margin is 20 and mm is 5, so the
    // threshold is 15: f = 20 passes it, and a wallet of 500 less 200 isolated, 50 frozen and 5
    // for mm gives 245. With f = -30 the first sum stands.
    if (!bothCross && f >= StringDecimal::decimal(b->crossedMargin) - mm) {
        balance = StringDecimal::decimal(b->walletBalance) - StringDecimal::decimal(b->isolatedMargin)
                  - StringDecimal::decimal(b->openOrderMarginFrozen) - mm;
    }
    // A negative balance is raised to zero before rounding. Flooring means the text never promises
    // more than there is: 70.129 at scale 2 becomes 70.12.
    return DecimalEx::scaleString(DecimalEx::max(balance, Decimal()), scale, RoundingMode::floor);
}
