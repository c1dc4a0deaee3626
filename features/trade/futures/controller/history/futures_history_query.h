#pragma once
// The futures history lists' kinds, bill types and pages: each list's filters turned into the call
// of its repository operation. Every list reports a failed page as a failure (never as an empty
// page), so the rows already shown stay and paging can be tried again.
#include "common/market/futures_enums.h"
#include "common/market/kline_market_type.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

/// The order kinds of the Orders and History tabs, in their order; each member's number is its value.
enum class FuturesEntrustTabType { all = -1, limit = 0, stopPL = 1, plan = 2, tracking = 3, liqEntrust = 4, takeover = 5, deleverage = 6 };

namespace FuturesEntrustTabTypeEx {
inline int value(FuturesEntrustTabType t) { return int(t); }
/// The member whose value is v; limit when none is.
FuturesEntrustTabType fromInt(int v);
} // namespace FuturesEntrustTabTypeEx

namespace futures_history {

using ::FuturesEntrustTabType;

/// Caption on the Orders tab ("Limit Order", "TP/SL").
QString curEntrustTitle(FuturesEntrustTabType t);
/// Caption on the History tab ("Limit | Market", "TP/SL", "Liq. Order", "Pos. Takeover", "ADL").
QString title(FuturesEntrustTabType t);
/// The kinds a tab's type chooser offers.
QList<FuturesEntrustTabType> kindsOf(HistoryPageType page);

/// Bill kinds; the server key is the name, "" for ALL.
enum class BalanceBillsType {
    ALL, EXCHANGE, CLOSE_POSITION, TAKE_OVER, QIANG_PING_MANAGER, FUND, FEE, ADL, MERGE, BONUS_GRANT,
    BONUS_TAKE_BACK, REFERRAL_KICKBACK, COUPON_DEDUCTION, AFFILIATE_KICKBACK, CASH_BACK, SYSTEM_CLOSE_POSITION,
    DELIVERY_FEE, COPY_TRADE_FOLLOWER_PROFIT, COPY_TRADE_FOLLOWER_PROFIT_BACK, COPY_TRADE_LEADER_PROFIT,
    INVITATION_COMMISSION, INVITATION_CASHBACK, BONUS_COUPON_PROFIT, BONUS_COUPON_GRANT, BONUS_COUPON_RECOVERY,
    BONUS_GRANT_AND_TAKE_BACK, EVENT_CONTRACT_SUB, EVENT_CONTRACT_ADD, EVENT_CONTRACT_LOTTERY_SUB,
    EVENT_CONTRACT_LOTTERY_ADD, AI_STAKING, AI_RELEASE, AI_COLLECT_FEE,
};

namespace BalanceBillsTypeEx {
QString key(BalanceBillsType t);
/// The first type whose key equals text exactly; ALL otherwise.
BalanceBillsType fromValue(const QString& text);
QString titleKey(BalanceBillsType t);
QString title(BalanceBillsType t);
/// The types the Fund Flow chooser offers: 12 for the simulated kinds, 17 for the others.
QList<BalanceBillsType> offered(KlineMarketType kind);
} // namespace BalanceBillsTypeEx

/// The filters of one list.
struct HistoryFilter
{
    std::optional<QString> symbol;
    qint64 startTime = 0;
    qint64 endTime = 0;
    FuturesEntrustTabType kind = FuturesEntrustTabType::limit;
    BalanceBillsType billType = BalanceBillsType::ALL;
};

/// One page of a list through the repository's history operation of its kind (page numbers from
/// 1); lastId is the cursor lists' last row id, none on page 1. None when the page failed (its
/// message shown unless the list fails quietly).
QCoro::Task<std::optional<QJsonArray>> fetchHistoryPage(KlineMarketType kind, HistoryPageType page, HistoryFilter filter,
                                                        int pageNo, std::optional<QString> lastId);

/// The default range: 00:00 local time 179 days ago to 23:59:59.999 today, epoch milliseconds.
std::pair<qint64, qint64> defaultRange(qint64 nowMs, int days = 180);

} // namespace futures_history
