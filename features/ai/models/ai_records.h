/*
 * Turns the custody service's JSON into typed values that screens can read without touching raw
 * JSON. AI_RECORD expands a record's field table and gives the struct a fromJson, which takes an
 * object and an AiReadMode, and a toOrderedJson. Answers nest: a page or summary record holds a
 * list of item records, and some items hold further records, so reading the outer one fills the
 * inner ones. Text helpers such as getEndOrderStatusStr are const and work from fields already
 * read. A few structs have no table and are filled or written by hand. Pledge lists go through
 * AiPledgePage, which reads its items in lenient mode.
 */
#pragma once
// The AI custody service's records, each from one field table (kinds in ai_record_kinds.h). Fields
// carry their JSON keys' names. Records with rules of their own add members after their table.
#include "features/ai/models/ai_record_kinds.h"
#include "platform/core/ordered_json.h"

#include <QCoreApplication>
#include <QMetaType>

// ---- account, products, configuration ----

#define AI_FIELDS_AiAccountEntity(F)                                                                          \
    F(ak::Any, userGroupId) F(ak::Any, allowTrade) F(ak::Any, accountId) F(ak::Any, allowTransfer)              \
    F(ak::Any, state) F(ak::Any, openTime) F(ak::Any, userId) F(ak::Flag, profitAnalysisEnabled)
// hasAccount looks at accountId alone. The state and allowTrade fields play no part, so an account
// that may not trade or transfer still counts as opened. Code that needs those permissions has to
// test them separately.
struct AiAccountEntity
{
    // The macro needs the struct's own name and the matching table. Passing the table of another
    // record would compile in many cases and give this struct the wrong fields, so keep the two
    // names in step when copying a record.
    AI_RECORD(AiAccountEntity, AI_FIELDS_AiAccountEntity)
    /// An account id that is not empty: the user has opened the AI account.
    bool hasAccount() const { return !accountId.text().isEmpty(); }
};
/// The name the market and home screens use for the account record.
using AiAccountInfo = AiAccountEntity;

// A table entry is a kind followed by a field name, and the entry is all that a new field needs.
// The preprocessor splits arguments at commas outside parentheses, so a kind written with two
// template arguments would break the entry. In the longer tables a // comment would swallow the
// lines after it, because the backslashes join them first.
#define AI_FIELDS_ProductRandomUserUserInfoList(F) F(ak::Real, amount) F(ak::Text, icon) F(ak::Text, userName)
// Stands above ProductListItems because that record's table names this type inside ak::ListOf, and
// the type must be declared by the time the table is expanded. The same order holds for the other
// item records and their containers.
struct ProductRandomUserUserInfoList
{
    AI_RECORD(ProductRandomUserUserInfoList, AI_FIELDS_ProductRandomUserUserInfoList)
};

// Most figures are ak::Any, so they have to be converted before any arithmetic: text() gives a
// string, and integer() gives an optional that is empty when there is no whole number to return.
#define AI_FIELDS_ProductListItems(F)                                                                         \
    F(ak::RealList, lineChartVOList) F(ak::Any, dailyReturnRate) F(ak::Any, dailyYieldRates) F(ak::Text, icon)  \
    F(ak::Any, hostedNumber) F(ak::Any, last24HoursOrderCount) F(ak::Any, totalAssets) F(ak::Text, description) \
    F(ak::Any, historicalProfit) F(ak::Any, dailyOf30ReturnRate) F(ak::Any, last30DaysOrderCount)               \
    F(ak::Any, last30DaysWinRate) F(ak::Any, volatilityRate) F(ak::Text, productName)                           \
    F(ak::Any, smartProfitPrediction) F(ak::Any, minQuantity) F(ak::Text, createTime)                           \
    F(ak::Text, productAdvantages) F(ak::Flag, isRecommended) F(ak::Any, hostingPeriod) F(ak::Any, id)          \
    F(ak::Any, productType) F(ak::ListOf<ProductRandomUserUserInfoList>, userInfoList) F(ak::Text, userProfit)
// isFlexible turns a productType with no integer value into -1, and -1 == 0 is false. A product
// whose type is missing is therefore treated as fixed-term and never as flexible. Without the
// fallback value, a missing type could not be told apart from the real type 0 as simply.
struct ProductListItems
{
    AI_RECORD(ProductListItems, AI_FIELDS_ProductListItems)
    /// The flexible product is type 0; any other value is a fixed-term product.
    bool isFlexible() const { return productType.integer().value_or(-1) == 0; }
    /// The daily rate × 365 (flexible) or × the term, to 2 decimals with halves away from zero;
    /// nothing when a figure is missing or not a number.
    std::optional<QString> estimatedYieldText() const;
    /// The chart's points: one value is drawn as a flat line of two.
    QList<double> chartPoints() const;
    /// The card's figures: rates as percentages with 2 decimals, counts as sent; "--" when missing.
    QString historicalProfitText() const;
    QString volatilityText() const;
    QString ordersCountText() const;
    QString hostedNumberText() const;
};

