/*
 * Turns stored settings, server records and the user's orders into the plain values a chart draws,
 * keeping nothing between calls. Both fill loaders take their range from fillsWindow, await one
 * request and answer none when it gives no page, which differs from an empty list of marks. Open
 * orders pass through two stages: futuresOpenOrderLines fetches and joins them, then
 * futuresOrderLines filters, sorts, cuts and converts without any request, so that stage can run
 * on its own.
 */
#include "features/trade/kline/utils/k_line_chart_data.h"

#include "features/trade/common/apis/spot_repository.h"
#include "features/trade/common/kline_settings/kline_indicator_prefs.h"
#include "features/trade/common/utils/dateformat.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/utils/unit_converter.h"
#include "features/trade/kline/indicator/kline_indicator_settings_utils.h"
#include "l10n/lt_runtime.h"
#include "platform/core/clock.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace KlineChartData {

IndicatorParams storedParams()
{
    // The preferences are applied to a temporary default style and read back from it, so settings
    // that are not stored keep the style's defaults.
    ChartStyle computed;
    KlineIndicatorSettingsUtils::apply(computed, KlineIndicatorPrefs::read());
    return IndicatorParams::from(computed.mainStyle, computed.secondaryStyle);
}

KLineList toCandles(const QList<KLineEntityData>& data)
{
    KLineList out;
    out.reserve(size_t(data.size()));
    for (const KLineEntityData& d : data)
        out.push_back(KLineEntity::fromCustom(d.open, d.high, d.low, d.close, d.vol, d.amount, d.time));
    return out;
}

QString formatPrice(double value, std::optional<int> precision)
{
    if (!std::isfinite(value))
        return QStringLiteral("-");
    DecimalFormat f;
    // Equal scale and minDigits fix the number of decimals: 1234.5 at 2 gives "1,234.50". The
    // clamp turns -1 into 0 and 30 into 18.
    if (precision)
        f.scale = f.minDigits = std::clamp(*precision, 0, 18);
    return NumExt::toDecimalString(value, f).value_or(QStringLiteral("-"));
}

