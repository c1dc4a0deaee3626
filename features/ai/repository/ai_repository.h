#pragma once
#include <memory>
// The one client of the AI custody service. Every operation sends one request through the shared
// ApiClient and completes once: nothing means the request failed (the client has already told the
// user); a success whose content does not fit its record throws AiFormatError. No operation retries
// on its own: writes go out once, whatever happens to their answer.
#include "features/ai/models/ai_profit_records.h"
#include "features/ai/models/ai_records.h"
#include "features/ai/models/ai_team_records.h"
#include "features/message/models/im_group_notification_list_entity.h"

#include "common/network/http/http_types.h"
#include "common/network/repo_result.h"
#include "platform/core/ordered_json.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

class AiRepository
{
public:
    // ---- account, products, configuration ----
    static inline const QString accountInfoPath = QStringLiteral("/v1/invest/account/info");
    static inline const QString accountOpenPath = QStringLiteral("/v1/invest/account/open");
    static inline const QString isNewUserPath = QStringLiteral("/v1/invest/productorder/is-new-user");
    static inline const QString productListPath = QStringLiteral("/v1/invest/product/list");
    static inline const QString productSimpleListPath = QStringLiteral("/v1/invest/product/simple/list");
    static inline const QString productDetailTemplate = QStringLiteral("/v1/invest/product/detail/%1$s");
    static inline const QString overviewPath = QStringLiteral("/v1/invest/productorder/overview");
    static inline const QString indexRandomUserPath = QStringLiteral("/v1/invest/product/indexrandomuser");
    static inline const QString statisticsInfoPath = QStringLiteral("/v1/invest/product/statisticsinfo");
    static inline const QString aiAssessmentPath = QStringLiteral("/v1/invest/product/ai-assessment");
    static inline const QString cfgTypePath = QStringLiteral("/v1/invite/ai/cfg/get/type");

    static QCoro::Task<std::optional<AiAccountEntity>> getAiAccountInfo();
    static QCoro::Task<bool> openAiAccount();
    static QCoro::Task<std::optional<bool>> getIsNewAiUser(std::optional<QString> productType = std::nullopt);
    static QCoro::Task<std::optional<ProductListEntity>> getAiProductList(bool isShowLoading = true);
    /// The products for lists that show what they can read: an unreadable field stays empty.
    static QCoro::Task<std::optional<QList<ProductListItems>>> getAiProductListItems(bool isShowLoading = true);
    static QCoro::Task<std::optional<QList<AiProductItemEntity>>> getAiProductSimpleList();
    static QCoro::Task<std::optional<ProductListItems>> productDetail(QString productId);
    static QCoro::Task<std::optional<AiOrderOverviewEntity>> getProductOverview();
    static QCoro::Task<std::optional<IndexrandomuserEntity>> indexrandomuser();
    static QCoro::Task<std::optional<AiProductStatisticsInfoEntity>> aiStatisticsInfo();
    static QCoro::Task<std::optional<AiAssessmentInfoEntity>> aiProductAiAssessment();
    static QCoro::Task<std::optional<AiTextCfgEntity>> aicfgtype(QString type);
    /// "cn" for Simplified Chinese, otherwise the lower-case language code.
    static QString cfgLang(const QString& languageCode, const QString& countryCode);
    /// A chat group's announcements, newest first ("size" of them); nothing when the request failed
    /// or was cancelled by the caller's token.
    static QCoro::Task<std::optional<QList<ImGroupNotificationListEntity>>>
    getImGroupNotification(QString groupId, QString size = QStringLiteral("100"),
                           std::shared_ptr<CancelToken> cancelToken = nullptr);