// The two counts come from the service and are not derived from items, so items.size() is the size
// of this page and not the total.
#define AI_FIELDS_ProductListEntity(F) F(ak::Any, pageCount) F(ak::Any, totalCount) F(ak::ListOf<ProductListItems>, items)
struct ProductListEntity
{
    AI_RECORD(ProductListEntity, AI_FIELDS_ProductListEntity)
};

#define AI_FIELDS_AiProductItemEntity(F)                                                                      \
    F(ak::Any, dailyReturnRate) F(ak::Any, minQuantity) F(ak::Text, createTime) F(ak::Text, icon)              \
    F(ak::Text, productAdvantages) F(ak::Flag, isRecommended) F(ak::Text, description) F(ak::Any, hostingPeriod) \
    F(ak::Any, id) F(ak::Text, productName) F(ak::Any, productType)
// All eleven fields also appear in ProductListItems with the same kinds, though in another order.
// A change of kind in one table needs the same change in the other if the two are to stay
// interchangeable. The order records embed this shorter form, so it must stay above them.
struct AiProductItemEntity
{
    AI_RECORD(AiProductItemEntity, AI_FIELDS_AiProductItemEntity)
};

#define AI_FIELDS_AiOrderOverviewEntity(F) F(ak::Any, purchaseDate) F(ak::Any, valueDate) F(ak::Any, incomeDate)
struct AiOrderOverviewEntity
{
    AI_RECORD(AiOrderOverviewEntity, AI_FIELDS_AiOrderOverviewEntity)
};

#define AI_FIELDS_AiTextCfgAiTextCfgDetailDTOList(F) F(ak::Text, title) F(ak::Text, content)
struct AiTextCfgAiTextCfgDetailDTOList
{
    AI_RECORD(AiTextCfgAiTextCfgDetailDTOList, AI_FIELDS_AiTextCfgAiTextCfgDetailDTOList)
};

// One text entry is picked out by type and lang, and its paragraphs are the title and content
// pairs in the list. The id is ak::Integer here, while the product records take theirs as ak::Any.
#define AI_FIELDS_AiTextCfgEntity(F)                                                                          \
    F(ak::Integer, id) F(ak::Text, type) F(ak::Text, lang)                                                     \
    F(ak::ListOf<AiTextCfgAiTextCfgDetailDTOList>, aiTextCfgDetailDTOList)
struct AiTextCfgEntity
{
    AI_RECORD(AiTextCfgEntity, AI_FIELDS_AiTextCfgEntity)
};

// The icon is ak::Any in this table and ak::Text in the product tables, so it needs converting
// with text() before it can be used in the same way.
#define AI_FIELDS_AiProductStatisticsInfoEntity(F)                                                            \
    F(ak::Any, recommendProductNum) F(ak::Any, totalUsers) F(ak::Any, productNum) F(ak::Any, icon)
struct AiProductStatisticsInfoEntity
{
    AI_RECORD(AiProductStatisticsInfoEntity, AI_FIELDS_AiProductStatisticsInfoEntity)
};

// The key fearandGreedIndex has a lower-case "and". JSON keys are case-sensitive and the field
// name doubles as the key, so tidying the spelling would make the value read as missing.
#define AI_FIELDS_AiAssessmentInfoEntity(F)                                                                   \
    F(ak::Any, marketTrend) F(ak::Any, liquidity) F(ak::Any, fundsFlow) F(ak::Any, volatility)                 \
    F(ak::Any, socialSentiment) F(ak::Any, fearandGreedIndex) F(ak::Any, average)
struct AiAssessmentInfoEntity
{
    AI_RECORD(AiAssessmentInfoEntity, AI_FIELDS_AiAssessmentInfoEntity)
};

#define AI_FIELDS_IndexrandomuserEntity(F) F(ak::Flag, isOpen) F(ak::Any, userCount) F(ak::Any, userProfit)
struct IndexrandomuserEntity
{
    AI_RECORD(IndexrandomuserEntity, AI_FIELDS_IndexrandomuserEntity)
};

// ---- orders ----

#define AI_FIELDS_CouponItemEntity(F)                                                                         \
    F(ak::Text, updatedTime) F(ak::Real, amount) F(ak::Text, expireTime) F(ak::Integer, productId)             \
    F(ak::Text, createdTime) F(ak::Text, currency) F(ak::Integer, couponId) F(ak::Integer, userId)             \
    F(ak::Integer, version) F(ak::Integer, status) F(ak::Integer, hostingPeriod) F(ak::Text, couponType)       \
    F(ak::Real, minOrderAmount)
