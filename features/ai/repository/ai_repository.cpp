#include "features/ai/repository/ai_repository.h"

#include "features/ai/models/ai_product_models.h"
#include "features/message/apis/im_repository.h"

#include "common/service/user_session.h"
#include "common/network/api_client.h"
#include "common/network/submit_guard.h"
#include "common/utils/json_record.h"
#include "platform/core/url_path.h"
#include "common/service/user_service.h"
#include "l10n/localization_host.h"
#include "platform/core/clock.h"
#include "platform/core/ordered_json.h"
#include "platform/get/get.h"

#include <QDateTime>
#include <QLocale>

namespace {

using Data = ApiClient::Data;

QCoro::Task<Data> post(QString path, bool overlay, RequestBody body = RequestBody(), QVariantMap query = QVariantMap(),
                       std::function<bool(const ApiException&)> errorCallback = {}, QStringList order = QStringList())
{
    ApiClient::PostOptions o;
    o.isShowLoading = overlay;
    o.data = std::move(body);
    o.queryParameters = std::move(query);
    o.queryOrder = std::move(order);
    o.errorCallback = std::move(errorCallback);
    co_return co_await ApiClient::instance().post(std::move(path), std::move(o));
}

} // namespace

namespace ai_frame {

QCoro::Task<std::optional<QJsonObject>> getData(QString path, bool overlay, QVariantMap query, QStringList order)
{
    ApiClient::GetOptions o;
    o.isShowLoading = overlay;
    o.queryParameters = std::move(query);
    o.queryOrder = std::move(order);
    co_return co_await ApiClient::instance().get(std::move(path), std::move(o));
}

std::optional<bool> valueOf(const std::optional<QJsonObject>& result)
{
    if (!result)
        return std::nullopt;
    const QJsonValue data = result->value(QLatin1String("data"));
    if (data.isNull() || data.isUndefined())
        return std::nullopt;
    if (!data.isBool())
        throw AiFormatError("AI value: \"data\" is not a flag");
    return data.toBool();
}

} // namespace ai_frame

using namespace ai_frame;

// ---- account, products, configuration ----

QCoro::Task<std::optional<AiAccountEntity>> AiRepository::getAiAccountInfo()
{
    co_return recordOf<AiAccountEntity>(co_await getData(accountInfoPath, false));
}

QCoro::Task<bool> AiRepository::openAiAccount()
{
    const Data data = co_await post(accountOpenPath, false);
    co_return data.has_value();
}

QCoro::Task<std::optional<bool>> AiRepository::getIsNewAiUser(std::optional<QString> productType)
{
    QVariantMap query;
    if (productType)
        query.insert(QStringLiteral("productType"), *productType);
    co_return valueOf(co_await getData(isNewUserPath, false, query));
}

QCoro::Task<std::optional<ProductListEntity>> AiRepository::getAiProductList(bool isShowLoading)
{
    co_return recordOf<ProductListEntity>(co_await getData(productListPath, isShowLoading));
}

QCoro::Task<std::optional<QList<ProductListItems>>> AiRepository::getAiProductListItems(bool isShowLoading)
{
    const Data data = co_await getData(productListPath, isShowLoading);
    if (!data)
        co_return std::nullopt;
    co_return ai_models::productsFromPayload(QJsonValue(*data));
}

QCoro::Task<std::optional<QList<AiProductItemEntity>>> AiRepository::getAiProductSimpleList()
{
    co_return listOf<AiProductItemEntity>(co_await getData(productSimpleListPath, true));
}

QCoro::Task<std::optional<ProductListItems>> AiRepository::productDetail(QString productId)
{
    const auto id = url_path::segment(productId);
    if (!id)
        co_return std::nullopt;
    QString path = productDetailTemplate;
    path.replace(QLatin1String("%1$s"), *id);
    co_return recordOf<ProductListItems>(co_await getData(path, true));
}

QCoro::Task<std::optional<AiOrderOverviewEntity>> AiRepository::getProductOverview()
{
    co_return recordOf<AiOrderOverviewEntity>(co_await getData(overviewPath, true));
}

QCoro::Task<std::optional<IndexrandomuserEntity>> AiRepository::indexrandomuser()
{
    co_return recordOf<IndexrandomuserEntity>(co_await getData(indexRandomUserPath, true));
}

QCoro::Task<std::optional<AiProductStatisticsInfoEntity>> AiRepository::aiStatisticsInfo()
{
    co_return recordOf<AiProductStatisticsInfoEntity>(co_await getData(statisticsInfoPath, false));
}