    // ---- orders ----
    static inline const QString createOrderPath = QStringLiteral("/v1/invest/productorder/add");
    static inline const QString couponListPath = QStringLiteral("/v1/invest/coupon/list");
    static inline const QString orderInfoPath = QStringLiteral("/v1/invest/productorder/orderinfo");
    static inline const QString cancelInfoPath = QStringLiteral("/v1/invest/productorder/cancelinfo");
    static inline const QString cancelPath = QStringLiteral("/v1/invest/productorder/cancel");
    static inline const QString cancelRenewalPath = QStringLiteral("/v1/invest/productorder/cancelrenewal");
    static inline const QString reorderPath = QStringLiteral("/v1/invest/productorder/reorder");
    static inline const QString upgradePath = QStringLiteral("/v1/invest/productorder/upgrade");
    static inline const QString orderListPath = QStringLiteral("/v1/invest/productorder/list");
    static inline const QString orderSummaryPath = QStringLiteral("/v1/invest/productorder/ordersummary");

    /// The placed order's record, or the failure the client has said (perhaps of unknown outcome); a
    /// taken order whose record does not read throws AiFormatError.
    static QCoro::Task<RepoResult<AiCreateOrderEntity>>
    createAiOrder(QList<int> payTypes, QString currencyId, QString currency, QString productId, QString productName,
                  bool autoRenewal, QString quantity, QString inviteCode, QString couponId);
    static QCoro::Task<std::optional<QList<CouponItemEntity>>> couponList(QString productId, bool isShowLoading = true);
    static QCoro::Task<std::optional<AiOrderInfoEntity>> getAiOrderinfo(QString orderId, QString productId,
                                                                       bool isShowLoading = true);
    static QCoro::Task<std::optional<CancelInfoEntity>> cancelinfo(QString ids);
    /// The ended orders' record, or the failure the client has said (perhaps of unknown outcome); an
    /// answer that does not read throws AiFormatError.
    static QCoro::Task<RepoResult<AiOrderInfoEntity>> cancelHosting(QString ids);
    /// The switch's record, or the failure the client has said (perhaps of unknown outcome); a taken
    /// switch whose answer does not read is of unknown outcome too, said once.
    static QCoro::Task<RepoResult<AiBillsEntity>> cancelrenewal(QString orderId, bool autoRenewal);
    /// Done, or the failure the client has said (an id that cannot be a path segment sends nothing).
    static QCoro::Task<RepoResult<>> reorder(QString orderId);
    /// body: a JSON array of {"orderId", "targetProductId"}, sent as it stands. Done, or the failure
    /// the client has said.
    static QCoro::Task<RepoResult<>> upgrade(QString body);
    /// startTime and endTime (milliseconds) narrow the orders to those created within; 0 leaves them out.
    static QCoro::Task<std::optional<AiOrderListEntity>> getAiOrderList(int orderStatus, qint64 productId = 0,
                                                                         qint64 startTime = 0, qint64 endTime = 0);
    static QCoro::Task<std::optional<AiOrderListEntity>> getAiOrderListTx(bool isShowLoading = true);
    /// The user's AI orders for the market and home lists, each with its group's product type,
    /// read leniently; nothing when the request failed.
    static QCoro::Task<std::optional<QList<AIOrderSummaryModel>>> getOrderSummary();
    /// The signed-in user's AI orders for those lists: empty when signed out, without an AI account
    /// or when the account could not be read; nothing (keep what is shown) when the orders failed or
    /// the sign-in ended before they came, as they are the last account's. A malformed account throws.
    static QCoro::Task<std::optional<QList<AIOrderSummaryModel>>> signedInOrderSummary();

    // ---- contract days, signals, inviter ----
    static inline const QString contractListPath = QStringLiteral("/v1/invest/future/list");
    static inline const QString contractInfoPath = QStringLiteral("/v1/invest/future/orderinfo");
    static inline const QString signalsPagePath = QStringLiteral("/v1/invest/future/tradingsignals/page");
    static inline const QString signalsStatsPath = QStringLiteral("/v1/invest/future/tradingsignals/stats");
    static inline const QString inviteFatherPath = QStringLiteral("/v1/invite/public/invite/direct/father_v2");
    static inline const QString changeParentPath = QStringLiteral("/v1/invite/public/invite/changeParent");

