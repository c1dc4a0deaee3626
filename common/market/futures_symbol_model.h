#pragma once
// One futures contract as the server describes it. Every field is always present: a missing or
// unusable value takes its default, so the record read from an empty map is the empty contract
// that stands in wherever none is known.
#include "common/market/kline_market_type.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

struct FuturesSymbolModel
{
    /// Every digit kept; 0 when the id sent is no whole number.
    qint64 id = 0;
    double minStepPrice = 0;
    QString baseCoin;
    QString quoteCoin;
    qint64 baseCoinPrecision = 0;
    qint64 baseCoinDisplayPrecision = 0;
    double basicMaintMarginRate = 0;
    double basicStartMarginRate = 0;
    double contractSize = 0;
    QString contractSizeString;
    qint64 deliveryDate = 0;
    QString contractType;
    qint64 initLeverage = 0;
    QString initPositionType;
    double makerFee = 0;
    qint64 maxEntrusts = 0;
    double maxNotional = 0;
    qint64 maxOpenOrders = 0;
    double maxPrice = 0;
    double maxQty = 0;
    double minNotional = 0;
    double minPrice = 0;
    double minQty = 0;
    double multiplierDown = 0;
    double multiplierUp = 0;
    QString pair;
    qint64 pricePrecision = 0;
    qint64 quantityPrecision = 0;
    qint64 quoteCoinPrecision = 0;
    qint64 quoteCoinDisplayPrecision = 0;
    qint64 state = 0;
    QString supportEntrustType;
    QString supportOrderType;
    QString supportTimeInForce;
    QString supportPositionType;
    QString cnName;
    QString enName;
    bool tradeSwitch = false;
    qint64 onboardDate = 0;
    QString cnDesc;
    QString enDesc;
    QString symbol;
    double takerFee = 0;
    QString underlyingType;
    QString liquidationFee;
    double marketTakeBound = 0;
    bool isCollection = false;
    qint64 depthPrecisionMerge = 0;
    bool isDisplay = false;
    QStringList plates;
    QStringList labels;

    /// Numbers in any form never fail (0 instead); a text, flag or list key of another JSON type
    /// throws RecordParseError.
    static FuturesSymbolModel fromMap(const QJsonObject& json);
    /// The 51 keys with their values as held; fromMap of it gives an equal record.
    QJsonObject toMap() const;

    friend bool operator==(const FuturesSymbolModel&, const FuturesSymbolModel&) = default;
};

namespace FuturesSymbolModelEx {
inline bool isRUVUased(const FuturesSymbolModel& m) { return m.underlyingType == QLatin1String("U_BASED"); }
inline bool isPerpetual(const FuturesSymbolModel& m) { return m.contractType == QLatin1String("PERPETUAL"); }
inline bool isPredict(const FuturesSymbolModel& m) { return m.contractType == QLatin1String("PREDICT"); }
inline bool isDelivery(const FuturesSymbolModel& m) { return !isPerpetual(m) && !isPredict(m); }
/// The margin coin, upper case: the quote coin of a USDT-margined contract, else the base coin.
QString coinUnit(const FuturesSymbolModel& m);
inline QString buySymble(const FuturesSymbolModel& m) { return coinUnit(m); }
QString sellSymble(const FuturesSymbolModel& m);
inline QString priceUnit(const FuturesSymbolModel& m) { return m.quoteCoin.toUpper(); }
int coinPrecision(const FuturesSymbolModel& m);
/// Decimals of the contract size (0 from 1 up; 0.0 counts one; exponent texts none).
int parPrecision(const FuturesSymbolModel& m);
/// "BTCUSDT" from "btc_usdt".
QString contractName(const FuturesSymbolModel& m);
/// "Perp" when the upper-cased kind is perpetual, else "Delivery".
QString contractTypeDec(const FuturesSymbolModel& m);
QString singleShowName(const FuturesSymbolModel& m);
/// The header's kind label.
QString showType(const FuturesSymbolModel& m, bool chinese);
QString deliveryNotPostionShowName(const FuturesSymbolModel& m);
} // namespace FuturesSymbolModelEx

/// Where the last contract chosen on a futures market kind is stored.
QString keyFuturesSymbolName(KlineMarketType marketKind);