QCoro::Task<std::optional<AiAssessmentInfoEntity>> AiRepository::aiProductAiAssessment()
{
    co_return recordOf<AiAssessmentInfoEntity>(co_await getData(aiAssessmentPath, false));
}

QString AiRepository::cfgLang(const QString& languageCode, const QString& countryCode)
{
    QString joined = languageCode;
    if (!countryCode.isEmpty())
        joined += u'_' + countryCode;
    joined = joined.toLower();
    if (joined == QLatin1String("zh_cn"))
        return QStringLiteral("cn");
    return joined.section(u'_', 0, 0);
}

QCoro::Task<std::optional<AiTextCfgEntity>> AiRepository::aicfgtype(QString type)
{
    QString language = QLocale().name().section(u'_', 0, 0);
    QString country = QLocale().name().section(u'_', 1, 1);
    if (const LocalizationHost* host = LocalizationHost::instance(); host && host->ready()) {
        language = host->locale().languageCode();
        country = host->locale().countryCode().value_or(QString());
    }
    const QVariantMap query{{QStringLiteral("lang"), cfgLang(language, country)}, {QStringLiteral("type"), type}};
    co_return recordOf<AiTextCfgEntity>(co_await getData(cfgTypePath, false, query));
}

QCoro::Task<std::optional<QList<ImGroupNotificationListEntity>>>
AiRepository::getImGroupNotification(QString groupId, QString size, std::shared_ptr<CancelToken> cancelToken)
{
    // The chat layer, below this one, holds the one request; its own announcement page calls it there.
    co_return co_await IMRepository::getImGroupNotification(std::move(groupId), std::move(size), std::move(cancelToken));
}

// ---- orders ----

QCoro::Task<RepoResult<AiCreateOrderEntity>>
AiRepository::createAiOrder(QList<int> payTypes, QString currencyId, QString currency, QString productId,
                            QString productName, bool autoRenewal, QString quantity, QString inviteCode, QString couponId)
{
    // Key order is part of what the service expects, so the body is written in order.
    OrderedJson body = OrderedJson::object();
    OrderedJson types = OrderedJson::array();
    for (int t : payTypes)
        types.push_back(t);
    body["payTypes"] = types;
    body["currencyId"] = currencyId.toStdString();
    body["currency"] = currency.toStdString();
    body["productId"] = productId.toStdString();
    body["productName"] = productName.toStdString();
    body["autoRenewal"] = autoRenewal;
    body["quantity"] = quantity.toStdString();
    body["inviteCode"] = inviteCode.toStdString();
    if (!couponId.isEmpty())
        body["couponId"] = couponId.toStdString();
    const RequestBody text(QJsonValue(dumpCompactString(body)));
    auto failure = std::make_shared<RepoError>();
    const Data data = co_await post(createOrderPath, false, text, {}, RepoError::keptIn(failure));
    if (!data)
        co_return *failure;
    co_return AiCreateOrderEntity::fromJson(*data);
}

QCoro::Task<std::optional<QList<CouponItemEntity>>> AiRepository::couponList(QString productId, bool isShowLoading)
{
    const QVariantMap query{{QStringLiteral("productId"), productId}, {QStringLiteral("includeFundingCoupon"), true}};
    const QStringList order{QStringLiteral("productId"), QStringLiteral("includeFundingCoupon")};
    co_return listOf<CouponItemEntity>(co_await getData(couponListPath, isShowLoading, query, order));
}

QCoro::Task<std::optional<AiOrderInfoEntity>> AiRepository::getAiOrderinfo(QString orderId, QString productId,
                                                                           bool isShowLoading)
{
    const QVariantMap query{{QStringLiteral("orderId"), orderId}, {QStringLiteral("productId"), productId}};
    co_return recordOf<AiOrderInfoEntity>(co_await post(orderInfoPath, isShowLoading, RequestBody(), query));
}

QCoro::Task<std::optional<CancelInfoEntity>> AiRepository::cancelinfo(QString ids)
{
    const QVariantMap query{{QStringLiteral("ids"), ids}};
    co_return recordOf<CancelInfoEntity>(co_await getData(cancelInfoPath, true, query));
}

QCoro::Task<RepoResult<AiOrderInfoEntity>> AiRepository::cancelHosting(QString ids)
{
    auto failure = std::make_shared<RepoError>();
    ApiClient::PostOptions o;
    o.queryParameters = {{QStringLiteral("ids"), ids}};
    o.errorCallback = RepoError::keptIn(failure);
    const Data data = co_await ApiClient::instance().post(cancelPath, std::move(o));
    if (!data)
        co_return *failure;
    co_return AiOrderInfoEntity::fromJson(*data);
}