    static QCoro::Task<std::optional<QList<AiContractOrderListEntity>>>
    getAiOrderContractList(QString orderId, QString since, bool isShowLoading);
    static QCoro::Task<std::optional<AiOrderInfoEntity>> getAiOrderContractInfo(QString id);
    static QCoro::Task<std::optional<AiTradingSignalsPageResult>> tradingsignalsPage(int pageNo, int pageSize,
                                                                                     QString productId, qint64 startTime);
    static QCoro::Task<std::optional<QJsonObject>> tradingsignalsStats(qint64 endTime, QString productId, qint64 startTime);
    /// The inviter's code of the signed-in user ("" when none); nothing when the request failed.
    static QCoro::Task<std::optional<QString>> getUserInviteFather();
    static QCoro::Task<bool> changeUserParentFather(QString code);
    /// The same binding, telling a failed request (nothing: the client has said why) from a refusal (false).
    static QCoro::Task<std::optional<bool>> bindInviterCode(QString code);

    // ---- pledge ----
    static inline const QString pledgeRegistrationStatusPath = QStringLiteral("/v1/invest-pledge/registration/status");
    static inline const QString pledgeSignaturePath = QStringLiteral("/v1/invest-pledge/registration/signature");
    static inline const QString pledgeHasBeenPledgedPath = QStringLiteral("/v1/invest-pledge/order/hasBeenPledged");
    static inline const QString pledgeEligiblePath = QStringLiteral("/v1/invest-pledge/vevoz/orders");
    static inline const QString pledgeCreatePath = QStringLiteral("/v1/invest-pledge/order/create");
    static inline const QString pledgeOrdersPath = QStringLiteral("/v1/invest-pledge/order/orders");
    static inline const QString pledgeHistoryPath = QStringLiteral("/v1/invest-pledge/order/historyOrders");
    static inline const QString pledgeRepayPath = QStringLiteral("/v1/invest-pledge/repayment/repay");
    static inline const QString pledgeFlowPath = QStringLiteral("/v1/invest-pledge/flow/records");

    /// Only a boolean "data" is an answer; anything else gives none (never a format error).
    static QCoro::Task<std::optional<bool>> getAiPledgeRegistrationStatus();
    static QCoro::Task<bool> saveAiPledgeRegistrationSignature(QString signature);
    static QCoro::Task<std::optional<bool>> getAiPledgeHasBeenPledged();
    static QCoro::Task<std::optional<QList<AiPledgeEligibleOrder>>>
    getAiPledgeEligibleOrders(qint64 startTime = 0, qint64 endTime = 0, QVariant filterAllowed = QVariant(),
                              bool isShowLoading = true);
    /// Done, or the failure the client has said (perhaps of unknown outcome).
    static QCoro::Task<RepoResult<>> createAiPledgeOrder(QStringList vevozOrderIds, QString pledgeAmount);
    /// A page of pledge orders or flow records; a zero time or product is left out of the query.
    struct PledgePageRequest
    {
        int page = 1;
        qint64 startTime = 0;
        qint64 endTime = 0;
        qint64 productId = 0;
        /// Flow records only; empty for every type.
        QString flowType{};
        bool isShowLoading = true;
    };
    static QCoro::Task<std::optional<AiPledgeOrderPage>> getAiPledgeOrders(PledgePageRequest request);
    static QCoro::Task<std::optional<AiPledgeOrderPage>> getAiPledgeHistoryOrders(PledgePageRequest request);
    /// Done, or the failure the client has said.
    static QCoro::Task<RepoResult<>> repayAiPledgeOrder(QStringList pledgeOrderIds, QString repayAmount);
    static QCoro::Task<std::optional<AiPledgeFlowPage>> getAiPledgeFlowRecords(PledgePageRequest request);

    // ---- profit statistics ----
    static inline const QString profitBalanceHistoryPath = QStringLiteral("/v1/invest/profit/balance/history");
    static inline const QString profitPersonCumulativePath = QStringLiteral("/v1/invest/profit/person/cumulative/income");
    static inline const QString profitPersonCustodyPath = QStringLiteral("/v1/invest/profit/person/custody/distribution");
    static inline const QString profitPersonDailyPath = QStringLiteral("/v1/invest/profit/person/daily/income");
    static inline const QString profitTotalCumulativePath = QStringLiteral("/v1/invest/profit/total/cumulative/income");
    static inline const QString profitTeamCustodyPath = QStringLiteral("/v1/invest/profit/team/custody/distribution");
    static inline const QString profitTotalDailyPath = QStringLiteral("/v1/invest/profit/total/daily/income");