// Times are called createdTime and updatedTime here, while the order records use createTime. The
// amounts are ak::Real and the ids ak::Integer, so unlike the order records there is no ak::Any
// value to convert.
struct CouponItemEntity
{
    AI_RECORD(CouponItemEntity, AI_FIELDS_CouponItemEntity)
};

// The id is ak::Text although userId, productId and fatherId are ak::Any, so comparing it with
// another id needs both sides as text. Creation and expiry each appear twice, as an ak::Any time
// and as an ak::Text date.
#define AI_FIELDS_AiCreateOrderEntity(F)                                                                      \
    F(ak::Any, dailyReturnRate) F(ak::Any, quantity) F(ak::Any, tokenId) F(ak::Any, productId)                 \
    F(ak::Text, tokenName) F(ak::Any, orderStatus) F(ak::Text, userName) F(ak::Any, userId)                    \
    F(ak::Text, productName) F(ak::Any, createTime) F(ak::Any, currencyQuantity) F(ak::Any, expirationTime)    \
    F(ak::Text, inviteCode) F(ak::Any, fatherId) F(ak::Text, currency) F(ak::Flag, autoRenewal)                \
    F(ak::Any, hostingPeriod) F(ak::Text, id) F(ak::Any, currencyId) F(ak::Any, productType)                   \
    F(ak::Text, createDate) F(ak::Text, expirationDate) F(ak::Flag, firstFixOrder)
struct AiCreateOrderEntity
{
    AI_RECORD(AiCreateOrderEntity, AI_FIELDS_AiCreateOrderEntity)
};

// Holds much of what AiOrderListItems holds, but the kinds differ in places: currency is ak::Any
// here and ak::Text there. The product itself is a nested record under the key
// mAiProductItemEntity, apart from the productName, productId and productType that sit directly in
// the order.
#define AI_FIELDS_AiOrderInfoEntity(F)                                                                        \
    F(ak::Any, dailyReturnRate) F(ak::Any, orderDailyYieldRates) F(ak::Any, quantity)                          \
    F(ak::Any, currencyQuantity) F(ak::Any, currency) F(ak::Any, grade) F(ak::Any, strategyProfit)             \
    F(ak::Any, totalProfit) F(ak::Any, investmentFund) F(ak::Any, inFundPool) F(ak::Any, orderStatus)          \
    F(ak::Any, outFundPool) F(ak::Text, productName) F(ak::Text, icon) F(ak::Any, realizedProfit)              \
    F(ak::Any, totalRate) F(ak::Any, createTime) F(ak::Any, expirationTime) F(ak::Any, hostingPeriod)          \
    F(ak::Flag, autoRenewal) F(ak::Flag, unfrozenBalance) F(ak::Any, yearReturnRate) F(ak::Any, overPeriod)    \
    F(ak::Any, productType) F(ak::Any, productId) F(ak::Any, nextGradeOfDay)                                   \
    F(ak::Any, nextGradeOfYearReturnRate) F(ak::Any, nextGradeOfDailyReturnRate)                               \
    F(ak::Any, subsidyDailyReturnRate) F(ak::Text, sourceType) F(ak::Text, sourceId) F(ak::Flag, pledging)     \
    F(ak::Nested<AiProductItemEntity>, mAiProductItemEntity)
struct AiOrderInfoEntity
{
    AI_RECORD(AiOrderInfoEntity, AI_FIELDS_AiOrderInfoEntity)
    /// "In Custody", "Completed" or "Pending Redemption".
    QString getEndOrderStatusStr() const;
};

// The current and upgrade figures form pairs of tier and yield, with upgradeNeedDay beside them.
// isTopTier is a separate flag, so test it directly and do not infer it from an absent upgrade
// figure.
#define AI_FIELDS_CancelInfoEntity(F)                                                                         \
    F(ak::Any, orderNum) F(ak::Any, currency) F(ak::Flag, isTopTier) F(ak::Any, currentYield)                  \
    F(ak::Any, currentTier) F(ak::Any, upgradeYield) F(ak::Any, upgradeTier) F(ak::Any, upgradeNeedDay)
struct CancelInfoEntity
{
    AI_RECORD(CancelInfoEntity, AI_FIELDS_CancelInfoEntity)
};

