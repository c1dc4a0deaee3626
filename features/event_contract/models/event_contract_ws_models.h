#pragma once
// What the event-contract socket pushes, one record per frame kind, and the reward fund balance
// the REST service shares with the FUND_BALANCE push. tryParse gives nothing for a payload whose
// required fields are missing or unreadable: such pushes are ignored.
#include <QJsonObject>
#include <QString>
#include <optional>

struct EventContractFundBalance
{
    double balance = 0;
    qint64 ts = 0;
    static EventContractFundBalance fromJson(const QJsonObject& json);
};

struct EventContractWsPricePush
{
    qint64 symbolId = 0;
    QString symbol;
    double price = 0;
    static std::optional<EventContractWsPricePush> tryParse(const QJsonObject& data);
};

struct EventContractWsOrderOpenPush
{
    QString orderId;
    double strikePrice = 0;
    qint64 openTime = 0;
    static std::optional<EventContractWsOrderOpenPush> tryParse(const QJsonObject& data);
};

struct EventContractWsFundBalancePush
{
    double balance = 0;
    qint64 ts = 0;
    static std::optional<EventContractWsFundBalancePush> tryParse(const QJsonObject& data);
};

struct EventContractWsSettlementPush
{
    QString orderId;
    qint64 isWin = 0;
    double totalProfit = 0;
    static std::optional<EventContractWsSettlementPush> tryParse(const QJsonObject& data);
};

struct EventContractWsLotteryTriggerPush
{
    qint64 lotteryRecordId = 0;
    QString trigger;
    qint64 queuePosition = 0;
    qint64 triggerTime = 0;
    static std::optional<EventContractWsLotteryTriggerPush> tryParse(const QJsonObject& data);
};