    static QCoro::Task<std::optional<QList<ProfitBalanceHistoryEntity>>> profitBalanceHistory(QVariantMap query);
    static QCoro::Task<std::optional<CumulativePersonIncomeInfoEntity>> profitPersonCumulativeIncome(QVariantMap query);
    static QCoro::Task<std::optional<ProfitPersonCustodyDistributionEntity>> profitPersonCustodyDistribution(QVariantMap query);
    static QCoro::Task<std::optional<ProfitPersonDailyIncomeEntity>> profitPersonDailyIncome(QVariantMap query);
    static QCoro::Task<std::optional<CumulativeIncomeInfoEntity>> profitTotalcumulativeincome(QVariantMap query);
    static QCoro::Task<std::optional<ProfitTeamCustodyDistributionEntity>> profitTeamCustodyDistribution(QVariantMap query);
    static QCoro::Task<std::optional<ProfitTotalDailyIncomeEntity>> profitTotalDailyIncome(QVariantMap query);

    // ---- team reports ----
    static inline const QString teamProfitListPath = QStringLiteral("/v1/invite/public/team/profit/list");
    static inline const QString teamProfitIsLeaderPath = QStringLiteral("/v1/invite/public/team/profit/is/leader");
    static inline const QString teamProfitGetInfoPath = QStringLiteral("/v1/invite/public/team/profit/get/info");
    static inline const QString teamProfitUserPath = QStringLiteral("/v1/invite/public/team/profit/user");
    static inline const QString teamProfitUserTotalPath = QStringLiteral("/v1/invite/public/team/profit/user/total");
    static inline const QString teamProfitUserDetailPath = QStringLiteral("/v1/invite/public/team/profit/user/detail");
    static inline const QString teamYestRptInfoPath = QStringLiteral("/v1/invite/public/team/yest/rpt/info");
    static inline const QString teamYestRptPagePath = QStringLiteral("/v1/invite/public/team/yest/rpt/page");
    static inline const QString teamYestSharePath = QStringLiteral("/v1/invite/public/team/team/share");
    static inline const QString topUserPerformancePath = QStringLiteral("/v1/invest/team/user-top-performance");
    static inline const QString newOrdersDistributionPath = QStringLiteral("/v1/invest/team/new-orders-distribution");
    static inline const QString newOrdersDetailPath = QStringLiteral("/v1/invest/team/new-orders-detail");
    static inline const QString expireOrdersDetailPath = QStringLiteral("/v1/invest/team/expire-orders-detail");
    static inline const QString memberRelationPath = QStringLiteral("/v1/invite/team/member/relation");
    static inline const QString memberOrderAmountPath = QStringLiteral("/v1/invite/public/team/getOrderAmountByTypeAndUserId");
    static inline const QString updateNickPath = QStringLiteral("/v1/invite/public/user-team/profit/remark");