// isSelected is an ordinary ak::Flag in the table, so it is handled like the fields around it when
// the record is read or written. Code that compares two written orders will see a difference when
// just the selection has changed.
#define AI_FIELDS_AiOrderListItems(F)                                                                         \
    F(ak::Any, dailyReturnRate) F(ak::Any, quantity) F(ak::Any, tokenId) F(ak::Any, grade) F(ak::Any, productId) \
    F(ak::Text, tokenName) F(ak::Text, currency) F(ak::Any, currencyQuantity) F(ak::Any, orderStatus)          \
    F(ak::Text, userName) F(ak::Any, yearReturn) F(ak::Any, userId) F(ak::Text, productName) F(ak::Text, icon) \
    F(ak::Any, dailyReturn) F(ak::Flag, autoRenewal) F(ak::Any, hostingPeriod) F(ak::Any, realizedProfit)      \
    F(ak::Text, id) F(ak::Any, yearReturnRate) F(ak::Any, overPeriod) F(ak::Any, productType)                  \
    F(ak::Text, createDate) F(ak::Text, expirationDate) F(ak::Text, sourceType) F(ak::Flag, isSelected)        \
    F(ak::Flag, unfrozenBalance) F(ak::Text, sourceId) F(ak::Any, subsidyDailyReturnRate)
struct AiOrderListItems
{
    AI_RECORD(AiOrderListItems, AI_FIELDS_AiOrderListItems)
    /// The history list's status: "In Custody", "Completed" or "Pending Redemption".
    QString getEndOrderStatusStr() const;
};

// Has the same shape as ProductListEntity: service counts of kind ak::Any and one page of records.
#define AI_FIELDS_AiOrderListEntity(F) F(ak::Any, pageCount) F(ak::Any, totalCount) F(ak::ListOf<AiOrderListItems>, items)
struct AiOrderListEntity
{
    AI_RECORD(AiOrderListEntity, AI_FIELDS_AiOrderListEntity)
};

// ---- contract days, signals, order summary, inviter ----

#define AI_FIELDS_AiContractOrderListOrdersVOList(F)                                                          \
    F(ak::Text, symbol) F(ak::Text, closeYieldRate) F(ak::Text, role) F(ak::Text, sellAvgPrice)                \
    F(ak::Text, orderId) F(ak::Text, avgPrice) F(ak::Any, closetime) F(ak::Text, closeProfit) F(ak::Text, volume) \
    F(ak::Text, closeDate) F(ak::Text, marginType) F(ak::Text, fillType) F(ak::Text, commission)                \
    F(ak::Text, openLeverage) F(ak::Text, id) F(ak::Text, closeDirection) F(ak::Text, positionSide)             \
    F(ak::Text, status) F(ak::Text, openDate)
// Prices, profit, volume and commission are ak::Text and must be converted before they are
// compared or added: as strings "9" sorts after "10". The key closetime has a small t, whereas
// AiTradingsignalsEntity has closeTime with a capital T and kind ak::Integer. The two are
// different JSON keys and must not be unified.
struct AiContractOrderListOrdersVOList
{
    AI_RECORD(AiContractOrderListOrdersVOList, AI_FIELDS_AiContractOrderListOrdersVOList)
    QString getmarginTypeStr() const;
    QString getcloseDirectionStr() const;
    QString getfillTypeStr() const;
};

// One entry stands for a date, with that date's orders in ordersVOList. futuresOrderNum is a value
// of its own and is not computed from the list, so the two can differ.
#define AI_FIELDS_AiContractOrderListEntity(F)                                                                \
    F(ak::Text, date) F(ak::Any, toIncomePoolFund) F(ak::Any, profitFund)                                      \
    F(ak::ListOf<AiContractOrderListOrdersVOList>, ordersVOList) F(ak::Any, createTime) F(ak::Any, investmentFund) \
    F(ak::Any, futureFund) F(ak::Any, futuresOrderNum) F(ak::Flag, isExpand)
struct AiContractOrderListEntity
{
    AI_RECORD(AiContractOrderListEntity, AI_FIELDS_AiContractOrderListEntity)
};

#define AI_FIELDS_AiTradingsignalsEntity(F)                                                                   \
    F(ak::Text, avgPrice) F(ak::Text, sellAvgPrice) F(ak::Text, closeProfit) F(ak::Text, closeYieldRate)       \
    F(ak::Text, closeDate) F(ak::Integer, closeTime) F(ak::Text, closeDirection) F(ak::Text, positionSide)
struct AiTradingsignalsEntity
{
    AI_RECORD(AiTradingsignalsEntity, AI_FIELDS_AiTradingsignalsEntity)
};

// Has no field table, and so no generated reader or writer: whoever builds a page appends the
// signals itself. It carries no total and no next-page flag, so the number of items is all it can
// tell a caller about paging.
struct AiTradingSignalsPageResult
{
    QList<AiTradingsignalsEntity> items;
};

