/*
 * Fetches balances, bills and the deposit, withdrawal, transfer and trade histories of the
 * signed-in user, and passes market and banner reads on to other repositories. The private reads
 * build a query map, send it through privateGet and turn the answer into a record with
 * privateRecord or into a list with listOf. An empty optional means that nothing usable came back,
 * which is different from an empty list. Unless a method catches it, an exception raised while
 * reading a record reaches whoever awaits the task. Callers get the repository from instance,
 * which setInstance can redirect.
 */
#include "features/asset/repository/asset_repository.h"

#include "common/network/api_client.h"
#include "common/network/signed_in_request.h"
#include "common/repository/banner_repository.h"
#include "common/service/user_service.h"
#include "common/utils/put_if.h"
#include "features/trade/market/apis/market_indicator_repository.h"
#include "platform/get/get.h"

#include <QJsonArray>
#include <utility>

namespace {

// Returns a reference to the pointer itself, so that setInstance can overwrite it and instance can
// read it. Null means that no replacement is installed.
AssetRepository*& installed()
{
    static AssetRepository* r = nullptr;
    return r;
}

/// An empty query (a braced temporary inside a co_await is destroyed twice by GCC 12).
const QVariantMap& noQuery()
{
    static const QVariantMap none;
    return none;
}

/// A private GET: nothing is sent while signed out; failures are reported by the client (none when quiet).
QCoro::Task<std::optional<QJsonObject>> privateGet(QString path, QVariantMap query, bool showLoading,
                                                   std::shared_ptr<CancelToken> cancelToken = nullptr, bool quiet = false,
                                                   QStringList queryOrder = {})
{
    // The parameters are taken by value so that the coroutine owns them; references to a caller's
    // temporaries could dangle once it is suspended.
    ApiClient::GetOptions options;
    options.isShowLoading = showLoading;
    options.queryParameters = std::move(query);
    options.queryOrder = std::move(queryOrder);
    options.cancelToken = std::move(cancelToken);
    // Set only for quiet calls; otherwise the callback keeps its default and the client reports
    // the error.
    if (quiet)
        options.errorCallback = hideApiError;
    co_return co_await signedInGet(std::move(path), std::move(options));
}

/// A private GET read as one record; nothing when it was not sent or failed.
template<class T>
QCoro::Task<std::optional<T>> privateRecord(QString path, QVariantMap query, bool showLoading,
                                            std::shared_ptr<CancelToken> cancelToken = nullptr, bool quiet = false,
                                            QStringList queryOrder = {})
{
    const auto data = co_await privateGet(std::move(path), std::move(query), showLoading, std::move(cancelToken), quiet,
                                          std::move(queryOrder));
    if (!data)
        co_return std::nullopt;
    // Not guarded: what fromJson raises passes through to the awaiting method. Methods that must
    // not raise add their own try block.
    co_return T::fromJson(*data);
}

/// The list under "data", each element read by reader; nothing when "data" is not a list.
template<class T, class Reader>
std::optional<QList<T>> listOf(const std::optional<QJsonObject>& data, Reader reader)
{
    if (!data)
        return std::nullopt;
    // Only a real list counts. An empty one gives a present, empty result, so callers can tell "no
    // entries" from "no answer".
    const QJsonValue list = data->value(QLatin1String("data"));
    if (!list.isArray())
        return std::nullopt;
    QList<T> out;
    // An element that is not an object reaches the reader as an empty object, so the result keeps
    // the length and positions of the server's list.
    for (const QJsonValue& e : list.toArray())
        out.append(reader(e.toObject()));
    return out;
}

// The record queries go out in the order their keys are added, not sorted by name as a QVariantMap
// alone would send them; absent keys are skipped.
const QStringList& billQueryOrder()
{
    // Keep this in step with the keys getSpotBillList puts in its map; the two are linked only by
    // spelling.
    static const QStringList order{QStringLiteral("currency"), QStringLiteral("types"), QStringLiteral("startTime"),
                                   QStringLiteral("endTime"), QStringLiteral("fromId"), QStringLiteral("limit")};
    return order;
}

const QStringList& depositQueryOrder()
{
    // Names the keys set in getDepositHistoryList.
    static const QStringList order{QStringLiteral("currency"), QStringLiteral("status"), QStringLiteral("startTime"),
                                   QStringLiteral("endTime"), QStringLiteral("page"), QStringLiteral("size")};
    return order;
}

const QStringList& withdrawQueryOrder()
{
    // Names the keys set in getWithdrawHistoryList; here the status key is multiStatus, not status
    // as for deposits.
    static const QStringList order{QStringLiteral("currency"), QStringLiteral("multiStatus"), QStringLiteral("type"),
                                   QStringLiteral("startTime"), QStringLiteral("endTime"), QStringLiteral("page"),
                                   QStringLiteral("size")};
    return order;
}

const QStringList& transferQueryOrder()
{
    // Shared by both transfer reads. The quiet one sets only startTime, endTime and limit, and the
    // names it lacks are skipped.
    static const QStringList order{QStringLiteral("currency"), QStringLiteral("startTime"), QStringLiteral("endTime"),
                                   QStringLiteral("fromId"), QStringLiteral("limit")};
    return order;
}

const QStringList& tradeQueryOrder()
{
    // Names the keys set in getTradeHistoryList.
    static const QStringList order{QStringLiteral("symbol"), QStringLiteral("orderSide"), QStringLiteral("startTime"),
                                   QStringLiteral("endTime"), QStringLiteral("fromId"), QStringLiteral("limit")};
    return order;
}

} // namespace

