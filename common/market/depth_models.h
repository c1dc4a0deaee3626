#pragma once
// Order-book and candle records as the REST snapshots and the socket updates deliver them.
// Prices and quantities are read straight from the frame's texts into exact decimals.
#include "common/market/record_readers.h"
#include "platform/decimal/decimal.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <stdexcept>
#include <vector>

enum class DepthType { bid, ask };

/// One level: exact price and quantity.
struct DepthLevel
{
    Decimal price;
    Decimal quantity;
};

/// A coupon-bound level, keyed by its coupon id.
struct SpotNftDepth
{
    QString nftId;
    QString price;
    QString quantity;
};

struct DepthSide
{
    std::vector<DepthLevel> levels; ///< in the order received; a repeated price keeps the last
    std::vector<SpotNftDepth> nfts;
    bool hasThreePart = false;
};

/// Reads [[price, qty], ...] (and [price, qty, nftId]) entries. Other entries are skipped; an
/// element that is not a text, or a text that is not a number, fails the parse. With pairsOnly
/// (the futures book) only two-text entries are read and every other entry is skipped.
DepthSide parseDepthSide(const QJsonArray& entries, bool pairsOnly = false);

struct SpotDepth
{
    std::optional<qint64> time;
    std::optional<qint64> lastUpdateId;
    std::optional<qint64> firstUpdateId;
    QString symbol;
    DepthSide bids;
    DepthSide asks;
    bool hasNftLevels = false;

    /// REST: "timestamp", "lastUpdateId", required "bids"/"asks".
    static SpotDepth fromJson(const QJsonObject& json, const QString& symbol);
    /// Socket: "t", "i", "fi", "s", optional "b"/"a".
    static SpotDepth fromWsJson(const QJsonObject& json);
};

struct FuturesDepth
{
    std::optional<qint64> u;
    std::optional<QString> s;
    DepthSide b;
    DepthSide a;
    static FuturesDepth fromJson(const QJsonObject& json);
};

struct FuturesDepthUpdate
{
    std::optional<qint64> t;
    qint64 u = 0;
    qint64 fu = 0;
    std::optional<QString> s;
    DepthSide b;
    DepthSide a;
    /// "u" and "fu" are texts holding integers; "b" and "a" are required.
    static FuturesDepthUpdate fromWsJson(const QJsonObject& json);
};

/// Raised by the producer's listener path for a crossed book.
class DepthPriceErrorException : public std::runtime_error
{
public:
    DepthPriceErrorException() : std::runtime_error(" 出现倒挂价格行为") {}
};

/// Raised when an update does not continue the last applied one.
class DepthContinuousException : public std::runtime_error
{
public:
    DepthContinuousException() : std::runtime_error("深度推送不连续") {}
};

// ---- candles ----------------------------------------------------------------------------------

/// The chart's candle as the trade data layer hands it over.
struct KLineEntityData
{
    double open = 0, close = 0, high = 0, low = 0, vol = 0;
    std::optional<double> amount;
    qint64 time = 0;
    bool operator==(const KLineEntityData&) const = default;
};

struct SpotKline
{
    std::optional<qint64> t;
    std::optional<QString> o, c, h, l, q;
    static SpotKline fromJson(const QJsonObject& json);
    static SpotKline fromWsJson(const QJsonObject& json);
    KLineEntityData toKLineEntity() const;
};

namespace record {
KLineEntityData toCandle(std::optional<qint64> t, const std::optional<QString>& o, const std::optional<QString>& c,
                         const std::optional<QString>& h, const std::optional<QString>& l,
                         const std::optional<QString>& sixth);
} // namespace record
