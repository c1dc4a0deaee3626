#pragma once
// The feature's five routes (the route table lists them with the "event_contract" binding) and the
// bindings that give their pages a controller when the route is pushed.
#include <QString>
#include <QStringList>

class EventContractController;
class EventContractIndexHistoryController;
class EventContractTransactionHistoryController;

struct EventContractRoutes
{
    static QString home() { return QStringLiteral("/trade/event-contract"); }
    static QString indexHistory() { return QStringLiteral("/trade/event-contract/index-history"); }
    static QString transactionHistory() { return QStringLiteral("/trade/event-contract/transaction-history"); }
    static QString rewardFundDetail() { return QStringLiteral("/trade/event-contract/reward-fund-detail"); }
    static QString couponList() { return QStringLiteral("/trade/event-contract/coupon-list"); }
    /// All five, in the route table's order.
    static QStringList pages()
    {
        return {home(), indexHistory(), transactionHistory(), rewardFundDetail(), couponList()};
    }
};

/// "/trade/event-contract": a new controller without tag, living as long as the route.
struct EventContractBinding
{
    static EventContractController* dependencies();
};

struct EventContractIndexHistoryBinding
{
    static EventContractIndexHistoryController* dependencies();
};

struct EventContractTransactionHistoryBinding
{
    static EventContractTransactionHistoryController* dependencies();
};
