/*
 * Turns user actions and order or reward results into named analytics events with string-keyed
 * parameters. The log methods build a map, often through small mapping helpers that depend on
 * their arguments alone, and hand it to _log, which fills in absent values and passes the event to
 * the test sender if one is set, else to the analytics service. That test sender is the only
 * mutable state kept here. The entry source is the exception to pure mapping: unless the caller
 * supplies it, it is read from the router and the route history at the moment of the call.
 */
#include "features/event_contract/analytics/event_contract_analytics.h"

#include "common/service/analytics_service.h"
#include "common/service/route_history_manager.h"
#include "platform/router/router.h"

#include <cmath>

namespace {

// Returned by reference so that setSenderForTest can assign through it. The static starts as an
// empty std::function, which tests as false, and that is how _log knows to use the real service.
EventContractAnalytics::Sender& testSender()
{
    static EventContractAnalytics::Sender sender;
    return sender;
}

QString directionWord(bool isHigher)
{
    return isHigher ? QStringLiteral("HIGHER") : QStringLiteral("LOWER");
}

} // namespace

void EventContractAnalytics::setSenderForTest(Sender sender)
{
    testSender() = std::move(sender);
}

void EventContractAnalytics::_log(const QString& name, const QVariantMap& parameters)
{
    QVariantMap out;
    // An absent value is sent as the text "null" rather than dropped, so an event keeps the same
    // keys whatever its input.
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
        out.insert(it.key(), it.value().isValid() && !it.value().isNull() ? it.value() : QVariant(QStringLiteral("null")));
    if (testSender()) {
        testSender()(name, out);
        return;
    }
    AnalyticsService::instance().logEvent(name, out);
}

QString EventContractAnalytics::_fmtAmount(double amount)
{
    // Equality with trunc() finds whole numbers; the rest are rounded to two decimals, so 12.999
    // gives "13.00" and 0.004 gives "0.00". Infinity equals its own trunc(), which is why
    // isfinite() is tested first.
    if (std::isfinite(amount) && amount == std::trunc(amount))
        return QString::number(amount, 'f', 0);
    return QString::number(amount, 'f', 2);
}

QString EventContractAnalytics::_mapRouteToEntrySource(const QString& route)
{
    // The tests are case-sensitive and the first match wins, so their order matters:
    // "/home/market" gives "home", and "/contract/market" gives "konggang", not "market".
    if (route.contains(QLatin1String("home")) || route == QLatin1String("/"))
        return QStringLiteral("home");
    if (route.contains(QLatin1String("contract")))
        return QStringLiteral("konggang");
    if (route.contains(QLatin1String("market")))
        return QStringLiteral("market");
    // An unmatched route becomes its own name, with slashes turned into underscores and the
    // leading ones removed: "/user/orders" gives "user_orders".
    QString s = route;
    s.replace(QLatin1Char('/'), QLatin1Char('_'));
    while (s.startsWith(QLatin1Char('_')))
        s.remove(0, 1);
    return s;
}

// Takes its three inputs as parameters, so the order of precedence can be exercised without a
// router. Returns an empty string when none of them yields a source.
QString EventContractAnalytics::resolveEntrySourceFrom(const QVariant& arguments, const QMap<QString, QString>& query,
                                                       const QStringList& routeHistory)
{
    if (arguments.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = arguments.toMap();
        // The keys are tried in this order, and a null or blank value falls through to the next.
        // With entry_source " " and from "banner" the result is "banner".
        for (const char* key : {"entry_source", "source", "from"}) {
            const QVariant v = map.value(QLatin1String(key));
            const QString t = v.isNull() ? QString() : v.toString().trimmed();
            if (!t.isEmpty())
                return t;
        }
    }
    // Here presence decides, not content: once entry_source is in the query, source is not read,
    // and a blank entry_source leads on to the route history.
    const QString fromQuery = (query.contains(QStringLiteral("entry_source")) ? query.value(QStringLiteral("entry_source"))
                                                                              : query.value(QStringLiteral("source")))
                                  .trimmed();
    if (!fromQuery.isEmpty())
        return fromQuery;
    // The last route is the current page, so the one before it is the origin: {"/home", "/event"}
    // reads index 0 and gives "home". With fewer than two entries there is no previous page.
    if (routeHistory.size() < 2)
        return {};
    return _mapRouteToEntrySource(routeHistory.at(routeHistory.size() - 2));
}

QString EventContractAnalytics::resolveEntrySource()
{
    return resolveEntrySourceFrom(Router::instance().arguments(), Router::instance().parameters(),
                                  RouteHistoryManager::instance().routeHistory());
}