// Kinds can be wrapped more than once, as in ak::ReadOnly<ak::Required<ak::Integer>> for
// productId. When a field's basic type changes, change the innermost kind and leave the wrappers,
// since they carry separate rules about how the field is treated.
#define AI_FIELDS_AIOrderSummaryModel(F)                                                                      \
    F(ak::Required<ak::Real>, currencyQuantity) F(ak::Required<ak::Real>, quantity)                             \
    F(ak::Required<ak::Text>, sourceType) F(ak::Required<ak::Integer>, createTime)                              \
    F(ak::Required<ak::Real>, paidProfit) F(ak::Required<ak::Integer>, hostingPeriod)                           \
    F(ak::Required<ak::Real>, yearReturnRate) F(ak::Required<ak::Integer>, overPeriod)                          \
    F(ak::Required<ak::Text>, productName) F(ak::Text, icon) F(ak::Integer, productType) F(ak::Any, dailyReturnRate) \
    F(ak::Any, curYearReturnRateTx) F(ak::ClientOnly<ak::Nested<AiProductItemEntity>>, updradeProductInfo)      \
    F(ak::Flag, isSel) F(ak::Real, subsidyDailyReturnRate) F(ak::Text, sourceId)                                \
    F(ak::ReadOnly<ak::Required<ak::Integer>>, productId) F(ak::ReadOnly<ak::Required<ak::Text>>, currency)     \
    F(ak::ReadOnly<ak::Required<ak::Text>>, orderId)
// Quantities and rates are ak::Real and productType is ak::Integer, so they can be used as numbers
// directly, unlike the ak::Any fields of the same names in AiOrderListItems. dailyReturnRate is
// the exception and stays ak::Any.
struct AIOrderSummaryModel
{
    AI_RECORD(AIOrderSummaryModel, AI_FIELDS_AIOrderSummaryModel)
    /// Type 1 is counted in USDQ, other types in the order's own currency.
    QString amountText() const;
    /// "USDT" for type 0, "USDQ" otherwise.
    QString earningsUnit() const;
    /// "+1.50", "0.00", "-0.20".
    QString paidProfitText() const;
    /// "12.35%"; "--" without a rate.
    QString yearReturnRateText() const;
};

#define AI_FIELDS_AIOrderTypeSummary(F)                                                                       \
    F(ak::Required<ak::NumberAny>, totalQuantity) F(ak::Required<ak::Integer>, orderCount)                            \
    F(ak::Required<ak::Integer>, productType) F(ak::Required<ak::ListOf<AIOrderSummaryModel>>, orderInfoList)
// Groups orders by product type. orderCount and totalQuantity are read as sent and are not
// recomputed from orderInfoList, so code that adds or removes an order in the list must update
// them too.
struct AIOrderTypeSummary
{
    AI_RECORD(AIOrderTypeSummary, AI_FIELDS_AIOrderTypeSummary)
};

// The outermost level of a three-level answer: data holds one AIOrderTypeSummary per entry, and
// each of those holds its AIOrderSummaryModel orders.
#define AI_FIELDS_AIOrderSummary(F) F(ak::Required<ak::ListOf<AIOrderTypeSummary>>, data)
struct AIOrderSummary
{
    AI_RECORD(AIOrderSummary, AI_FIELDS_AIOrderSummary)
};

// Every field is ak::Any, even the ids and times, so nothing here has a fixed type until text() or
// integer() is called on it.
#define AI_FIELDS_FatherV2Entity(F)                                                                           \
    F(ak::Any, id) F(ak::Any, tenantId) F(ak::Any, fatherId) F(ak::Any, userId) F(ak::Any, age)                \
    F(ak::Any, createTime) F(ak::Any, updateTime) F(ak::Any, remark) F(ak::Any, maxAge) F(ak::Any, fatherInvCode)
struct FatherV2Entity
{
    AI_RECORD(FatherV2Entity, AI_FIELDS_FatherV2Entity)
};

/// The body of the earn products' order-summary requests; written only, its keys in the order the
/// service reads them.
struct RequestOrderSummary
{
    // An optional separates a value that was never set, which is the starting state, from an empty
    // string. There is no field table behind these members, so a new one must also be added by
    // hand to toJson.
    std::optional<QString> productId, coinAmount, coin, usdtAmount;
    // Returns OrderedJson because QJsonObject keeps its keys sorted by name. Passing the result
    // through a QJsonObject would lose the order that toJson sets up.
    OrderedJson toJson() const;
};

// ---- balances, bills, conversion, fees ----

#define AI_FIELDS_AiBalancesAssets(F)                                                                         \
    F(ak::Text, currency) F(ak::Integer, currencyId) F(ak::Text, frozenAmount) F(ak::Text, availableAmount)    \
    F(ak::Text, totalAmount) F(ak::Text, convertBtcAmount) F(ak::Text, convertUsdtAmount)                      \
    F(ak::Text, convertAvailableUsdtAmount)
