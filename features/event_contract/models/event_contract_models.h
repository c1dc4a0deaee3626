#pragma once
// The event-contract records: entry switch, symbols with their periods, index history, orders
// (open and settled), coupons, statistics and the user's setting. Amounts, prices and pay rates
// are doubles (pay rates are fractions: 0.85 is 85 %); times are epoch milliseconds. Every reader
// is lenient; the one that throws is the symbol item with a "periods" value of the wrong kind.
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>
#include <stdexcept>

class Lt;

/// A symbol item's "periods" that is neither a list nor null.
class EventContractReadError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct EventContractEntryConfig
{
    bool enabled = false;
    bool contractTopEnabled = false;
    std::optional<QString> iconUrl;
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<QString> jumpUrl;
    std::optional<qint64> sortOrder;

    static EventContractEntryConfig fromJson(const QJsonObject& json);
    /// Used when the server sends none: shown, with the built-in title.
    static EventContractEntryConfig fallback();
};

struct EventContractSymbolPeriod
{
    qint64 period = 0;
    qint64 durationSeconds = 0;
    std::optional<qint64> sortOrder;
    std::optional<double> higherPayRate;
    std::optional<double> lowerPayRate;
    std::optional<double> minStakeAmount;
    std::optional<double> maxStakeAmount;
    std::optional<QString> label;
    qint64 maxHoldingOrders = 0;

    static EventContractSymbolPeriod fromJson(const QJsonObject& json);
    bool operator==(const EventContractSymbolPeriod&) const = default;
};

struct EventContractSymbolListItem
{
    qint64 id = 0;
    QString symbol;
    QString displaySymbol;
    std::optional<QString> icon;
    double higherPayRate = 0;
    double lowerPayRate = 0;
    QList<EventContractSymbolPeriod> periods;
    int pricePrecision = 4;

    /// Throws EventContractReadError for a "periods" value that is neither a list nor null.
    static EventContractSymbolListItem fromJson(const QJsonObject& json);
    /// The symbol key in API form: BTCUSDT gives btc_usdt.
    QString apiSymbol() const;
    // What the pair header and the symbol picker show.
    bool showHeaderSubtitle() const;
    std::optional<QString> hardcodedPickerAlias(const Lt& lt) const;
    std::optional<QString> headerSubtitle(const Lt& lt) const;
    QString pickerListTitle(const Lt& lt) const;
    int higherPayPercent() const;
    int lowerPayPercent() const;
    bool operator==(const EventContractSymbolListItem&) const = default;
};

struct EventContractRuleSymbolRow
{
    QString displaySymbol;
    double minStakeAmount = 0;
    double maxStakeAmount = 0;
    bool operator==(const EventContractRuleSymbolRow&) const = default;
};

/// What the trade panel shows for the selected symbol and period; built here, never read.
struct EventContractSnapshot
{
    double higherPayRate = 0;
    double lowerPayRate = 0;
    double indexPrice = 0;
    qint64 maxHoldingOrders = 0;
    QList<EventContractRuleSymbolRow> ruleRows;

    static EventContractSnapshot emptyWithRuleRows() { return {}; }
    bool operator==(const EventContractSnapshot&) const = default;
};

struct EventContractIndexHistoryItem
{
    qint64 timeMillis = 0;
    double price = 0;
    bool operator==(const EventContractIndexHistoryItem&) const = default;
};

struct EventContractIndexHistoryPageData
{
    QList<EventContractIndexHistoryItem> items;
    qint64 total = 0;
    qint64 page = 1;
    qint64 pageSize = 0;
};

/// One order, open or settled.
struct EventContractPosition
{
    QString id;
    std::optional<QString> bizId;
    std::optional<qint64> uid;
    std::optional<qint64> accountId;
    std::optional<QString> tenantId;
    std::optional<QString> clientOrderId;
    std::optional<QString> messageKey;
    std::optional<qint64> messageType;
    std::optional<QString> symbolId;
    QString symbol;
    QString direction;
    bool isHigher = false;
    qint64 durationSeconds = 0;
    double strikePrice = 0;
    double stakeAmount = 0;
    std::optional<QString> stakeCurrency;
    double payoutRate = 0;
    double expectedReturnAmount = 0;
    qint64 createdTime = 0;
    qint64 updatedTime = 0;
    qint64 openTime = 0;
    qint64 expireTime = 0;
    QString status;
    QString result;
    std::optional<double> settlePrice;
    std::optional<qint64> settleTime;
    std::optional<double> pnl;
    QJsonValue riskSnapshot;
    std::optional<QJsonObject> ext;
    std::optional<double> indexPrice;
    std::optional<double> closePrice;
    std::optional<qint64> couponId;
    std::optional<QString> couponType;