QString EventContractAnalytics::mapCouponTypeForAnalytics(const EventContractCoupon& coupon)
{
    // The free-order test comes first, so a coupon that answers yes to both tests is reported as
    // FREE_ORDER. Other types go out trimmed and in upper case.
    if (coupon.isFreeOrder())
        return QStringLiteral("FREE_ORDER");
    if (coupon.isDoubleProfit())
        return QStringLiteral("DOUBLE_PROFIT");
    return coupon.type.trimmed().toUpper();
}

double EventContractAnalytics::voucherDiscountAmount(const EventContractCoupon& coupon, double stake)
{
    // A free order discounts the whole stake: 10 gives 10. A double-profit coupon changes the
    // winnings instead, so it counts as 0 here, even if it is also a free order.
    return coupon.isFreeOrder() && !coupon.isDoubleProfit() ? stake : 0.0;
}

QString EventContractAnalytics::settlementResult(qint64 isWin, double totalProfit)
{
    // Only isWin == 1 is a win; for other values the profit decides. isWin 0 with -5 is "LOSE" and
    // with exactly 0 is "DRAW". The comparison has no tolerance, so even a tiny remainder counts
    // as "LOSE".
    if (isWin == 1)
        return QStringLiteral("WIN");
    return totalProfit != 0 ? QStringLiteral("LOSE") : QStringLiteral("DRAW");
}

QString EventContractAnalytics::mapPrizeType(const QString& prizeType)
{
    // Case and outer spaces are ignored, but the rest must match a listed name exactly: "
    // cash_big" gives "CASH", and an unlisted name gives "NONE".
    const QString t = prizeType.trimmed().toUpper();
    if (t == QLatin1String("FREE_COUPON"))
        return QStringLiteral("FREE_BET");
    if (t == QLatin1String("DOUBLE_COUPON"))
        return QStringLiteral("MULTIPLIER");
    static const QStringList cash = {QStringLiteral("CASH_FEEDBACK"), QStringLiteral("CASH_BIG"),
                                     QStringLiteral("FUND_PERCENT"), QStringLiteral("POINTS"),
                                     QStringLiteral("RANDOM_POINTS")};
    return cash.contains(t) ? QStringLiteral("CASH") : QStringLiteral("NONE");
}

void EventContractAnalytics::logPageView(const std::optional<QString>& entrySource)
{
    // Without an argument the source is resolved now, so call this while the page is still on top
    // of the route history. An argument that is given is sent as it is, even when empty.
    _log(QStringLiteral("page_view"), {{QStringLiteral("page_name"), QStringLiteral("event_contract")},
                                       {QStringLiteral("entry_source"), entrySource ? *entrySource : resolveEntrySource()}});
}

void EventContractAnalytics::logPageDuration(qint64 milliseconds)
{
    // Drops zero and negative spans, such as a page entered and left within the same millisecond.
    if (milliseconds <= 0)
        return;
    _log(QStringLiteral("page_duration"), {{QStringLiteral("duration_ms"), milliseconds}});
}

void EventContractAnalytics::logSymbolSelect(const QString& symbol)
{
    _log(QStringLiteral("symbol_select"), {{QStringLiteral("symbol"), symbol.toUpper()}});
}

void EventContractAnalytics::logPeriodSelect(qint64 period)
{
    _log(QStringLiteral("period_select"), {{QStringLiteral("period_sec"), period}});
}

void EventContractAnalytics::logKlinePeriodSwitch(const QString& interval)
{
    _log(QStringLiteral("kline_period_switch"), {{QStringLiteral("kline_period"), interval}});
}

void EventContractAnalytics::logBetBtnClick(bool isHigher, std::optional<qint64> couponId, double stake)
{
    // An absent coupon becomes an invalid QVariant, which _log turns into "null"; a coupon id of 0
    // is still sent as a number.
    _log(QStringLiteral("bet_btn_click"), {{QStringLiteral("direction"), directionWord(isHigher)},
                                           {QStringLiteral("bet_amount"), _fmtAmount(stake)},
                                           {QStringLiteral("voucher_id"), couponId ? QVariant(*couponId) : QVariant()}});
}

void EventContractAnalytics::logVoucherApply(qint64 couponId, const EventContractCoupon& coupon, double stake)
{
    _log(QStringLiteral("voucher_apply"),
         {{QStringLiteral("voucher_id"), couponId},
          {QStringLiteral("voucher_type"), mapCouponTypeForAnalytics(coupon)},
          {QStringLiteral("discount_amount"), _fmtAmount(voucherDiscountAmount(coupon, stake))}});
}