// All amounts are ak::Text, which leaves the decimal digits as text until a caller converts them.
// Convert before any sum or comparison, and allow for text that is missing or not a number.
struct AiBalancesAssets
{
    AI_RECORD(AiBalancesAssets, AI_FIELDS_AiBalancesAssets)
};

// The totals are ak::Text while the pool and frozen figures are ak::Any, so the two groups are
// read through different types. AIAssetResponse holds several of the same names, but as AiAny
// throughout.
#define AI_FIELDS_AiBalancesEntity(F)                                                                         \
    F(ak::Text, totalUsdtAmount) F(ak::Text, totalBtcAmount) F(ak::Text, availableUsdtAmount)                  \
    F(ak::ListOf<AiBalancesAssets>, assets) F(ak::Any, incomePool) F(ak::Any, incomePoolYesterday)             \
    F(ak::Any, incomePoolPastMonth) F(ak::Any, userFrozen) F(ak::Any, userFrozenYesterdayIncome)               \
    F(ak::Any, currentUserFrozen) F(ak::Any, regularUserFrozen) F(ak::Any, regularPrincipalUserFrozen)         \
    F(ak::Any, currentUserFrozenYesterdayIncome) F(ak::Any, regularUserFrozenYesterdayIncome)                  \
    F(ak::Any, currentUserFrozenPastMonthIncome) F(ak::Any, regularUserFrozenPastMonthIncome)                  \
    F(ak::Any, notCouponIncomePool) F(ak::Any, couponIncomePool)
struct AiBalancesEntity
{
    AI_RECORD(AiBalancesEntity, AI_FIELDS_AiBalancesEntity)
};

#define AI_FIELDS_AiBillsItems(F)                                                                             \
    F(ak::Any, fundType) F(ak::Any, side) F(ak::Any, amount) F(ak::Any, createTime) F(ak::Any, commissionDate) \
    F(ak::Any, accountType) F(ak::Text, productName) F(ak::Text, commissionType) F(ak::Text, relationId)       \
    F(ak::Text, currency) F(ak::Text, remark) F(ak::Text, fromBizType) F(ak::Text, toBizType) F(ak::Any, id)   \
    F(ak::Any, type)
// billTypeLabel takes a qint64, while type is ak::Any, so the code has to yield a whole number
// before a label can be looked up. fundType, accountType and commissionType are separate fields,
// and their values must not be passed as bill type codes.
struct AiBillsItems
{
    AI_RECORD(AiBillsItems, AI_FIELDS_AiBillsItems)
    /// The localised label of the bill's type code; "" for an unknown code or a type that is no number.
    QString getTypeStr() const;
};

// Paging works by the hasPrev and hasNext flags, with no total, unlike the order and product
// lists. A loader must ask hasNext whether to go on, because a count is not available.
#define AI_FIELDS_AiBillsEntity(F)                                                                            \
    F(ak::Flag, hasPrev) F(ak::Flag, pass) F(ak::Flag, conditionWithKyc) F(ak::Flag, conditionWithFixOrder)    \
    F(ak::Flag, guide) F(ak::Flag, hasNext) F(ak::ListOf<AiBillsItems>, items)
struct AiBillsEntity
{
    AI_RECORD(AiBillsEntity, AI_FIELDS_AiBillsEntity)
};

#define AI_FIELDS_AiConvertItemsDetails(F)                                                                    \
    F(ak::Text, toCurrency) F(ak::Any, rate) F(ak::Any, createTime) F(ak::Any, num) F(ak::Any, fee)            \
    F(ak::Any, convertType) F(ak::Text, fromCurrency) F(ak::Any, fromNum)
struct AiConvertItemsDetails
{
    AI_RECORD(AiConvertItemsDetails, AI_FIELDS_AiConvertItemsDetails)
};

// num and fromNum appear both on the conversion and on its details. They are separate fields at
// two levels, and nothing here keeps them in agreement, so take a figure from the level that is
// being shown.
#define AI_FIELDS_AiConvertItems(F)                                                                           \
    F(ak::Any, accountId) F(ak::Text, toCurrency) F(ak::Any, createTime) F(ak::Any, num) F(ak::Text, fromCurrency) \
    F(ak::ListOf<AiConvertItemsDetails>, details) F(ak::Any, id) F(ak::Any, userId) F(ak::Any, fromNum)
struct AiConvertItems
{
    AI_RECORD(AiConvertItems, AI_FIELDS_AiConvertItems)
};

#define AI_FIELDS_AiConvertEntity(F) F(ak::Flag, hasPrev) F(ak::Flag, hasNext) F(ak::ListOf<AiConvertItems>, items)
struct AiConvertEntity
{
    AI_RECORD(AiConvertEntity, AI_FIELDS_AiConvertEntity)
};

