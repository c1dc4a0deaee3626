/*
 * Turns pushed JSON payloads into plain value records through the ec_json readers, which hand back
 * optionals. In each tryParse a required field that cannot be read ends in nullopt, while an
 * optional one falls back to zero or an empty string. No state is kept between calls.
 */
#include "features/event_contract/models/event_contract_ws_models.h"

#include "features/event_contract/models/event_contract_json.h"

using namespace ec_json;

EventContractFundBalance EventContractFundBalance::fromJson(const QJsonObject& json)
{
    const QJsonObject src = dataOrSelf(json);
    EventContractFundBalance b;
    // Unlike the push parsers this one cannot refuse: an unreadable balance comes out as 0, the
    // same as an empty fund.
    b.balance = number(at(src, "balance")).value_or(0);
    b.ts = wholeNumber(at(src, "ts")).value_or(0);
    return b;
}

std::optional<EventContractWsPricePush> EventContractWsPricePush::tryParse(const QJsonObject& data)
{
    const auto id = integerText(at(data, "symbolId"));
    const auto price = number(at(data, "price"));
    // Only the price's presence is tested, so a price of 0 passes, while a symbolId of 0 does not.
    if (!id || *id <= 0 || !price)
        return std::nullopt;
    return EventContractWsPricePush{*id, text(at(data, "symbol")).value_or(QString()), *price};
}

std::optional<EventContractWsOrderOpenPush> EventContractWsOrderOpenPush::tryParse(const QJsonObject& data)
{
    const auto orderId = text(at(data, "orderId"));
    const auto strike = number(at(data, "strikePrice"));
    // The fallback 0 is not a default: the openTime <= 0 test below turns it into a refusal, so
    // the time is required.
    const qint64 openTime = integerText(first(data, {QStringLiteral("openTime"), QStringLiteral("openTimeMillis")})).value_or(0);
    if (!orderId || !strike || openTime <= 0)
        return std::nullopt;
    return EventContractWsOrderOpenPush{*orderId, *strike, openTime};
}

std::optional<EventContractWsFundBalancePush> EventContractWsFundBalancePush::tryParse(const QJsonObject& data)
{
    const auto balance = number(at(data, "balance"));
    // Tests presence, not value: a fund that has run down to 0 is still delivered.
    if (!balance)
        return std::nullopt;
    return EventContractWsFundBalancePush{*balance, integerText(at(data, "ts")).value_or(0)};
}

std::optional<EventContractWsSettlementPush> EventContractWsSettlementPush::tryParse(const QJsonObject& data)
{
    const auto isWin = integerText(at(data, "isWin"));
    if (!isWin)
        return std::nullopt;
    // Here the order id is optional, so a settlement can carry an empty one; trimming makes an id
    // of blanks empty too.
    return EventContractWsSettlementPush{text(at(data, "orderId")).value_or(QString()).trimmed(), *isWin,
                                         number(at(data, "totalProfit")).value_or(0)};
}

std::optional<EventContractWsLotteryTriggerPush> EventContractWsLotteryTriggerPush::tryParse(const QJsonObject& data)
{
    const auto id = wholeNumber(at(data, "lotteryRecordId"));
    if (!id || *id < 1)
        return std::nullopt;
    return EventContractWsLotteryTriggerPush{*id, text(at(data, "trigger")).value_or(QString()),
                                             wholeNumber(at(data, "queuePosition")).value_or(0),
                                             wholeNumber(at(data, "triggerTime")).value_or(0)};
}