QCoro::Task<RepoResult<AiBillsEntity>> AiRepository::cancelrenewal(QString orderId, bool autoRenewal)
{
    const QVariantMap query{{QStringLiteral("orderId"), orderId}, {QStringLiteral("autoRenewal"), autoRenewal}};
    const QStringList order{QStringLiteral("orderId"), QStringLiteral("autoRenewal")};
    auto failure = std::make_shared<RepoError>();
    const Data data = co_await post(cancelRenewalPath, true, RequestBody(), query, RepoError::keptIn(failure), order);
    if (!data)
        co_return *failure;
    try {
        co_return AiBillsEntity::fromJson(*data);
    } catch (const AiFormatError&) {
        // Taken, but the answer does not say so in a form we read.
        co_return RepoError::ofUnreadableAnswer(cancelRenewalPath);
    }
}

QCoro::Task<RepoResult<>> AiRepository::reorder(QString orderId)
{
    const auto id = url_path::segment(orderId);
    if (!id)
        co_return RepoError::failedOne();
    auto failure = std::make_shared<RepoError>();
    ApiClient::PutOptions o = ApiClient::PutOptions::withoutLoading();
    o.errorCallback = RepoError::keptIn(failure);
    if (!co_await ApiClient::instance().put(reorderPath + u'/' + *id, std::move(o)))
        co_return *failure;
    co_return RepoResult<>::done();
}

QCoro::Task<RepoResult<>> AiRepository::upgrade(QString body)
{
    auto failure = std::make_shared<RepoError>();
    ApiClient::PostOptions o;
    o.data = RequestBody{QJsonValue(body)};
    o.errorCallback = RepoError::keptIn(failure);
    if (!co_await ApiClient::instance().post(upgradePath, std::move(o)))
        co_return *failure;
    co_return RepoResult<>::done();
}

QCoro::Task<std::optional<AiOrderListEntity>> AiRepository::getAiOrderList(int orderStatus, qint64 productId,
                                                                           qint64 startTime, qint64 endTime)
{
    QVariantMap query{{QStringLiteral("orderStatus"), orderStatus}, {QStringLiteral("pageSize"), 500}};
    if (productId != 0)
        query.insert(QStringLiteral("productId"), productId);
    if (startTime > 0)
        query.insert(QStringLiteral("startTime"), startTime);
    if (endTime > 0)
        query.insert(QStringLiteral("endTime"), endTime);
    co_return recordOf<AiOrderListEntity>(co_await getData(orderListPath, true, query));
}

QCoro::Task<std::optional<AiOrderListEntity>> AiRepository::getAiOrderListTx(bool isShowLoading)
{
    const QVariantMap query{{QStringLiteral("productType"), QStringLiteral("0")},
                            {QStringLiteral("orderStatus"), QStringLiteral("1")},
                            {QStringLiteral("pageSize"), 500}};
    const QStringList order{QStringLiteral("productType"), QStringLiteral("orderStatus"), QStringLiteral("pageSize")};
    co_return recordOf<AiOrderListEntity>(co_await getData(orderListPath, isShowLoading, query, order));
}

QCoro::Task<std::optional<QList<AIOrderSummaryModel>>> AiRepository::getOrderSummary()
{
    const Data data = co_await getData(orderSummaryPath, false);
    if (!data)
        co_return std::nullopt;
    co_return ai_models::ordersFromSummary(QJsonValue(*data));
}

QCoro::Task<std::optional<QList<AIOrderSummaryModel>>> AiRepository::signedInOrderSummary()
{
    if (!UserSession::signedIn())
        co_return QList<AIOrderSummaryModel>{};
    const quint64 asked = UserSession::session();
    const std::optional<AiAccountEntity> account = co_await getAiAccountInfo();
    if (!UserSession::stillCurrent(asked))
        co_return std::nullopt;
    if (!account || !account->hasAccount())
        co_return QList<AIOrderSummaryModel>{};
    std::optional<QList<AIOrderSummaryModel>> orders = co_await getOrderSummary();
    if (!UserSession::stillCurrent(asked))
        co_return std::nullopt;
    co_return orders;
}

// ---- contract days, signals, inviter ----

QCoro::Task<std::optional<QList<AiContractOrderListEntity>>>
AiRepository::getAiOrderContractList(QString orderId, QString since, bool isShowLoading)
{
    QVariantMap query{{QStringLiteral("orderId"), orderId}, {QStringLiteral("pageSize"), 10}};
    if (!since.isEmpty())
        query.insert(QStringLiteral("since"), since);
    co_return listOf<AiContractOrderListEntity>(co_await getData(contractListPath, isShowLoading, query));
}