#define AI_FIELDS_AllFeeData(F) F(ak::Text, incomePoolFee) F(ak::Text, withdrawalFee) F(ak::Text, conversionFee)
struct AllFeeData
{
    AI_RECORD(AllFeeData, AI_FIELDS_AllFeeData)
};

#define AI_FIELDS_AiWithdrawFeeRate(F) F(ak::Any, minAmount) F(ak::Any, feeRate)
struct AiWithdrawFeeRate
{
    AI_RECORD(AiWithdrawFeeRate, AI_FIELDS_AiWithdrawFeeRate)
};

// usdtAmount and amount are two figures for one currency, both ak::Text. Sum usdtAmount across
// currencies if a common unit is needed, since amount values of different currencies do not add up
// to anything.
#define AI_FIELDS_AiAllAssetDataBalanceDetails(F)                                                             \
    F(ak::Text, usdtAmount) F(ak::Text, amount) F(ak::Text, fullName) F(ak::Text, currency)                    \
    F(ak::Text, currencyLogo) F(ak::Integer, currencyId)
struct AiAllAssetDataBalanceDetails
{
    AI_RECORD(AiAllAssetDataBalanceDetails, AI_FIELDS_AiAllAssetDataBalanceDetails)
};

// totalUsdtAmount is ak::Any and is read from the answer, not summed from balanceDetails. The
// individual balances are text, so a check of one against the other has to convert both.
#define AI_FIELDS_AiAllAssetData(F)                                                                           \
    F(ak::Any, totalUsdtAmount) F(ak::Text, balanceType) F(ak::ListOf<AiAllAssetDataBalanceDetails>, balanceDetails)
struct AiAllAssetData
{
    AI_RECORD(AiAllAssetData, AI_FIELDS_AiAllAssetData)
};

// A slice has both a quantity and a rate, each ak::Any and each read separately. Changing
// totalQuantity in memory does not change totalQuantityRate.
#define AI_FIELDS_OrderPieChartEntity(F)                                                                      \
    F(ak::Any, productId) F(ak::Text, productName) F(ak::Integer, productType) F(ak::Any, totalQuantity)       \
    F(ak::Any, totalQuantityRate)
struct OrderPieChartEntity
{
    AI_RECORD(OrderPieChartEntity, AI_FIELDS_OrderPieChartEntity)
};

/// The balances answer as the AI asset tab reads it: three analysis objects flattened in.
struct AIAssetResponse
{
    // These are plain members with no table, so fromJson has to set them one by one. A new member
    // needs its own line there, or it keeps its default value. Because several objects are
    // flattened into one struct, names must stay distinct, which the team and vevoz prefixes take
    // care of.
    AiAny totalUsdtAmount, totalBtcAmount, incomePoolTotal, incomePool, incomePoolYesterday, incomePoolPastMonth,
        userFrozen, teamBrokerage, incomeAllYesterdayPercent, incomeAllYesterday, totalYesterdayIncome,
        last7DaysIncome, teamPastMonthIncome, teamYesterdayIncome, teamTotalIncome, vevozPastMonthIncome,
        vevozYesterdayIncome, vevozTotalIncome, couponIncomePool;
    // Takes no AiReadMode, unlike the reader that AI_RECORD generates, and there is no writer to
    // match it.
    static AIAssetResponse fromJson(const QJsonObject& json);
};

// ---- pledge (read leniently) ----

#define AI_FIELDS_AiPledgeEligibleOrder(F)                                                                    \
    F(ak::TextForm, vevozOrderId) F(ak::TextForm, productName) F(ak::TextForm, quantity)                       \
    F(ak::LenientInteger, hostingPeriod) F(ak::LenientInteger, expirationTime) F(ak::TextForm, maxPledgeAmount) \
    F(ak::TextForm, usedPledgeAmount) F(ak::TextForm, availablePledgeAmount)
// The three pledge amounts are ak::TextForm, so a comparison of a requested pledge with
// availablePledgeAmount must be made on numbers and not on strings.
struct AiPledgeEligibleOrder
{
    AI_RECORD(AiPledgeEligibleOrder, AI_FIELDS_AiPledgeEligibleOrder)
    /// The writer's output as compact JSON text, keys in the table's order.
    QString toString() const { return dumpCompactString(toOrderedJson()); }
};

#define AI_FIELDS_AiPledgeVevozOrder(F)                                                                       \
    F(ak::TextForm, id) F(ak::TextForm, productName) F(ak::TextForm, icon) F(ak::LenientInteger, productId)    \
    F(ak::LenientInteger, hostingPeriod) F(ak::LenientInteger, overPeriod) F(ak::TextForm, quantity)           \
    F(ak::TextForm, yearReturnRate) F(ak::TextForm, dailyReturnRate)
