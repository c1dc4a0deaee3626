#pragma once
// The event-contract analytics events: their names, parameter keys and value mappings. Every event
// goes through one sender to the app's analytics service, which adds the common parameters.
#include "features/event_contract/models/event_contract_models.h"
#include "features/event_contract/models/event_contract_reward_models.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <optional>

class EventContractAnalytics
{
public:
    /// name, parameters (absent values already replaced by "null").
    using Sender = std::function<void(const QString&, const QVariantMap&)>;

    static void logPageView(const std::optional<QString>& entrySource = std::nullopt);
    static void logPageDuration(qint64 milliseconds);
    static void logSymbolSelect(const QString& symbol);
    static void logPeriodSelect(qint64 period);
    static void logKlinePeriodSwitch(const QString& interval);
    static void logBetBtnClick(bool isHigher, std::optional<qint64> couponId, double stake);
    static void logVoucherApply(qint64 couponId, const EventContractCoupon& coupon, double stake);
    static void logOrderCreateSuccess(bool isHigher, const QString& orderId, qint64 period, const QString& symbol,
                                      double stake, double payRate);
    static void logOrderSettleSuccess(qint64 isWin, const QString& orderId, double totalProfit);
    static void logVoucherBtnClick(int count);
    static void logAccountSwitch(bool isContract);
    static void logTabClick(const QString& tabName);
    static void logOrderDetailEntry(const QString& status);
    static void logMarqueeInnerView(qint64 milliseconds, const QString& marqueeId);
    static void logFundRuleView();
    static void logLotteryPopupShow(const EventContractLotteryPending& pending);
    static void logLotteryStartClick(int remaining);
    static void logPrizeWin(const EventContractLotteryDrawResult& result);
    /// "task_done" for the four task triggers, else "manual".
    static QString mapLotteryPopupTrigger(const EventContractLotteryPending& pending);
    static QString formatPrizeValue(const EventContractLotteryDrawResult& result);

    /// The entry source of the page now on top: its arguments, its query, else the route before it.
    static QString resolveEntrySource();
    static QString resolveEntrySourceFrom(const QVariant& arguments, const QMap<QString, QString>& query,
                                          const QStringList& routeHistory);
    static QString _mapRouteToEntrySource(const QString& route);
    static QString mapCouponTypeForAnalytics(const EventContractCoupon& coupon);
    static double voucherDiscountAmount(const EventContractCoupon& coupon, double stake);
    /// "WIN", "LOSE" or "DRAW".
    static QString settlementResult(qint64 isWin, double totalProfit);
    static QString mapPrizeType(const QString& prizeType);
    /// 12.50 for 12.5, 12 for 12.
    static QString _fmtAmount(double amount);

    static void _log(const QString& name, const QVariantMap& parameters);
    /// Test hook: events go here instead of the analytics service; an empty sender restores it.
    static void setSenderForTest(Sender sender);
};