std::optional<double> readNumber(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    bool ok = false;
    const double v = text->toDouble(&ok);
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

std::pair<qint64, qint64> fillsWindow()
{
    // The clock is read once, so both ends belong to the same day even if midnight passes
    // meanwhile. Going back by calendar days, not by 30 times 24 hours, keeps the start at the
    // beginning of a local day across a daylight-saving change.
    const QDate today = Clock::instance().now().toLocalTime().date();
    // The window closes on today's last whole second, as the order service counts it.
    return {today.addDays(-30).startOfDay().toMSecsSinceEpoch(), QDateTime(today, QTime(23, 59, 59)).toMSecsSinceEpoch()};
}

namespace {
// Only the exact text "BUY" is a buy; anything else, a missing side included, becomes a sell.
OrderDirection sideOf(const QString& side)
{
    return side == QLatin1String("BUY") ? OrderDirection::buy : OrderDirection::sell;
}

// Reads a JSON number or a numeric string alike. An absent or unreadable field gives 0, which
// futuresFillMarks drops and the newest-first sort puts behind real times.
qint64 integer(const FuturesOrder& o, const char* key)
{
    return o.json.value(QLatin1String(key)).toVariant().toLongLong();
}

// A contract count: 0 when absent, nothing when it is not a whole number.
std::optional<qint64> wholeCount(const FuturesOrder& o, const char* key)
{
    const QJsonValue v = o.json.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return 0;
    // A JSON number 3.0 counts as 3 and 3.5 gives nothing. Text is stricter: "3" passes, but "3.0"
    // does not parse as an integer.
    if (v.isDouble()) {
        const double d = v.toDouble();
        return std::isfinite(d) && d == std::floor(d) ? std::optional<qint64>(qint64(d)) : std::nullopt;
    }
    bool ok = false;
    const qint64 n = v.toString().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// Unlike wholeCount, an absent field is none and not 0, so an order without a price cannot be
// drawn at 0.
std::optional<double> number(const FuturesOrder& o, const char* key)
{
    const QJsonValue v = o.json.value(QLatin1String(key));
    return v.isUndefined() || v.isNull() ? std::nullopt : readNumber(v.toVariant().toString());
}
} // namespace

// The strings are taken by value because the coroutine still needs them after it suspends, when a
// caller's temporaries may be gone.
QCoro::Task<std::optional<std::vector<HistoryOrderEntity>>> spotFillMarks(QString bizType, QString symbol, bool asServed)
{
    const auto [start, end] = fillsWindow();
    SpotRepository repo;
    const std::optional<SpotTradeInfoPaging> page = co_await repo.getTrade(bizType, symbol, start, end);
    if (!page)
        co_return std::nullopt;
    std::vector<HistoryOrderEntity> marks;
    for (const SpotTradeInfo& t : page->items.value_or(QList<SpotTradeInfo>())) {
        // A fill without a time has no place on the chart, so it is dropped even with asServed. A
        // row that names no symbol counts as the requested one.
        if (t.time && (asServed || t.symbol.value_or(symbol).compare(symbol, Qt::CaseInsensitive) == 0))
            marks.push_back({*t.time, sideOf(t.orderSide.value_or(QString()))});
    }
    co_return marks;
}

QCoro::Task<std::optional<std::vector<HistoryOrderEntity>>> futuresFillMarks(KlineMarketType kind, QString symbol, bool asServed)
{
    const auto window = fillsWindow();
    const std::optional<qint64> start = window.first, end = window.second;
    FuturesRepository repo(kind);
    const std::optional<FuturesOrderPaging> page =
        co_await repo.orderEntrustList(end, 1, 100, start, QStringLiteral("HISTORY"), symbol, QStringLiteral("ORDER"));
    if (!page)
        co_return std::nullopt;
    std::vector<HistoryOrderEntity> marks;
    for (const FuturesOrder& o : page->items.value_or(QList<FuturesOrder>())) {
        const QString state = o.text("state");
        const qint64 updated = integer(o, "updatedTime");
        // asServed lifts the symbol check only; the time and state checks still apply. The mark
        // stands at the order's last update, not at its creation.
        if ((!asServed && o.text("symbol").compare(symbol, Qt::CaseInsensitive) != 0) || updated <= 0
            || (state != QLatin1String("FILLED") && state != QLatin1String("PARTIALLY_FILLED")))
            continue;
        marks.push_back({updated, sideOf(o.text("orderSide"))});
    }
    co_return marks;
}

std::vector<CurrentOrderEntity> futuresOrderLines(const QList<FuturesOrder>& orders, const FuturesLineInputs& in)
{
    // Other contracts are removed before the cut to five, or their orders would use up places.
    QList<FuturesOrder> mine;
    for (const FuturesOrder& o : orders) {
        if (in.asServed || o.text("symbol").compare(in.symbol, Qt::CaseInsensitive) == 0)
            mine.append(o);
    }
    // Newest first. The stable sort keeps orders with equal creation times as they were passed in,
    // so plain orders stay ahead of conditional ones when the caller lists them first.
    std::stable_sort(mine.begin(), mine.end(),
                     [](const FuturesOrder& a, const FuturesOrder& b) { return integer(a, "createdTime") > integer(b, "createdTime"); });
    const auto futuresKind = FuturesTypeEx::fromMarket(in.kind);
    DecimalFormat plain;
    if (in.config)
        plain.scale = plain.minDigits = int(in.config->quantityPrecision);
    // The five newest are the ones drawn; one of them without a price or quantity leaves a gap, not room for a sixth.
    mine = mine.mid(0, 5);
    std::vector<CurrentOrderEntity> lines;
    for (const FuturesOrder& o : mine) {
        const bool entrust = o.text("type") == QLatin1String("ENTRUST");
        const std::optional<double> linePrice = number(o, entrust ? "stopPrice" : "price");
        const QString qtyText = o.json.value(QStringLiteral("origQty")).toVariant().toString();
        if (!linePrice || qtyText.isEmpty())
            continue;
        std::optional<QString> qty = StringExt::toDecimalString(qtyText, plain);
        // A market conditional order has no price of its own and stays in contracts.
        const std::optional<double> orderPrice = number(o, "price");
        // Conversion uses the order's own price, not linePrice: a conditional order with stop
        // price 90 and price 95 is drawn at 90 but converted at 95.
        if (in.config && futuresKind && orderPrice && *orderPrice > 0) {
            const std::optional<qint64> contracts = wholeCount(o, "origQty");
            // Throwing discards the lines already built, so the caller never gets a partial list.
            // Without a config this point is not reached and "1.5" is merely formatted.
            if (!contracts)
                throw std::runtime_error("an open order's quantity is not a whole number of contracts");
            const double v = UnitHelper::contToUnit(in.unit, *contracts, *futuresKind, in.config->contractSize, *orderPrice);
            DecimalFormat f;
            f.scale = f.minDigits = UnitHelper::contUnitPrecision(in.unit, *in.config, *futuresKind);
            qty = NumExt::toDecimalString(v, f);
        }
        if (!qty)
            continue;
        const QString et = o.text("entrustType");
        // Any other entrust type, including the empty text of an order that has none, takes the
        // limit caption.
        const char* typeKey = et == QLatin1String("STOP") || et == QLatin1String("TAKE_PROFIT") ? "k_line_plan_limit"
                              : et == QLatin1String("STOP_MARKET") || et == QLatin1String("TAKE_PROFIT_MARKET")
                                  ? "k_line_plan_market"
                                  : "k_line_limit_entrust";
        lines.push_back(CurrentOrderEntity{*linePrice, *qty, sideOf(o.text("orderSide")), LtRuntime::textByKey(QLatin1String(typeKey))});
    }
    return lines;
}

QCoro::Task<std::vector<CurrentOrderEntity>> futuresOpenOrderLines(FuturesLineInputs in)
{
    QList<FuturesOrder> all;
    // "ORDER" goes first because futuresOrderLines keeps the incoming order on equal creation
    // times.
    for (const char* type : {"ORDER", "ENTRUST"}) {
        FuturesRepository repo(in.kind);
        const std::optional<FuturesOrderPaging> page = co_await repo.orderEntrustList(
            std::nullopt, std::nullopt, std::nullopt, std::nullopt, QStringLiteral("UNFINISHED"), in.symbol, QLatin1String(type));
        // A request that gives no page adds nothing, so the other type's orders are still drawn.
        all += page ? page->items.value_or(QList<FuturesOrder>()) : QList<FuturesOrder>();
    }
    co_return futuresOrderLines(all, in);
}

} // namespace KlineChartData