    static QCoro::Task<std::optional<TeamProfitListEntity>> teamProfitList(QVariantMap query);
    /// The leader flag: a missing "data" is false, another kind a format error.
    static QCoro::Task<std::optional<bool>> teamProfitIsLeader(QVariantMap query);
    static QCoro::Task<std::optional<TeamProfitGetInfoEntity>> teamProfitGetInfo(QVariantMap query);
    static QCoro::Task<std::optional<TeamProfitUserEntity>> teamProfitUser(QVariantMap query);
    static QCoro::Task<std::optional<QList<TeamProfitUserTotalEntity>>> teamProfitUserTotal(QVariantMap query);
    static QCoro::Task<std::optional<TeamProfitUserDetailEntity>> teamProfitUserDetail(QVariantMap query);
    static QCoro::Task<std::optional<TeamYestRptInfoEntity>> getTeamYestRptInfo(QVariantMap query);
    static QCoro::Task<std::optional<TeamYestRptPageEntity>> getTeamYestRptPage(bool isShowLoading, QVariantMap query);
    static QCoro::Task<std::optional<QJsonObject>> teamYestSharePage();
    static QCoro::Task<std::optional<TopUserPerformanceStatsEntity>> topUserPerformanceStats(QVariantMap query);
    static QCoro::Task<std::optional<QList<NewOrdersDistributionItemsDistribution>>> newOrdersDistribution(QVariantMap query);
    static QCoro::Task<std::optional<NewOrdersDetailEntity>> newOrdersDetail(bool isShowLoading, QVariantMap query);
    static QCoro::Task<std::optional<NewOrdersDetailEntity>> expireOrdersDetail(bool isShowLoading, QVariantMap query);
    static QCoro::Task<std::optional<MyTeamMemberRelationData>> getMemberRelation(QVariantMap query);
    static QCoro::Task<std::optional<MyTeamUserInfoData>> getUserDetail(QVariantMap query);
    static QCoro::Task<bool> updateNick(qint64 targetUid, QString remark);

    // ---- the AI account's own team ----
    static inline const QString teamUserProfitInfoPath = QStringLiteral("/v1/invite/public/user-team/profit/user");
    static inline const QString teamMembersPath = QStringLiteral("/v1/invite/public/user-team/profit/members");
    static inline const QString teamOrdersPath = QStringLiteral("/v1/invest/team/orders");
    static inline const QString vipConfigPath = QStringLiteral("/v1/invite/vip/get/config");
    static inline const QString teamPerformancePath = QStringLiteral("/v1/invite/team/performance/info");
    static inline const QString edgePoolOverviewPath = QStringLiteral("/v1/invest/edge-pool/overview");
    static inline const QString edgePoolIsOpenPath = QStringLiteral("/v1/invest/edge-pool/is-open");

    // The AI page and the team pages both read these through here.
    static QCoro::Task<std::optional<MyTeamUserProfitInfoData>> getTeamUserProfitInfo(QString userId);
    static QCoro::Task<std::optional<MyTeamMemberBeanData>> getTeamMembers(bool isShowLoading, QVariantMap query);
    static QCoro::Task<std::optional<TeamOrderEntity>> getTeamOrders(bool isShowLoading, QVariantMap query);
    /// The configuration of one VIP level as it came (GET ".../config/<level>"); nothing is sent for a
    /// level that cannot be a path segment.
    static QCoro::Task<std::optional<QJsonObject>> getTeamVipConfig(QString level);
    /// As it came: the team pages read their own record of it.
    static QCoro::Task<std::optional<QJsonObject>> getTeamPerformanceInfo(bool isShowLoading = true);
    static QCoro::Task<std::optional<QJsonObject>> getEdgePoolOverview();
    static QCoro::Task<std::optional<bool>> getEdgePoolIsOpen();

    // ---- balances, bills, conversion, fees ----
    static inline const QString balancesPath = QStringLiteral("/v1/invest/balance/balances");
    static inline const QString billsPath = QStringLiteral("/v1/invest/balance/bills");
    static inline const QString convertListPath = QStringLiteral("/v1/invest/balance/convert/list");
    static inline const QString convertPath = QStringLiteral("/v1/invest/balance/convert");
    static inline const QString earningsWithdrawPath = QStringLiteral("/v1/invest/balance/earnings/withdraw");
    static inline const QString withdrawCheckPath = QStringLiteral("/v1/invest/balance/v2/pre/withdraw/check");
    static inline const QString withdrawFeePath = QStringLiteral("/v1/invest/balance/earnings/withdraw/fee-rate");
    static inline const QString allFeePath = QStringLiteral("/v1/invest/product/allFee");
    static inline const QString pieChartPath = QStringLiteral("/v1/invest/productorder/orderpiechart");
    static inline const QString teamIsFinishedPath = QStringLiteral("/v1/invite/public/team/is/finished");

