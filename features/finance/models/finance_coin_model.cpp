#include "features/finance/models/finance_coin_model.h"

#include "common/utils/safe_convert.h"
#include "features/finance/models/finance_json.h"

using namespace FinanceJson;

FinanceCoinModel FinanceCoinModel::fromJson(const QJsonObject& json)
{
    FinanceCoinModel m;
    m.coin = strictText(json, "coin");
    strictText(json, "displayName");
    strictText(json, "icon");
    m.id = strictInt(json, "id", 0);
    m.precision = int(std::clamp<qint64>(strictInt(json, "precision", 6), 0, 36));
    strictInt(json, "sort", 1);
    strictText(json, "balance");
    strictText(json, "balanceVal");
    strictText(json, "values");
    m.amount = strictText(json, "amount");
    return m;
}

FinanceTransBalanceModel FinanceTransBalanceModel::fromJson(const QJsonObject& json)
{
    FinanceTransBalanceModel m;
    m.coin = textOrEmpty(json.value(QLatin1String("coin")));
    m.values = textOrEmpty(json.value(QLatin1String("values")));
    m.amount = textOrEmpty(json.value(QLatin1String("amount")));
    return m;
}

FinanceCoinBalanceModel FinanceCoinBalanceModel::fromJson(const QJsonObject& json)
{
    FinanceCoinBalanceModel m;
    m.coin = optionalText(json.value(QLatin1String("coin")));
    m.displayName = optionalText(json.value(QLatin1String("displayName")));
    m.icon = optionalText(json.value(QLatin1String("icon")));
    m.id = optionalText(json.value(QLatin1String("id")));
    m.balance = optionalText(json.value(QLatin1String("balance")));
    m.balanceVal = optionalText(json.value(QLatin1String("balanceVal")));
    return m;
}

QJsonObject FinanceCoinBalanceModel::toJson() const
{
    return {{"coin", valueOrNull(coin)},       {"displayName", valueOrNull(displayName)},
            {"icon", valueOrNull(icon)},       {"id", valueOrNull(id)},
            {"balance", valueOrNull(balance)}, {"balanceVal", valueOrNull(balanceVal)}};
}

QJsonObject FinanceCoinListReq::toJson() const
{
    return {{"coin", coin}, {"page", page}, {"pageSize", pageSize}};
}
