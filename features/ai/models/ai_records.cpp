#include "features/ai/models/ai_records.h"
#include "common/utils/safe_convert.h"
#include "features/ai/models/ai_product_models.h"

#include "common/extensions/number_format_extension.h"
#include "common/extensions/string_ext.h"
#include "l10n/lt_runtime.h"

AI_RECORD_DEFINE(AiAccountEntity, AI_FIELDS_AiAccountEntity)
AI_RECORD_DEFINE(ProductRandomUserUserInfoList, AI_FIELDS_ProductRandomUserUserInfoList)
AI_RECORD_DEFINE(ProductListItems, AI_FIELDS_ProductListItems)
AI_RECORD_DEFINE(ProductListEntity, AI_FIELDS_ProductListEntity)
AI_RECORD_DEFINE(AiProductItemEntity, AI_FIELDS_AiProductItemEntity)
AI_RECORD_DEFINE(AiOrderOverviewEntity, AI_FIELDS_AiOrderOverviewEntity)
AI_RECORD_DEFINE(AiTextCfgAiTextCfgDetailDTOList, AI_FIELDS_AiTextCfgAiTextCfgDetailDTOList)
AI_RECORD_DEFINE(AiTextCfgEntity, AI_FIELDS_AiTextCfgEntity)
AI_RECORD_DEFINE(AiProductStatisticsInfoEntity, AI_FIELDS_AiProductStatisticsInfoEntity)
AI_RECORD_DEFINE(AiAssessmentInfoEntity, AI_FIELDS_AiAssessmentInfoEntity)
AI_RECORD_DEFINE(IndexrandomuserEntity, AI_FIELDS_IndexrandomuserEntity)
AI_RECORD_DEFINE(CouponItemEntity, AI_FIELDS_CouponItemEntity)
AI_RECORD_DEFINE(AiCreateOrderEntity, AI_FIELDS_AiCreateOrderEntity)
AI_RECORD_DEFINE(AiOrderInfoEntity, AI_FIELDS_AiOrderInfoEntity)
AI_RECORD_DEFINE(CancelInfoEntity, AI_FIELDS_CancelInfoEntity)
AI_RECORD_DEFINE(AiOrderListItems, AI_FIELDS_AiOrderListItems)
AI_RECORD_DEFINE(AiOrderListEntity, AI_FIELDS_AiOrderListEntity)
AI_RECORD_DEFINE(AiContractOrderListOrdersVOList, AI_FIELDS_AiContractOrderListOrdersVOList)
AI_RECORD_DEFINE(AiContractOrderListEntity, AI_FIELDS_AiContractOrderListEntity)
AI_RECORD_DEFINE(AiTradingsignalsEntity, AI_FIELDS_AiTradingsignalsEntity)
AI_RECORD_DEFINE(AIOrderSummaryModel, AI_FIELDS_AIOrderSummaryModel)
AI_RECORD_DEFINE(AIOrderTypeSummary, AI_FIELDS_AIOrderTypeSummary)
AI_RECORD_DEFINE(AIOrderSummary, AI_FIELDS_AIOrderSummary)
AI_RECORD_DEFINE(FatherV2Entity, AI_FIELDS_FatherV2Entity)
AI_RECORD_DEFINE(AiBalancesAssets, AI_FIELDS_AiBalancesAssets)
AI_RECORD_DEFINE(AiBalancesEntity, AI_FIELDS_AiBalancesEntity)
AI_RECORD_DEFINE(AiBillsItems, AI_FIELDS_AiBillsItems)
AI_RECORD_DEFINE(AiBillsEntity, AI_FIELDS_AiBillsEntity)
AI_RECORD_DEFINE(AiConvertItemsDetails, AI_FIELDS_AiConvertItemsDetails)
AI_RECORD_DEFINE(AiConvertItems, AI_FIELDS_AiConvertItems)
AI_RECORD_DEFINE(AiConvertEntity, AI_FIELDS_AiConvertEntity)
AI_RECORD_DEFINE(AllFeeData, AI_FIELDS_AllFeeData)
AI_RECORD_DEFINE(AiWithdrawFeeRate, AI_FIELDS_AiWithdrawFeeRate)
AI_RECORD_DEFINE(AiAllAssetDataBalanceDetails, AI_FIELDS_AiAllAssetDataBalanceDetails)
AI_RECORD_DEFINE(AiAllAssetData, AI_FIELDS_AiAllAssetData)
AI_RECORD_DEFINE(OrderPieChartEntity, AI_FIELDS_OrderPieChartEntity)
AI_RECORD_DEFINE(AiPledgeEligibleOrder, AI_FIELDS_AiPledgeEligibleOrder)
AI_RECORD_DEFINE(AiPledgeVevozOrder, AI_FIELDS_AiPledgeVevozOrder)
AI_RECORD_DEFINE(AiPledgeOrderItem, AI_FIELDS_AiPledgeOrderItem)
AI_RECORD_DEFINE(AiPledgeFlowItem, AI_FIELDS_AiPledgeFlowItem)