    static EventContractPosition fromJson(const QJsonObject& json);
    /// The order-open push's two figures over this position; the rest, coupon included, as it was.
    EventContractPosition withStrikeAndOpenTime(qint64 newOpenTime, double newStrikePrice) const
    {
        EventContractPosition copy = *this;
        copy.openTime = newOpenTime;
        copy.strikePrice = newStrikePrice;
        return copy;
    }
    bool operator==(const EventContractPosition&) const = default;
};

/// A settled position as its cell shows it, in the positions section and the transaction history.
struct EventContractClosedHistoryRow
{
    QString id;
    std::optional<QString> symbolId;
    QString symbol;
    QString direction;
    double stakeAmount = 0;
    double payoutRate = 0;
    double strikePrice = 0;
    double settlePrice = 0;
    double pnl = 0;
    qint64 createdTime = 0;
    qint64 settleTime = 0;
    std::optional<QString> couponType;

    static EventContractClosedHistoryRow fromPosition(const EventContractPosition& position);
    bool bullish() const;
    /// "+5.00", "-3.20", "+0.00": no separators, a draw counts as a gain.
    QString pnlText() const;
    /// -1, 0 or 1: picks the colour of the profit text.
    int pnlSign() const;
    /// "MM-dd HH:mm:ss" local, "--" below 1.
    static QString formatTime(qint64 millis);
    /// "None" without a coupon, else the coupon's kind.
    static QString welfareCouponDisplayForType(const Lt& lt, const std::optional<QString>& couponType);
};

struct EventContractOpenOrderPage
{
    QList<EventContractPosition> items;
    bool hasNext = false;
    std::optional<QString> nextFromId;

    static EventContractOpenOrderPage fromJson(const QJsonObject& json);
};

struct EventContractCoupon
{
    qint64 id = 0;
    QString type;
    QString typeName;
    QString status;
    double minStake = 0;
    double maxStake = 0;
    qint64 expireTime = 0;

    static EventContractCoupon fromJson(const QJsonObject& json);
    bool isAvailable() const { return status == QLatin1String("AVAILABLE"); }
    bool isFreeOrder() const { return type.trimmed().toUpper() == QLatin1String("FREE_ORDER"); }
    bool isDoubleProfit() const { return type.trimmed().toUpper() == QLatin1String("DOUBLE_PROFIT"); }
    /// A limit of 0 is no limit; a stake of 0 or less (nothing typed yet) always matches.
    bool matchesStake(double stake) const;
    bool operator==(const EventContractCoupon&) const = default;

    // Labels of the coupon card and the trade panel.
    QString hubLeftTypeLabel(const Lt& lt) const;
    QString stakeUsageRestrictionLine(const Lt& lt) const;
    /// The expiry date when the coupon has one, else "Long-term available".
    QString validityLine(const Lt& lt) const;
    /// Available, not yet expired, and expiring within 7 whole days of nowMs.
    bool isExpiringSoon(qint64 nowMs) const;
    /// 10 for a whole amount, else two decimals rounded (12.50).
    static QString formatStakeAmount(double amount);
};

/// What the coupon picker answers: a coupon, or the choice to use none.
struct EventContractCouponPickResult
{
    std::optional<EventContractCoupon> coupon;
    bool cleared = false;

    static EventContractCouponPickResult selected(const EventContractCoupon& c) { return {c, false}; }
    static EventContractCouponPickResult none() { return {std::nullopt, true}; }
};

struct EventContractUserSetting
{
    bool orderConfirmEnabled = true;
    static EventContractUserSetting fromJson(const QJsonObject& json);
};

struct EventContractTransactionSummary
{
    double totalPnl = 0;
    qint64 totalOrders = 0;
    double winRate = 0;
    double totalStakeAmount = 0;
    double totalProfit = 0;
    double totalLoss = 0;

    static EventContractTransactionSummary fromJson(const std::optional<QJsonObject>& json);

    // Two decimals, no grouping; a gain carries "+", a loss its own "-".
    QString totalPnlUsdtDisplay(const Lt& lt) const;
    /// The server sends a percentage already: 55.5 reads 55.50%.
    QString winRateDisplay() const;
    QString contractAmountDisplay(const Lt& lt) const;
    QString totalRevenueDisplay(const Lt& lt) const;
    /// The loss comes unsigned and is shown negated.
    QString totalLossRowDisplay(const Lt& lt) const;
};

struct EventContractPlaceOrderResult
{
    bool success = false;
    std::optional<QString> message;
    std::optional<QString> orderId;
};

EventContractIndexHistoryPageData parseIndexHistoryData(const QJsonObject& json);
QList<EventContractCoupon> parseEventContractCouponList(const QJsonValue& value);
QList<EventContractSymbolPeriod> eventContractSortedPeriods(const EventContractSymbolListItem& item);
EventContractSnapshot eventContractSnapshotFromSymbolConfig(const EventContractSymbolListItem& item,
                                                            const EventContractSymbolPeriod& period);
/// "--" below a second, else the largest whole unit: days, hours, minutes, seconds.
QString eventContractFormatDurationSeconds(qint64 seconds, const Lt& lt);
