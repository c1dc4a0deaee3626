/*
 * Converts the small coin records between JSON and structs. FinanceCoinModel reads strictly and
 * can throw, FinanceTransBalanceModel turns its values into text, and FinanceCoinBalanceModel goes
 * through a field table that serves both directions.
 */
#include "features/finance/models/finance_coin_model.h"

#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"
#include "features/finance/models/finance_json.h"

using namespace FinanceJson;

FinanceCoinModel FinanceCoinModel::fromJson(const QJsonObject& json)
{
    FinanceCoinModel m;
    m.coin = strictText(json, "coin");
    // Display name and icon are not kept: these reads only make a wrongly typed value fail the
    // record, as do the other reads below whose result is dropped.
    strictText(json, "displayName");
    strictText(json, "icon");
    m.id = strictInt(json, "id", 0);
    // Clamped while still 64-bit, so a huge value cannot wrap when narrowed to int: 40 becomes 36,
    // -1 becomes 0, and a missing precision is 6.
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
    m.coin = toString(json.value(QLatin1String("coin")));
    m.values = toString(json.value(QLatin1String("values")));
    m.amount = toString(json.value(QLatin1String("amount")));
    return m;
}

namespace {

using Balance = FinanceCoinBalanceModel;
constexpr auto text = &json_record::scalarTextValue;
// Reading and writing share this table, so a field added here takes part in both.
const json_record::Fields<Balance> balanceFields{
    json_record::custom("coin", &Balance::coin, text), json_record::custom("displayName", &Balance::displayName, text),
    json_record::custom("icon", &Balance::icon, text), json_record::custom("id", &Balance::id, text),
    json_record::custom("balance", &Balance::balance, text), json_record::custom("balanceVal", &Balance::balanceVal, text)};

} // namespace

FinanceCoinBalanceModel FinanceCoinBalanceModel::fromJson(const QJsonObject& json)
{
    return balanceFields.read(json);
}

QJsonObject FinanceCoinBalanceModel::toJson() const
{
    return balanceFields.write(*this, json_record::Absent::null);
}

QJsonObject FinanceCoinListReq::toJson() const
{
    return {{"coin", coin}, {"page", page}, {"pageSize", pageSize}};
}