void EventContractAnalytics::logOrderCreateSuccess(bool isHigher, const QString& orderId, qint64 period,
                                                   const QString& symbol, double stake, double payRate)
{
    // The stake goes out as formatted text, while the pay rate stays a number.
    _log(QStringLiteral("order_create_success"),
         {{QStringLiteral("order_id"), orderId},
          {QStringLiteral("symbol"), symbol.toUpper()},
          {QStringLiteral("direction"), directionWord(isHigher)},
          {QStringLiteral("period_sec"), period},
          {QStringLiteral("bet_amount"), _fmtAmount(stake)},
          {QStringLiteral("odds"), payRate}});
}

void EventContractAnalytics::logOrderSettleSuccess(qint64 isWin, const QString& orderId, double totalProfit)
{
    _log(QStringLiteral("order_settle_success"), {{QStringLiteral("order_id"), orderId},
                                                  {QStringLiteral("result"), settlementResult(isWin, totalProfit)},
                                                  {QStringLiteral("actual_reward"), totalProfit},
                                                  {QStringLiteral("settle_price"), QString()}});
}

void EventContractAnalytics::logVoucherBtnClick(int count)
{
    _log(QStringLiteral("voucher_btn_click"), {{QStringLiteral("available_count"), count}});
}

void EventContractAnalytics::logAccountSwitch(bool isContract)
{
    _log(QStringLiteral("account_switch"),
         {{QStringLiteral("account_type"), isContract ? QStringLiteral("contract") : QStringLiteral("spot")}});
}

void EventContractAnalytics::logTabClick(const QString& tabName)
{
    _log(QStringLiteral("tab_click"), {{QStringLiteral("tab_name"), tabName}});
}

void EventContractAnalytics::logOrderDetailEntry(const QString& status)
{
    _log(QStringLiteral("order_detail_entry"), {{QStringLiteral("order_status"), status}});
}

// ---- reward layer ---------------------------------------------------------------------------------------

void EventContractAnalytics::logMarqueeInnerView(qint64 milliseconds, const QString& marqueeId)
{
    _log(QStringLiteral("marquee_inner_view"),
         {{QStringLiteral("marquee_id"), marqueeId}, {QStringLiteral("duration_ms"), milliseconds}});
}

void EventContractAnalytics::logFundRuleView()
{
    _log(QStringLiteral("fund_rule_view"), {{QStringLiteral("rule_version"), QString()}});
}

QString EventContractAnalytics::mapLotteryPopupTrigger(const EventContractLotteryPending& pending)
{
    // Decided by exclusion: a trigger that fromTrigger cannot recognise counts as "manual", so a
    // new trigger type is reported that way until the enum's parser knows it.
    return EventContractLotteryTrigger::fromTrigger(pending.trigger) == EventContractLotteryTriggerType::unknown
               ? QStringLiteral("manual")
               : QStringLiteral("task_done");
}

void EventContractAnalytics::logLotteryPopupShow(const EventContractLotteryPending& pending)
{
    _log(QStringLiteral("lottery_popup_show"), {{QStringLiteral("popup_trigger"), mapLotteryPopupTrigger(pending)}});
}

void EventContractAnalytics::logLotteryStartClick(int remaining)
{
    _log(QStringLiteral("lottery_start_click"),
         {{QStringLiteral("remain_times"), remaining}, {QStringLiteral("cost_type"), QStringLiteral("free")}});
}

QString EventContractAnalytics::formatPrizeValue(const EventContractLotteryDrawResult& result)
{
    const QString t = result.prizeType.trimmed().toUpper();
    // Matches by substring, unlike the exact list in mapPrizeType, so CASH_FEEDBACK and CASH_BIG
    // both land here. Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as "0.3".
    // A missing amount prints as "0".
    if (t.contains(QLatin1String("CASH")) || t == QLatin1String("FUND_PERCENT"))
        return result.prizeAmount ? QString::number(*result.prizeAmount, 'g', 15) : QStringLiteral("0");
    if (t.contains(QLatin1String("POINT")))
        return QString::number(result.prizeQuantity.value_or(0));
    // Coupons and other prizes report how many were won, and fall back to the prize's name when
    // the quantity is missing or below 1.
    if (result.prizeQuantity && *result.prizeQuantity >= 1)
        return QString::number(*result.prizeQuantity);
    return result.prizeName;
}

void EventContractAnalytics::logPrizeWin(const EventContractLotteryDrawResult& result)
{
    _log(QStringLiteral("prize_win"), {{QStringLiteral("prize_type"), mapPrizeType(result.prizeType)},
                                       {QStringLiteral("prize_value"), formatPrizeValue(result)}});
}