QCoro::Task<std::optional<AiOrderInfoEntity>> AiRepository::getAiOrderContractInfo(QString id)
{
    const QVariantMap query{{QStringLiteral("id"), id}};
    co_return recordOf<AiOrderInfoEntity>(co_await getData(contractInfoPath, true, query));
}

QCoro::Task<std::optional<AiTradingSignalsPageResult>>
AiRepository::tradingsignalsPage(int pageNo, int pageSize, QString productId, qint64 startTime)
{
    const QVariantMap query{{QStringLiteral("productId"), productId},
                            {QStringLiteral("pageNo"), pageNo},
                            {QStringLiteral("pageSize"), pageSize},
                            {QStringLiteral("startTime"), startTime}};
    const QStringList order{QStringLiteral("productId"), QStringLiteral("pageNo"), QStringLiteral("pageSize"),
                            QStringLiteral("startTime")};
    const Data data = co_await getData(signalsPagePath, false, query, order);
    if (!data)
        co_return std::nullopt;
    AiTradingSignalsPageResult page;
    const QJsonValue items = data->value(QLatin1String("items"));
    if (items.isArray())
        for (const QJsonValue& e : items.toArray())
            if (e.isObject())
                page.items.append(AiTradingsignalsEntity::fromJson(e.toObject()));
    co_return page;
}

QCoro::Task<std::optional<QJsonObject>> AiRepository::tradingsignalsStats(qint64 endTime, QString productId,
                                                                          qint64 startTime)
{
    const QVariantMap query{{QStringLiteral("productId"), productId},
                            {QStringLiteral("startTime"), startTime},
                            {QStringLiteral("endTime"), endTime}};
    const QStringList order{QStringLiteral("productId"), QStringLiteral("startTime"), QStringLiteral("endTime")};
    co_return co_await getData(signalsStatsPath, false, query, order);
}

QCoro::Task<std::optional<QString>> AiRepository::getUserInviteFather()
{
    UserService* user = Get::tryFind<UserService>();
    const QVariantMap query{{QStringLiteral("userId"), user ? user->getUserId() : 0}};
    const std::optional<FatherV2Entity> father = recordOf<FatherV2Entity>(co_await getData(inviteFatherPath, false, query));
    if (!father)
        co_return std::nullopt;
    if (!father->fatherInvCode)
        co_return QString();
    if (!father->fatherInvCode.isText())
        throw AiFormatError("AI inviter: \"fatherInvCode\" is not text");
    co_return father->fatherInvCode.text();
}

QCoro::Task<bool> AiRepository::changeUserParentFather(QString code)
{
    co_return (co_await bindInviterCode(std::move(code))).value_or(false);
}

QCoro::Task<std::optional<bool>> AiRepository::bindInviterCode(QString code)
{
    QVariantMap query;
    if (!code.isEmpty())
        query.insert(QStringLiteral("code"), code);
    const std::optional<QJsonObject> result = co_await getData(changeParentPath, false, query);
    if (!result)
        co_return std::nullopt;
    co_return valueOf(result).value_or(false);
}

// ---- balances, bills, conversion, fees ----

QCoro::Task<std::optional<AiBalancesEntity>> AiRepository::getAiBalances()
{
    co_return recordOf<AiBalancesEntity>(co_await getData(balancesPath, false));
}

// The record screens' filters, in the order the service reads them.
const QStringList kRecordQueryOrder{QStringLiteral("startTime"), QStringLiteral("endTime"), QStringLiteral("limit"),
                                    QStringLiteral("bizType")};

QCoro::Task<std::optional<AiBillsEntity>> AiRepository::aiBills(QVariantMap query)
{
    co_return recordOf<AiBillsEntity>(co_await getData(billsPath, true, query, kRecordQueryOrder));
}

QCoro::Task<std::optional<AiBillsEntity>> AiRepository::aiBillsQuietly(QVariantMap query)
{
    ApiClient::GetOptions o = ApiClient::GetOptions::withoutLoading(std::move(query));
    o.queryOrder = kRecordQueryOrder;
    o.errorCallback = hideApiError;
    co_return recordOf<AiBillsEntity>(co_await ApiClient::instance().get(billsPath, std::move(o)));
}

QCoro::Task<std::optional<AiConvertEntity>> AiRepository::aiConvertList(QVariantMap query)
{
    co_return recordOf<AiConvertEntity>(co_await getData(convertListPath, true, query, kRecordQueryOrder));
}