namespace {

QString twoDecimalsHalfUp(const Decimal& d)
{
    return d.setScale(2, Decimal::Rounding::HalfUp).toString();
}

} // namespace

std::optional<QString> ProductListItems::estimatedYieldText() const
{
    const std::optional<Decimal> rate = dailyReturnRate.decimal();
    if (!rate)
        return std::nullopt;
    std::optional<qint64> days;
    if (isFlexible())
        days = 365;
    else
        days = hostingPeriod.integer();
    if (!days)
        return std::nullopt;
    return twoDecimalsHalfUp(*rate * Decimal(*days));
}

QList<double> ProductListItems::chartPoints() const
{
    const QList<double> values = lineChartVOList.value_or(QList<double>());
    if (values.size() == 1)
        return {values[0], values[0]};
    return values;
}

namespace {

QString countOrDash(const AiAny& v)
{
    return StringNullExtension::ifNullOrEmpty(v ? v.text() : QString());
}

QString percentOrDash(const AiAny& v)
{
    const std::optional<QString> two = ai_models::twoDecimals(v ? std::optional<QString>(v.text()) : std::nullopt);
    return two ? *two + u'%' : QStringLiteral("--");
}

} // namespace

QString ProductListItems::historicalProfitText() const { return percentOrDash(historicalProfit); }
QString ProductListItems::volatilityText() const { return percentOrDash(volatilityRate); }
QString ProductListItems::ordersCountText() const { return countOrDash(last24HoursOrderCount); }
QString ProductListItems::hostedNumberText() const { return countOrDash(hostedNumber); }

QString AiOrderInfoEntity::getEndOrderStatusStr() const
{
    if (orderStatus.text() == QLatin1String("1"))
        return LtRuntime::textByKey(QStringLiteral("ai_bot_investing"));
    if (!unfrozenBalance || *unfrozenBalance)
        return LtRuntime::textByKey(QStringLiteral("ai_bot_finished"));
    return LtRuntime::textByKey(QStringLiteral("ai_bot_redeeming"));
}

QString AiOrderListItems::getEndOrderStatusStr() const
{
    if (orderStatus.text() == QLatin1String("1"))
        return LtRuntime::textByKey(QStringLiteral("ai_bot_investing"));
    if (!unfrozenBalance || *unfrozenBalance)
        return LtRuntime::textByKey(QStringLiteral("ai_bot_finished"));
    return LtRuntime::textByKey(QStringLiteral("ai_bot_redeeming"));
}

QString AiContractOrderListOrdersVOList::getmarginTypeStr() const
{
    return LtRuntime::textByKey(marginType.value_or(QString()) == QLatin1String("crossed") ? QStringLiteral("full_warehouse")
                                                                                           : QStringLiteral("futures_isolated"));
}

QString AiContractOrderListOrdersVOList::getcloseDirectionStr() const
{
    return LtRuntime::textByKey(positionSide.value_or(QString()) == QLatin1String("LONG") ? QStringLiteral("futures_close_long")
                                                                                          : QStringLiteral("futures_close_short"));
}

QString AiContractOrderListOrdersVOList::getfillTypeStr() const
{
    return LtRuntime::textByKey(fillType.value_or(QString()) == QLatin1String("MARKET") ? QStringLiteral("market_price")
                                                                                        : QStringLiteral("limit_price"));
}

QString AIOrderSummaryModel::amountText() const
{
    if (productType.value_or(-1) == 1)
        return StringDecimalExtension::formatNumberAi(ai_num::shortestText(quantity.value_or(0))) + QStringLiteral(" USDQ");
    return StringDecimalExtension::formatNumberAi(ai_num::shortestText(currencyQuantity.value_or(0))) + u' '
        + currency.value_or(QString()).toUpper();
}

QString AIOrderSummaryModel::earningsUnit() const
{
    return productType.value_or(-1) == 0 ? QStringLiteral("USDT") : QStringLiteral("USDQ");
}

QString AIOrderSummaryModel::paidProfitText() const
{
    if (!paidProfit)
        return QStringLiteral("0.00");
    const Decimal d = ai_num::shortest(*paidProfit).setScale(2, Decimal::Rounding::HalfUp);
    return d.isPositive() ? u'+' + d.toString() : d.isZero() ? QStringLiteral("0.00") : d.toString();
}

QString AIOrderSummaryModel::yearReturnRateText() const
{
    return yearReturnRate ? twoDecimalsHalfUp(ai_num::shortest(*yearReturnRate)) + u'%' : QStringLiteral("--");
}