QCoro::Task<std::optional<TotalAssetsBalance>> AssetRepository::getTotalAssetsBalance(bool showLoading)
{
    co_return co_await privateRecord<TotalAssetsBalance>(
        QStringLiteral("/v1/spot/balance/balance/total"), noQuery(), showLoading);
}

QCoro::Task<std::optional<SpotAsset>> AssetRepository::getSpotAsset(QString currency, bool showLoading)
{
    // The map is a named variable, not a braced temporary inside the co_await, for the reason
    // given at noQuery.
    QVariantMap query{{QStringLiteral("currency"), currency}};
    const auto data = co_await privateGet(QStringLiteral("/v1/spot/balance/balance"), std::move(query), showLoading);
    if (!data)
        co_return std::nullopt;
    // Only the reading is guarded, which is why this method calls privateGet itself instead of
    // privateRecord. An answer that does not read as a SpotAsset becomes an empty result, while an
    // exception from the request would still pass through.
    try {
        co_return SpotAsset::fromJson(*data);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

// The one read here that takes a cancel token; the caller keeps its own shared pointer to it, and
// a null token is passed on as it is.
QCoro::Task<std::optional<SpotAssets>> AssetRepository::getSpotAssets(std::shared_ptr<CancelToken> cancelToken,
                                                                      bool showLoading)
{
    co_return co_await privateRecord<SpotAssets>(
        QStringLiteral("/v1/spot/balance/balances"), noQuery(), showLoading, std::move(cancelToken));
}

// Gives the same record type as getSpotAssets from a different endpoint, without a cancel token.
QCoro::Task<std::optional<SpotAssets>> AssetRepository::getSpotAssetsV2(bool showLoading)
{
    co_return co_await privateRecord<SpotAssets>(
        QStringLiteral("/v1/spot/balance/balancesV2"), noQuery(), showLoading);
}

QCoro::Task<std::optional<QList<FutureAsset>>> AssetRepository::getFutureAssets(bool showLoading)
{
    const auto data = co_await privateGet(QStringLiteral("/v1/future-u/user/compat/balance/list"), noQuery(), showLoading);
    // The answer wraps its entries in a list under "data", so it goes through listOf and not
    // privateRecord.
    co_return listOf<FutureAsset>(data, &FutureAsset::fromJson);
}

QCoro::Task<std::optional<AiPledgeAccountOverviewModel>> AssetRepository::getAiPledgeAccountOverview()
{
    co_return co_await privateRecord<AiPledgeAccountOverviewModel>(
        QStringLiteral("/v1/invest-pledge/account/overview"), noQuery(), false);
}

// Runs without the loading indicator. TransitionCurrencyModel accepts missing fields, so a sparse
// entry still takes its place in the list.
QCoro::Task<std::optional<QList<TransitionCurrencyModel>>> AssetRepository::getTransitionCurrencies()
{
    const auto data = co_await privateGet(QStringLiteral("/v1/spot/balance/transition-currencies"), noQuery(), false);
    co_return listOf<TransitionCurrencyModel>(data, &TransitionCurrencyModel::fromJson);
}

QCoro::Task<std::optional<QList<BalanceFundBalanceTotalHistoryItem>>>
AssetRepository::getBalanceFundBalanceTotalHistory(int days)
{
    // Built before the co_await, as in getSpotAsset. The number of days is sent exactly as given,
    // with no range check here.
    QVariantMap query{{QStringLiteral("days"), days}};
    const auto data =
        co_await privateGet(QStringLiteral("/v1/spot/balance/fund/balance/total/history"), std::move(query), false);
    co_return listOf<BalanceFundBalanceTotalHistoryItem>(data, &BalanceFundBalanceTotalHistoryItem::fromJson);
}

// The result has three states: true and false are the server's answer, and empty means signed out,
// failed or not a flag. Test that the optional holds a value before using the flag, since a
// present false also counts as holding one.
QCoro::Task<std::optional<bool>> AssetRepository::confirmFundFirstDeposit()
{
    const auto data = co_await privateGet(QStringLiteral("/v1/spot/balance/fund/first/deposit/exist"), noQuery(), false);
    if (!data)
        co_return std::nullopt;
    const QJsonValue flag = data->value(QLatin1String("data"));
    if (!flag.isBool())
        co_return std::nullopt;
    co_return flag.toBool();
}

// The common path for all bill reads; getOtherBillList and getEventContractBillList only fill in a
// BillQuery and call it.
QCoro::Task<std::optional<SpotBillList>> AssetRepository::getSpotBillList(BillQuery q)
{
    QVariantMap query;
    putIf(query, QStringLiteral("currency"), q.currency);
    // Sent even when empty: the server reads no types as all bills.
    query.insert(QStringLiteral("types"), q.types.isNull() ? QStringLiteral("") : q.types);
    // Absent bounds are skipped, so a query may be open at either end, whereas the limit is always
    // sent.
    putIf(query, QStringLiteral("startTime"), q.startTime);
    putIf(query, QStringLiteral("endTime"), q.endTime);
    putIf(query, QStringLiteral("fromId"), q.fromId);
    query.insert(QStringLiteral("limit"), q.limit);
    co_return co_await privateRecord<SpotBillList>(
        QStringLiteral("/v1/spot/balance/balance/bills"), std::move(query), q.showLoading, nullptr, false, billQueryOrder());
}

QCoro::Task<std::optional<SpotBillList>> AssetRepository::getOtherBillList(std::optional<QString> currency,
                                                                           qint64 startTime, qint64 endTime,
                                                                           std::optional<QString> fromId,
                                                                           bool showLoading, SpotBillType type)
{
    // Designated initialisers must follow the order in which BillQuery declares its members, so
    // the order here cannot be changed freely. The bill type is turned into its query text and the
    // limit is fixed at 20.
    BillQuery q{.currency = std::move(currency), .fromId = std::move(fromId), .showLoading = showLoading,
                .types = spot_bill_type::typeParam(type), .startTime = startTime, .endTime = endTime, .limit = 20};
    co_return co_await getSpotBillList(std::move(q));
}

QCoro::Task<std::optional<SpotBillList>> AssetRepository::getEventContractBillList(qint64 startTime, qint64 endTime,
                                                                                   std::optional<QString> fromId,
                                                                                   bool showLoading, QString types)
{
    // The currency is fixed to USDT and the limit is 10, not the 20 of getOtherBillList. The types
    // text is passed on as the caller wrote it.
    BillQuery q{.currency = QStringLiteral("USDT"), .fromId = std::move(fromId), .showLoading = showLoading,
                .types = std::move(types), .startTime = startTime, .endTime = endTime, .limit = 10};
    co_return co_await getSpotBillList(std::move(q));
}

QCoro::Task<std::optional<DepositHistoryList>> AssetRepository::getDepositHistoryList(int page, int size,
                                                                                     DepositQuery q)
{
    // Page and size come from the caller and are always sent; the filters in q are skipped when
    // absent.
    QVariantMap query;
    putIf(query, QStringLiteral("currency"), q.currency);
    putIf(query, QStringLiteral("status"), q.status);
    putIf(query, QStringLiteral("startTime"), q.startTime);
    putIf(query, QStringLiteral("endTime"), q.endTime);
    query.insert(QStringLiteral("page"), page);
    query.insert(QStringLiteral("size"), size);
    co_return co_await privateRecord<DepositHistoryList>(
        QStringLiteral("/v1/spot/wallet/deposit/history"), std::move(query), q.showloading, nullptr, false, depositQueryOrder());
}

QCoro::Task<std::optional<WithdrawHistoryList>> AssetRepository::getWithdrawHistoryList(
    std::optional<QString> currency, std::optional<QString> multiStatus, std::optional<int> type, qint64 startTime,
    qint64 endTime, int page, bool showLoading)
{
    // Unlike the deposit read, the time window is required and the page size is fixed at 20, so a
    // caller moves through the records by page alone.
    QVariantMap query;
    putIf(query, QStringLiteral("currency"), currency);
    putIf(query, QStringLiteral("multiStatus"), multiStatus);
    putIf(query, QStringLiteral("type"), type);
    query.insert(QStringLiteral("startTime"), startTime);
    query.insert(QStringLiteral("endTime"), endTime);
    query.insert(QStringLiteral("page"), page);
    query.insert(QStringLiteral("size"), 20);
    co_return co_await privateRecord<WithdrawHistoryList>(
        QStringLiteral("/v1/spot/wallet/withdraw/history"), std::move(query), showLoading, nullptr, false, withdrawQueryOrder());
}

QCoro::Task<std::optional<TransferHistoryList>> AssetRepository::getTransferHistoryList(std::optional<QString> currency,
                                                                                       qint64 startTime, qint64 endTime,
                                                                                       std::optional<QString> fromId,
                                                                                       bool showLoading)
{
    // There is no page number here: fromId is sent when the caller has one, next to a fixed limit
    // of 20.
    QVariantMap query;
    putIf(query, QStringLiteral("currency"), currency);
    query.insert(QStringLiteral("startTime"), startTime);
    query.insert(QStringLiteral("endTime"), endTime);
    putIf(query, QStringLiteral("fromId"), fromId);
    query.insert(QStringLiteral("limit"), 20);
    co_return co_await privateRecord<TransferHistoryList>(
        QStringLiteral("/v1/spot/balance/fund/transfer-record"), std::move(query), showLoading, nullptr, false,
        transferQueryOrder());
}

QCoro::Task<std::optional<TransferHistoryList>> AssetRepository::getTransferHistoryListQuietly(qint64 startTime,
                                                                                              qint64 endTime)
{
    QVariantMap query{{QStringLiteral("startTime"), startTime}, {QStringLiteral("endTime"), endTime},
                      {QStringLiteral("limit"), 20}};
    // The co_await has to stand inside the try, because that is where an exception from the
    // request or from fromJson surfaces. Together with the quiet flag, which hides the client's
    // error report, this lets a failure end as an empty result.
    try {
        co_return co_await privateRecord<TransferHistoryList>(QStringLiteral("/v1/spot/balance/fund/transfer-record"),
                                                              std::move(query), false, nullptr, true,
                                                              transferQueryOrder());
    } catch (const std::exception&) {
        co_return std::nullopt; // records that do not read say nothing either
    }
}

QCoro::Task<std::optional<TradeHistoryList>> AssetRepository::getTradeHistoryList(std::optional<QString> symbol,
                                                                                 std::optional<QString> orderSide,
                                                                                 qint64 startTime, qint64 endTime,
                                                                                 std::optional<QString> fromId,
                                                                                 bool showLoading)
{
    // Without a symbol or an order side the key is left out, so that filter is not applied. The
    // window and the limit of 20 are always sent.
    QVariantMap query;
    putIf(query, QStringLiteral("symbol"), symbol);
    putIf(query, QStringLiteral("orderSide"), orderSide);
    query.insert(QStringLiteral("startTime"), startTime);
    query.insert(QStringLiteral("endTime"), endTime);
    putIf(query, QStringLiteral("fromId"), fromId);
    query.insert(QStringLiteral("limit"), 20);
    co_return co_await privateRecord<TradeHistoryList>(
        QStringLiteral("/v1/spot/order/trade"), std::move(query), showLoading, nullptr, false, tradeQueryOrder());
}

QCoro::Task<std::optional<QList<MarketBtcDominanceItem>>> AssetRepository::getMarketBtcDominance()
{
    // This and the next four market reads hand over to MarketIndicatorRepository, so privateGet
    // and its signed-in check are not involved on this path.
    co_return co_await MarketIndicatorRepository::instance().getMarketBtcDominance();
}

QCoro::Task<std::optional<MarketFearGreedIndex>> AssetRepository::getMarketFearGreedIndex()
{
    co_return co_await MarketIndicatorRepository::instance().getMarketFearGreedIndex();
}

QCoro::Task<std::optional<MarketGainersLosersRange>> AssetRepository::getMarketGainersLosersRange()
{
    co_return co_await MarketIndicatorRepository::instance().getMarketGainersLosersRange();
}

QCoro::Task<std::optional<MarketCapVolumeEntity>> AssetRepository::getMarketCapVolume()
{
    co_return co_await MarketIndicatorRepository::instance().getMarketCapVolume();
}

QCoro::Task<std::optional<MarketEthFlowModel>> AssetRepository::getEthMarketData(QString period, QString type)
{
    // Both texts are moved on unchanged; no value is checked here.
    co_return co_await MarketIndicatorRepository::instance().getEthMarketData(std::move(period), std::move(type));
}

QCoro::Task<std::optional<HomeBannerListModel>> AssetRepository::getHomeBannerListNew(QString templateCode)
{
    // As every operation here: a failed request is the client's error snack bar and nothing. An answer
    // that does not read as a banner list still raises, for the caller to see.
    co_return co_await BannerRepository::getHomeBannerListNew(std::move(templateCode), BannerRepository::OnFailure::report);
}

// The built-in repository is created on the first call, even when a replacement is installed. The
// choice is made anew on each call, so a reference kept from earlier does not follow a later
// setInstance.
AssetRepository& AssetRepository::instance()
{
    static AssetRepository real;
    return installed() ? *installed() : real;
}

// Returns the previous replacement, or null if there was none, so a caller can put it back
// afterwards. Passing null returns to the built-in repository. Only the raw pointer is stored and
// nothing here deletes it, so the object must outlive its time as the installed one.
AssetRepository* AssetRepository::setInstance(AssetRepository* repository)
{
    return std::exchange(installed(), repository);
}