QCoro::Task<RepoResult<ProductListEntity>> AiRepository::convert(QString convertNum)
{
    auto failure = std::make_shared<RepoError>();
    ApiClient::PostOptions o;
    o.data = RequestBody{QJsonValue(QJsonObject{{QStringLiteral("convertNum"), convertNum}})};
    o.errorCallback = RepoError::keptIn(failure);
    const Data data = co_await ApiClient::instance().post(convertPath, std::move(o));
    if (!data)
        co_return *failure;
    co_return ProductListEntity::fromJson(*data);
}

QString AiRepository::nextEarningsWithdrawBizId()
{
    // Microseconds to within a second, with a random foot: never the same twice in one run, so two
    // quick withdrawals stay apart, and two apps tapping at once send two keys.
    return SubmitGuard::clockKey(SubmitGuard::KeyClock::microseconds);
}

QCoro::Task<RepoResult<AiAssessmentInfoEntity>> AiRepository::AiEarningsWithdraw(QString withdrawAmount, int withdrawType,
                                                                                  QString bizId)
{
    if (bizId.isEmpty())
        bizId = nextEarningsWithdrawBizId();
    OrderedJson body = OrderedJson::object();
    body["bizId"] = bizId.toLongLong();
    body["withdrawAmount"] = withdrawAmount.toStdString();
    body["withdrawType"] = withdrawType;
    body["currency"] = "usdq,usdq";
    const RequestBody text(QJsonValue(dumpCompactString(body)));
    auto failure = std::make_shared<RepoError>();
    const auto errorCallback = RepoError::keptIn(failure);
    const Data data = co_await post(earningsWithdrawPath, false, text, {}, errorCallback);
    if (!data)
        co_return *failure;
    std::optional<AiAssessmentInfoEntity> record;
    try {
        record = AiAssessmentInfoEntity::fromJson(*data);
    } catch (const AiFormatError&) {
        // Taken, but the answer does not read: it may have been booked.
    }
    if (!record)
        co_return RepoError::ofUnreadableAnswer(earningsWithdrawPath, errorCallback);
    co_return *record;
}

QCoro::Task<std::optional<AiBillsEntity>> AiRepository::aiWithdrawCheck(QVariantMap query)
{
    co_return recordOf<AiBillsEntity>(co_await getData(withdrawCheckPath, true, query));
}

QCoro::Task<std::optional<QList<AiWithdrawFeeRate>>> AiRepository::getAiWithdrawFee()
{
    co_return listOf<AiWithdrawFeeRate>(co_await getData(withdrawFeePath, false));
}

QCoro::Task<std::optional<AllFeeData>> AiRepository::allFee()
{
    co_return recordOf<AllFeeData>(co_await getData(allFeePath, false));
}

QCoro::Task<std::optional<QList<OrderPieChartEntity>>> AiRepository::orderpiechart()
{
    co_return listOf<OrderPieChartEntity>(co_await getData(pieChartPath, false));
}

QCoro::Task<std::optional<OrderedJson>> AiRepository::teamIsFinished()
{
    // The data object comes back sorted; the answer's own text keeps which member is first.
    std::optional<OrderedJson> ordered;
    ApiClient::GetOptions o;
    o.isShowLoading = false;
    o.onBody = [&ordered](const QByteArray& body) {
        const OrderedJson envelope = parseOrderedJson(body);
        if (envelope.is_object() && envelope.contains("data") && envelope["data"].is_object())
            ordered = envelope["data"];
    };
    const std::optional<QJsonObject> data = co_await ApiClient::instance().get(teamIsFinishedPath, std::move(o));
    if (!data)
        co_return std::nullopt;
    co_return ordered ? *ordered : toOrderedJson(*data);
}

// ---- AIAssetRepository ----

QCoro::Task<std::optional<AIOrderSummary>> AIAssetRepository::getOrderSummary()
{
    co_return recordOf<AIOrderSummary>(co_await getData(AiRepository::orderSummaryPath, false));
}

QCoro::Task<std::optional<AIAssetResponse>> AIAssetRepository::getBalances()
{
    co_return recordOf<AIAssetResponse>(co_await getData(AiRepository::balancesPath, false));
}

QCoro::Task<std::optional<QList<AiAllAssetData>>> AIAssetRepository::getAiAllAssetSummary()
{
    co_return listOf<AiAllAssetData>(co_await getData(balanceAssetsPath, false));
}

QCoro::Task<std::optional<bool>> AIAssetRepository::logWhitelist()
{
    const Data data = co_await getData(logWhitelistPath, false);
    if (!data)
        co_return std::nullopt;
    const std::optional<bool> flag = valueOf(data);
    if (!flag)
        throw AiFormatError("log whitelist: no \"data\"");
    co_return flag;
}
