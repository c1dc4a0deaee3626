#pragma once
// Small records of the spot and futures sockets and REST answers that the follow repositories
// pass on. Figures stay decimal texts; a value of the wrong JSON type fails the record.
#include "common/market/depth_models.h"
#include "features/trade/common/models/futures_market_records.h"
#include "features/trade/common/models/futures_position_model.h"

#include <QJsonObject>
#include <QString>
#include <optional>

/// One spot symbol's 24-hour ticker (REST and the spot socket).
struct SpotTicker24h
{
    std::optional<QString> s{}, cr{}, o{}, h{}, l{}, c{}, q{}, v{};
    static SpotTicker24h fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

/// One spot trade of the latest-trades channel.
struct SpotTrade
{
    std::optional<QString> s;
    std::optional<qint64> t;
    std::optional<QString> p, q;
    /// true (or absent): shown in the falling colour; false: in the rising colour.
    std::optional<bool> b{};
    static SpotTrade fromWsJson(const QJsonObject& json);
    static SpotTrade fromJson(const QJsonObject& json, const QString& symbol);
};

/// One copy-trading order of the "leader_order" / "follower_order" events; the event only asks for
/// a reload, so only the id is kept.
struct SpotCopyTradeOrder
{
    std::optional<QString> i;
    /// Throws RecordParseError when "s", "i", "bs", "ss", "bp", "tp", "ts", "lo", "ln" or "la" is
    /// there but no text, or "w" there but no boolean.
    static SpotCopyTradeOrder fromJson(const QJsonObject& json);
};

// ---- futures socket payloads ------------------------------------------------------------------

struct FuturesTrade
{
    std::optional<QString> s;
    std::optional<qint64> t;
    std::optional<QString> p, a, m;
    static FuturesTrade fromJson(const QJsonObject& json);
};

struct FuturesTicker
{
    std::optional<QString> s;
    std::optional<qint64> t;
    std::optional<QString> r, o, l, h, c, a, v;
    static FuturesTicker fromJson(const QJsonObject& json);
    /// "s", "r", "o", "l", "h", "c", "a", "v", "t"; absent ones as null.
    QJsonObject toMap() const;
};

enum class MarkIndexKind { markPrice, indexPrice };
using FuturesMarkIndexPriceType = MarkIndexKind;

struct FuturesMarkIndexPrice
{
    std::optional<QString> s, p;
    std::optional<qint64> t;
    MarkIndexKind kind = MarkIndexKind::markPrice;
    static FuturesMarkIndexPrice fromJson(const QJsonObject& json, MarkIndexKind kind);
    /// "s", "p", "t"; absent ones as null. The kind is not written: the topic names it.
    QJsonObject toMap() const;
};

struct FuturesFundRate
{
    std::optional<QString> s, r;
    /// "t" must be a whole number when sent; it is not kept.
    static FuturesFundRate fromJson(const QJsonObject& json);
};

/// The user-channel payloads keep their object; screens read the fields they need.
struct FuturesUserRecord
{
    QJsonObject json;
    QString text(const char* key) const { return json.value(QLatin1String(key)).toString(); }
};
// Balances, positions and the order model are typed records of the futures core.
struct FuturesOrder : FuturesUserRecord
{
    /// Read from the socket's order form, whose id is "orderId" (the REST form's is "id").
    bool wsForm = false;
    /// The socket form carries "orderId" where the REST form has "id".
    QString orderId() const { return json.contains(QStringLiteral("orderId")) ? text("orderId") : text("id"); }
    static FuturesOrder fromJson(const QJsonObject& j) { return {{j}, false}; }
    static FuturesOrder fromWsJson(const QJsonObject& j) { return {{j}, true}; }
    /// Its 46 fields under the order model's keys (id under "orderId"), an absent one as null. A value
    /// of the wrong JSON type throws RecordParseError; the two delegate prices are any text of a number.
    QJsonObject toMap() const;
};
struct FuturesProfitOrder : FuturesUserRecord
{
    static FuturesProfitOrder fromJson(const QJsonObject& j) { return {{j}}; }
    /// Its 28 fields under their own names, an absent one as null; a value of the wrong JSON type
    /// throws RecordParseError, but for the two delegate prices (any text of a number, or a number).
    QJsonObject toMap() const;
};
/// A fill of one of the user's orders; "quantity", "marginUnfrozen" (texts) and "timestamp" (a whole
/// number) are only checked.
struct FuturesTradeOrder
{
    std::optional<QString> orderId, price;
    static FuturesTradeOrder fromJson(const QJsonObject& json);
};
/// Its arrival is the whole message; its texts are only checked, so a malformed one is dropped.
struct FuturesNotify : FuturesUserRecord { static FuturesNotify fromJson(const QJsonObject& j); };

// ---- what the follows hand to screens ---------------------------------------------------------

struct TickerModel
{
    QString symbol;
    std::optional<QString> changeRate, low, high, lastPrice;
    /// Spot "q": the base coin traded; futures "a": the contracts traded.
    std::optional<QString> amount;
    /// "v": the quote value traded (the base coin for coin-margined contracts).
    std::optional<QString> volume;
    /// Change rate × 100 with 2 decimals, "0" when absent.
    QString getCrValue() const;
};
TickerModel toTickerModel(const SpotTicker24h& t);
TickerModel toTickerModel(const FuturesTicker& t);

struct TradeModel
{
    qint64 time = 0;
    QString price, amount, symbol;
    bool side = false;
};
TradeModel toTradeRecordModel(const SpotTrade& t);
TradeModel toTradeRecordModel(const FuturesTrade& t);