// toOrderSummaryModel takes no argument and can use nothing but these nine fields. The order
// number is called id here and orderId in the model, and quantity goes from text form to ak::Real.
// The record has no source for the model's createTime, paidProfit, currency or productType, so do
// not take those as facts about the pledged order.
struct AiPledgeVevozOrder
{
    AI_RECORD(AiPledgeVevozOrder, AI_FIELDS_AiPledgeVevozOrder)
    /// The pledged order as an order card of the AI lists shows it.
    AIOrderSummaryModel toOrderSummaryModel() const;
};

#define AI_FIELDS_AiPledgeOrderItem(F)                                                                        \
    F(ak::TextForm, id) F(ak::TextForm, vevozOrderId) F(ak::TextForm, pledgeAmount) F(ak::TextForm, repaidAmount) \
    F(ak::TextForm, outstandingAmount) F(ak::LenientInteger, status) F(ak::TextForm, statusDesc)               \
    F(ak::TextForm, createTime) F(ak::TextForm, effectiveTime) F(ak::LenientNested<AiPledgeVevozOrder>, vevozOrder)
// status is a lenient integer here but text in AiPledgeFlowItem, so the two cannot be compared
// directly. vevozOrderId stands beside the nested vevozOrder, which has an id of its own.
struct AiPledgeOrderItem
{
    AI_RECORD(AiPledgeOrderItem, AI_FIELDS_AiPledgeOrderItem)
    /// The writer's output as compact JSON text, keys in the table's order.
    QString toString() const { return dumpCompactString(toOrderedJson()); }
};

// extInfo is kept as an object with no record of its own, so its keys are not checked by this
// table and callers must expect any of them to be absent.
#define AI_FIELDS_AiPledgeFlowItem(F)                                                                         \
    F(ak::TextForm, id) F(ak::TextForm, seqId) F(ak::TextForm, flowType) F(ak::TextForm, flowTypeDesc)         \
    F(ak::TextForm, amount) F(ak::TextForm, status) F(ak::TextForm, statusDesc) F(ak::TextForm, remark)        \
    F(ak::TextForm, createTime) F(ak::LenientObject, extInfo)
struct AiPledgeFlowItem
{
    AI_RECORD(AiPledgeFlowItem, AI_FIELDS_AiPledgeFlowItem)
    /// The writer's output as compact JSON text, keys in the table's order.
    QString toString() const { return dumpCompactString(toOrderedJson()); }
};

/// One page of pledges or pledge flows; read only, and never a format error.
template<class Item>
struct AiPledgePage
{
    // Zero is also what remains when the input is not an object, so a count of 0 does not prove
    // that the service reported an empty list.
    qint64 totalCount = 0;
    QList<Item> items;
    // Any Item works that has a static fromJson taking a QJsonObject and an AiReadMode. The
    // table-built records have one from AI_RECORD.
    static AiPledgePage fromJson(const QJsonValue& json)
    {
        AiPledgePage page;
        // Null, an array, a string or a missing value ends here with the default page: count 0 and
        // no items. Callers get no signal that tells this from a real empty page.
        if (!json.isObject())
            return page;
        const QJsonObject o = json.toObject();
        const QJsonValue total = o.value(QLatin1String("totalCount"));
        // A whole number such as 12 is cast directly, so it does not depend on how a double is
        // printed. Everything else goes through text: the string "37" gives 37, while text that is
        // no whole number gives 0, as toLongLong does on failure. A missing key is first replaced
        // by "0", so AiAny is not handed an undefined value.
        page.totalCount = total.isDouble() && total.toDouble() == std::trunc(total.toDouble())
            ? qint64(total.toDouble())
            : AiAny(total.isUndefined() ? QJsonValue(QStringLiteral("0")) : total).text().toLongLong();
        const QJsonValue items = o.value(QLatin1String("items"));
        if (items.isArray()) {
            // Entries that are not objects are skipped: [{...}, null, 5] gives one item.
            // totalCount is not lowered to match, so the list may be shorter than the count
            // suggests. The loop keeps the temporary array alive while it runs.
            for (const QJsonValue& e : items.toArray())
                if (e.isObject())
                    page.items.append(Item::fromJson(e.toObject(), AiReadMode::lenient));
        } else if (items.isObject()) {
            // A lone object in place of an array is taken as a list of one. Any other form of
            // items, including a missing key, leaves the list empty but keeps the totalCount
            // already read.
            page.items.append(Item::fromJson(items.toObject(), AiReadMode::lenient));
        }
        return page;
    }
};
using AiPledgeOrderPage = AiPledgePage<AiPledgeOrderItem>;
using AiPledgeFlowPage = AiPledgePage<AiPledgeFlowItem>;

namespace ai_records {
/// The label of a bill type code, through the catalogue.
QString billTypeLabel(qint64 code);
} // namespace ai_records