    static QCoro::Task<std::optional<AiBalancesEntity>> getAiBalances();
    static QCoro::Task<std::optional<AiBillsEntity>> aiBills(QVariantMap query);
    /// The same bills for a lookup the user did not ask for: no overlay and no message.
    static QCoro::Task<std::optional<AiBillsEntity>> aiBillsQuietly(QVariantMap query);
    static QCoro::Task<std::optional<AiConvertEntity>> aiConvertList(QVariantMap query);
    /// The exchange's answer, or the failure the client has said; an answer that does not read throws AiFormatError.
    static QCoro::Task<RepoResult<ProductListEntity>> convert(QString convertNum);
    /// bizId: a repeat's own (the service books a repeated one once), else a new one. The answer's
    /// record, or the failure the client has said; a success whose record does not read is said and
    /// returned as of unknown outcome.
    static QCoro::Task<RepoResult<AiAssessmentInfoEntity>> AiEarningsWithdraw(QString withdrawAmount, int withdrawType,
                                                                             QString bizId = {});
    /// A withdrawal's new bizId: the current time in microseconds, never the same twice in one run.
    static QString nextEarningsWithdrawBizId();
    static QCoro::Task<std::optional<AiBillsEntity>> aiWithdrawCheck(QVariantMap query);
    static QCoro::Task<std::optional<QList<AiWithdrawFeeRate>>> getAiWithdrawFee();
    static QCoro::Task<std::optional<AllFeeData>> allFee();
    static QCoro::Task<std::optional<QList<OrderPieChartEntity>>> orderpiechart();
    /// The answer's data object as received: its first member ("true" or "false") is read by order.
    static QCoro::Task<std::optional<OrderedJson>> teamIsFinished();
};

/// The AI asset figures' client; the same frame as AiRepository.
class AIAssetRepository
{
public:
    static inline const QString balanceAssetsPath = QStringLiteral("/v1/invest/balance/balanceAssets");
    static inline const QString logWhitelistPath = QStringLiteral("/v1/app/public/user/rpt/check");

    static QCoro::Task<std::optional<AIOrderSummary>> getOrderSummary();
    static QCoro::Task<std::optional<AIAssetResponse>> getBalances();
    static QCoro::Task<std::optional<QList<AiAllAssetData>>> getAiAllAssetSummary();
    static QCoro::Task<std::optional<bool>> logWhitelist();
};

namespace ai_frame {
/// A GET with its query, behind the loading overlay when overlay is set; the names in order go
/// first, in that order.
QCoro::Task<std::optional<QJsonObject>> getData(QString path, bool overlay, QVariantMap query = QVariantMap(),
                                                QStringList order = QStringList());
/// The result's "data" list read element by element; nothing when it is not a list. A non-object
/// element is a format error.
template<class T>
std::optional<QList<T>> listOf(const std::optional<QJsonObject>& result)
{
    if (!result)
        return std::nullopt;
    const QJsonValue data = result->value(QLatin1String("data"));
    if (!data.isArray())
        return std::nullopt;
    QList<T> out;
    const QJsonArray a = data.toArray();
    out.reserve(a.size());
    for (const QJsonValue& e : a) {
        if (!e.isObject())
            throw AiFormatError("AI list: an element is not an object");
        out.append(T::fromJson(e.toObject()));
    }
    return out;
}
template<class T>
std::optional<T> recordOf(const std::optional<QJsonObject>& result)
{
    if (!result)
        return std::nullopt;
    return T::fromJson(*result);
}
/// The result's "data" as a flag: nothing for a failed request or a null data; another kind fails.
std::optional<bool> valueOf(const std::optional<QJsonObject>& result);

/// A load whose answer does not read counts as no answer: what the screen shows stays.
template<class T>
QCoro::Task<std::optional<T>> quietly(QCoro::Task<std::optional<T>> task)
{
    try {
        co_return co_await std::move(task);
    } catch (const std::exception& e) {
        qWarning("an unreadable answer counts as none: %s", e.what());
        co_return std::nullopt;
    }
}
inline QCoro::Task<bool> quietly(QCoro::Task<bool> task)
{
    try {
        co_return co_await std::move(task);
    } catch (const std::exception&) {
        co_return false;
    }
}
} // namespace ai_frame
