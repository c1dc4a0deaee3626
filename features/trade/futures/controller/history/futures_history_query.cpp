/*
 * Turns a history list's page, kind and filters into one repository request, and supplies the
 * captions, choices and default dates those lists need. Bill types go through the kBills table,
 * which gives both the server key sent by fetchHistoryPage and the caption's text key. Order kinds
 * use switches and fixed lists instead, and a kind with no request of its own falls through to the
 * general order history.
 */
#include "features/trade/futures/controller/history/futures_history_query.h"

#include "features/trade/futures/apis/futures_repository.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"

#include <QDateTime>
#include <array>

namespace futures_history {
namespace {

// One bill type with its server key and its caption's text key. Rows are found by position in key
// and titleKey but by content in fromValue, so type must agree with the row's index.
struct BillRow
{
    BalanceBillsType type;
    const char* key;
    const char* titleKey;
};

// Keys and titles in the enum's order.
constexpr std::array<BillRow, 33> kBills{{
    {BalanceBillsType::ALL, "", "all_type"},
    {BalanceBillsType::EXCHANGE, "EXCHANGE", "transfer"},
    {BalanceBillsType::CLOSE_POSITION, "CLOSE_POSITION", "realized_pnl"},
    {BalanceBillsType::TAKE_OVER, "TAKE_OVER", "position_takeover"},
    {BalanceBillsType::QIANG_PING_MANAGER, "QIANG_PING_MANAGER", "liquidation"},
    {BalanceBillsType::FUND, "FUND", "funding_fee"},
    {BalanceBillsType::FEE, "FEE", "fee_softnote"},
    {BalanceBillsType::ADL, "ADL", "futures_auto_deleveraging"},
    {BalanceBillsType::MERGE, "MERGE", "position_consolidation"},
    {BalanceBillsType::BONUS_GRANT, "BONUS_GRANT", "futures_contract_grant"},
    {BalanceBillsType::BONUS_TAKE_BACK, "BONUS_TAKE_BACK", "futures_contract_back"},
    {BalanceBillsType::REFERRAL_KICKBACK, "REFERRAL_KICKBACK", "futures_referral_kickback"},
    {BalanceBillsType::COUPON_DEDUCTION, "COUPON_DEDUCTION", "futures_coupom_deduction"},
    {BalanceBillsType::AFFILIATE_KICKBACK, "AFFILIATE_KICKBACK", "futures_agency_commission"},
    {BalanceBillsType::CASH_BACK, "CASH_BACK", "futures_contract_cash"},
    {BalanceBillsType::SYSTEM_CLOSE_POSITION, "SYSTEM_CLOSE_POSITION", "futures_system_close"},
    {BalanceBillsType::DELIVERY_FEE, "DELIVERY_FEE", "futures_delivery_fee"},
    {BalanceBillsType::COPY_TRADE_FOLLOWER_PROFIT, "COPY_TRADE_FOLLOWER_PROFIT", "futures_copy_trade_spending"},
    {BalanceBillsType::COPY_TRADE_FOLLOWER_PROFIT_BACK, "COPY_TRADE_FOLLOWER_PROFIT_BACK",
     "futures_copy_trade_dividend_refund"},
    {BalanceBillsType::COPY_TRADE_LEADER_PROFIT, "COPY_TRADE_LEADER_PROFIT", "futures_copy_trade_income"},
    {BalanceBillsType::INVITATION_COMMISSION, "INVITATION_COMMISSION", "futures_capital_commission"},
    {BalanceBillsType::INVITATION_CASHBACK, "INVITATION_CASHBACK", "futures_capital_cash"},
    {BalanceBillsType::BONUS_COUPON_PROFIT, "BONUS_COUPON_PROFIT", "futures_contract_earnings"},
    {BalanceBillsType::BONUS_COUPON_GRANT, "BONUS_COUPON_GRANT", "futures_contract_grant"},
    {BalanceBillsType::BONUS_COUPON_RECOVERY, "BONUS_COUPON_RECOVERY", "futures_contract_back"},
    {BalanceBillsType::BONUS_GRANT_AND_TAKE_BACK, "BONUS_GRANT_AND_TAKE_BACK", "finance_bonus_title"},
    {BalanceBillsType::EVENT_CONTRACT_SUB, "EVENT_CONTRACT_SUB", "event_contract_sub"},
    {BalanceBillsType::EVENT_CONTRACT_ADD, "EVENT_CONTRACT_ADD", "event_contract_add"},
    {BalanceBillsType::EVENT_CONTRACT_LOTTERY_SUB, "EVENT_CONTRACT_LOTTERY_SUB", "event_contract_lottery_sub"},
    {BalanceBillsType::EVENT_CONTRACT_LOTTERY_ADD, "EVENT_CONTRACT_LOTTERY_ADD", "event_contract_lottery_add"},
    {BalanceBillsType::AI_STAKING, "AI_STAKING", "ai_stake_text_002"},
    {BalanceBillsType::AI_RELEASE, "AI_RELEASE", "ai_stake_text_001"},
    {BalanceBillsType::AI_COLLECT_FEE, "AI_COLLECT_FEE", "ai_stake_text_078"},
}};

bool isSim(KlineMarketType k)
{
    return k == KlineMarketType::simUType || k == KlineMarketType::simCType;
}

// Any page other than current asks for finished orders.
QString stateOf(HistoryPageType page)
{
    return page == HistoryPageType::current ? QStringLiteral("UNFINISHED") : QStringLiteral("HISTORY");
}

} // namespace

// Just the limit caption differs between the two tabs; the other kinds share title, so a new kind
// needs its text there.
QString curEntrustTitle(FuturesEntrustTabType t)
{
    return t == FuturesEntrustTabType::limit ? lt("k_line_limit_entrust") : title(t);
}

QString title(FuturesEntrustTabType t)
{
    // No default label is given, so a compiler can warn when a new kind has no case; the return
    // after the switch covers a value outside the enum.
    switch (t) {
    case FuturesEntrustTabType::all: return {};
    case FuturesEntrustTabType::limit: return lt("futures_current_limit");
    case FuturesEntrustTabType::stopPL: return lt("tp_and_sl");
    case FuturesEntrustTabType::plan: return lt("futures_trigger");
    case FuturesEntrustTabType::tracking: return lt("futures_tracking");
    case FuturesEntrustTabType::liqEntrust: return lt("futures_force_entrust");
    case FuturesEntrustTabType::takeover: return lt("position_takeover");
    case FuturesEntrustTabType::deleverage: return lt("futures_auto_deleveraging");
    }
    return {};
}

// The order here is the order offered. A page that is neither current nor history, such as
// capital, has no order kinds and gets an empty list.
QList<FuturesEntrustTabType> kindsOf(HistoryPageType page)
{
    using K = FuturesEntrustTabType;
    if (page == HistoryPageType::current)
        return {K::limit, K::stopPL};
    if (page == HistoryPageType::history)
        return {K::limit, K::stopPL, K::liqEntrust, K::takeover, K::deleverage};
    return {};
}

namespace BalanceBillsTypeEx {
QString key(BalanceBillsType t)
{
    // The enum value is the row index with no bounds check: FEE is 6 and reads kBills[6]. A new
    // type therefore needs its row at the same position in the table, and the array's size raised
    // with it.
    return QString::fromLatin1(kBills[size_t(t)].key);
}

BalanceBillsType fromValue(const QString& text)
{
    // The comparison is case-sensitive, so "FEE" gives FEE while "fee" matches no row and ends as
    // ALL.
    for (const BillRow& r : kBills)
        if (text == QLatin1String(r.key))
            return r.type;
    return BalanceBillsType::ALL;
}

QString titleKey(BalanceBillsType t)
{
    return QString::fromLatin1(kBills[size_t(t)].titleKey);
}

QString title(BalanceBillsType t)
{
    return LtRuntime::textByKey(titleKey(t));
}

// A choice of types, not the full set: a bill of a type left out here, such as FUND's neighbour in
// the table BONUS_GRANT, is still recognised by fromValue. Simulated markets lack the merge,
// system close and AI types.
QList<BalanceBillsType> offered(KlineMarketType kind)
{
    using B = BalanceBillsType;
    if (isSim(kind))
        return {B::ALL, B::EXCHANGE, B::CLOSE_POSITION, B::TAKE_OVER, B::QIANG_PING_MANAGER, B::FUND, B::FEE, B::ADL,
                B::EVENT_CONTRACT_SUB, B::EVENT_CONTRACT_ADD, B::EVENT_CONTRACT_LOTTERY_SUB, B::EVENT_CONTRACT_LOTTERY_ADD};
    return {B::ALL, B::EXCHANGE, B::CLOSE_POSITION, B::TAKE_OVER, B::QIANG_PING_MANAGER, B::FUND, B::FEE, B::ADL,
            B::MERGE, B::EVENT_CONTRACT_SUB, B::EVENT_CONTRACT_ADD, B::EVENT_CONTRACT_LOTTERY_SUB,
            B::EVENT_CONTRACT_LOTTERY_ADD, B::SYSTEM_CLOSE_POSITION, B::AI_STAKING, B::AI_RELEASE, B::AI_COLLECT_FEE};
}
} // namespace BalanceBillsTypeEx

QCoro::Task<std::optional<QJsonArray>> fetchHistoryPage(KlineMarketType kind, HistoryPageType page, HistoryFilter f,
                                                        int pageNo, std::optional<QString> lastId)
{
    FuturesRepository repo(kind);
    // An empty symbol is sent as no symbol at all, so both forms of "no filter" lead to the same
    // request.
    const std::optional<QString> symbol = f.symbol && !f.symbol->isEmpty() ? f.symbol : std::nullopt;
    // Capital is settled before the switch, so f.kind has no effect on it. It pages by lastId and
    // ignores pageNo.
    if (page == HistoryPageType::capital)
        co_return co_await repo.balanceBillsHistory(f.endTime, lastId, f.startTime, symbol, BalanceBillsTypeEx::key(f.billType));
    switch (f.kind) {
    case FuturesEntrustTabType::stopPL:
        co_return co_await repo.stopProfitLossListHistory(f.endTime, pageNo, f.startTime, stateOf(page), symbol);
    case FuturesEntrustTabType::takeover:
        // Takeovers also page by lastId, and this request carries no time range, so startTime and
        // endTime do not narrow it.
        co_return co_await repo.takerOverListHistory(lastId, symbol, false);
    case FuturesEntrustTabType::deleverage:
        co_return co_await repo.autoDeleverageHistory(f.endTime, pageNo, f.startTime, symbol);
    case FuturesEntrustTabType::all:
    case FuturesEntrustTabType::limit:
    case FuturesEntrustTabType::plan:
    case FuturesEntrustTabType::tracking:
    case FuturesEntrustTabType::liqEntrust:
        // These kinds share the order history request below; all, limit, plan and tracking send
        // identical arguments for the same filters.
        break;
    }
    // Liquidations are the history's orders that closed by force.
    std::optional<bool> forceClose;
    // forceClose stays unset otherwise, which leaves the condition out instead of asking for
    // orders that were not forced.
    if (f.kind == FuturesEntrustTabType::liqEntrust && page == HistoryPageType::history)
        forceClose = true;
    co_return co_await repo.entrustListHistory(f.endTime, forceClose, pageNo, f.startTime, stateOf(page), symbol,
                                               QStringLiteral("ORDER"), false);
}

std::pair<qint64, qint64> defaultRange(qint64 nowMs, int days)
{
    // Days are counted on the local calendar and include today, hence days - 1: with 180 the start
    // is 179 days back, and with 1 both ends fall on today. Moving by dates instead of by 24-hour
    // steps keeps the start at the beginning of a day across clock changes.
    const QDate today = QDateTime::fromMSecsSinceEpoch(nowMs).date();
    const qint64 start = today.addDays(-(days - 1)).startOfDay().toMSecsSinceEpoch();
    const qint64 end = today.endOfDay().toMSecsSinceEpoch();
    return {start, end};
}

} // namespace futures_history

namespace FuturesEntrustTabTypeEx {
// Goes through the known members because a plain cast would accept any number: 5 gives takeover
// and -1 gives all, while 9 gives limit.
FuturesEntrustTabType fromInt(int v)
{
    using T = FuturesEntrustTabType;
    for (const T t : {T::all, T::limit, T::stopPL, T::plan, T::tracking, T::liqEntrust, T::takeover, T::deleverage})
        if (value(t) == v)
            return t;
    return T::limit;
}
} // namespace FuturesEntrustTabTypeEx