OrderedJson RequestOrderSummary::toJson() const
{
    const auto put = [](const std::optional<QString>& v) { return v ? OrderedJson(v->toStdString()) : OrderedJson(); };
    OrderedJson o = OrderedJson::object();
    o["productId"] = put(productId);
    o["coinAmount"] = put(coinAmount);
    o["coin"] = put(coin);
    if (usdtAmount)
        o["usdtAmount"] = put(usdtAmount);
    return o;
}

AIAssetResponse AIAssetResponse::fromJson(const QJsonObject& j)
{
    AIAssetResponse r;
    const auto at = [](const QJsonObject& o, const char* key) { return AiAny(o.value(QLatin1String(key))); };
    r.totalUsdtAmount = at(j, "totalUsdtAmount");
    r.totalBtcAmount = at(j, "totalBtcAmount");
    r.incomePoolTotal = at(j, "incomePoolTotal");
    r.incomePool = at(j, "incomePool");
    r.incomePoolYesterday = at(j, "incomePoolYesterday");
    r.incomePoolPastMonth = at(j, "incomePoolPastMonth");
    r.userFrozen = at(j, "userFrozen");
    r.teamBrokerage = at(j, "teamBrokerage");
    r.incomeAllYesterdayPercent = at(j, "incomeAllYesterdayPercent");
    r.incomeAllYesterday = at(j, "incomeAllYesterday");
    r.couponIncomePool = at(j, "couponIncomePool");
    // An analysis member of another kind leaves its figures empty; it is no format error.
    const auto inner = [&j](const char* key) {
        const QJsonValue v = j.value(QLatin1String(key));
        return v.isObject() ? v.toObject() : QJsonObject();
    };
    const QJsonObject total = inner("totalIncomeAnalysis");
    const QJsonObject team = inner("teamIncomeAnalysis");
    const QJsonObject vevoz = inner("vevozIncomeAnalysis");
    r.totalYesterdayIncome = at(total, "yesterdayIncome");
    r.last7DaysIncome = at(team, "last7DaysIncome");
    r.teamPastMonthIncome = at(team, "pastMonthIncome");
    r.teamYesterdayIncome = at(team, "yesterdayIncome");
    r.teamTotalIncome = at(team, "total");
    r.vevozPastMonthIncome = at(vevoz, "pastMonthIncome");
    r.vevozYesterdayIncome = at(vevoz, "yesterdayIncome");
    r.vevozTotalIncome = at(vevoz, "total");
    return r;
}

AIOrderSummaryModel AiPledgeVevozOrder::toOrderSummaryModel() const
{
    AIOrderSummaryModel m;
    const auto real = [](const std::optional<QString>& t) { return t ? AiAny(*t).real().value_or(0) : 0.0; };
    m.quantity = real(quantity);
    m.currencyQuantity = m.quantity;
    m.productId = productId.value_or(0);
    m.createTime = 0;
    m.paidProfit = 0;
    m.hostingPeriod = hostingPeriod.value_or(0);
    m.yearReturnRate = real(yearReturnRate);
    m.overPeriod = overPeriod.value_or(0);
    m.productName = StringNullExtension::ifNull(productName);
    m.currency = QStringLiteral("USDQ");
    m.orderId = id.value_or(QString());
    m.sourceType = QString();
    m.icon = icon;
    return m;
}

QString AiBillsItems::getTypeStr() const
{
    if (!type.isNumber())
        return QString();
    const double code = type.json().toDouble();
    if (code != std::trunc(code))
        return QString();
    return ai_records::billTypeLabel(qint64(code));
}

namespace ai_records {

QString billTypeLabel(qint64 code)
{
    static const QHash<qint64, const char*> keys{
        {1, "ai_msg_transfer"},         {2, "ai_text_exchange"},    {3, "my_team_text_60"},   {4, "my_team_text_61"},
        {5, "my_team_text_62"},         {6, "my_team_text_63"},     {7, "my_team_text_64"},   {8, "my_team_text_65"},
        {9, "my_team_text_66"},         {10, "my_team_text_67"},    {11, "my_team_text_68"},  {12, "my_team_text_69"},
        {13, "my_team_text_7"},         {14, "my_team_text_8"},     {15, "my_team_level_profit"},
        {16, "ai_msg_peer_income"},     {17, "my_team_level_profit"}, {18, "my_team_text_71"}, {19, "my_team_text_72"},
        {30, "svip_new_incentive"},     {40, "ai_stake_text_081"},  {41, "ai_stake_text_077"}, {50, "ai_stake_text_170"},
    };
    const auto it = keys.constFind(code);
    return it == keys.constEnd() ? QString() : LtRuntime::textByKey(QString::fromLatin1(*it));
}

} // namespace ai_records
