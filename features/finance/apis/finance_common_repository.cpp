/*
 * Turns each earn request into one coroutine: build the body or query, await the shared ApiClient,
 * then read the answer into a model or a plain value. Simple posts go through plainPost, and
 * unwrapped undoes the client's wrapping of single values. Submits that move money go through
 * moneySubmit, defined here but also used by the order requests, so refusals and lost answers come
 * out alike for both. No state is kept between calls.
 */
#include "features/finance/apis/finance_common_repository.h"
#include "features/finance/models/finance_response_error.h"

#include "common/network/api_client.h"
#include "common/utils/localized_string.h"
#include "common/utils/safe_convert.h"
#include "features/finance/apis/finance_answer.h"
#include "features/finance/models/finance_json.h"
#include "platform/core/url_path.h"

#include <QJsonArray>
#include <QLoggingCategory>

// Defines the category that finance_answer.h and the team requests declare; their warnings would
// not link without it.
Q_LOGGING_CATEGORY(lcFinance, "ravu.finance")

namespace {

// Path and body are taken by value, so the coroutine owns them while the request is pending. The
// result is empty after a failed request, so a caller tests it or hands it to a reader that
// accepts an empty one.
QCoro::Task<ApiClient::Data> plainPost(QString path, QJsonValue body, bool loading)
{
    ApiClient::PostOptions o;
    o.data = std::move(body);
    o.isShowLoading = loading;
    co_return co_await ApiClient::instance().post(std::move(path), std::move(o));
}

/// A single value or a list comes back from the client under the key "data".
QJsonValue unwrapped(const QJsonObject& data)
{
    // The size test keeps a real object apart from a wrapped value: {"data": true} gives true,
    // while {"data": true, "id": 7} comes back whole as an object.
    return data.size() == 1 && data.contains(QLatin1String("data")) ? data.value(QLatin1String("data")) : QJsonValue(data);
}

} // namespace

QCoro::Task<std::optional<QList<FinanceTransBalanceModel>>>
FinanceCommonRepository::fetchFinanceTransCoinBalanceList(QString assetType)
{
    OrderedJson fields = OrderedJson::object();
    // The coin goes out as empty text; the asset type is the one value the caller sets.
    fields["coin"] = "";
    fields["assetType"] = assetType.toStdString();
    const QJsonValue body(dumpCompactString(fields)); // text keeps the key order
    const auto data = co_await plainPost(QStringLiteral("/v1/earn/account/v2/balanceList"), body, false);
    co_return finance_answer::listUnder<FinanceTransBalanceModel>(data, "data");
}

QCoro::Task<std::optional<Page<FinanceCoinModel>>> FinanceCommonRepository::fetchFinanceCoinList(FinanceCoinListReq req)
{
    const QJsonValue body(req.toJson());
    const auto data = co_await plainPost(QStringLiteral("/v1/earn/coin/fetch"), body, false);
    if (!data)
        co_return std::nullopt;
    // The test above has to come first, since the lambda dereferences data. readOrNothing runs the
    // lambda at once, so capturing by reference is enough, and a page that throws
    // FinanceFormatError ends as nothing with a warning.
    co_return finance_answer::readOrNothing<Page<FinanceCoinModel>>("coin list answer", [&] {
        return Page<FinanceCoinModel>::fromJson(*data, &FinanceCoinModel::fromJson);
    });
}

QCoro::Task<std::optional<Page<FinanceCoinBalanceModel>>> FinanceCommonRepository::fetchFinanceCoinBalanceList(int page,
                                                                                                           QString coin)
{
    // The page size is fixed at 30, so the caller chooses only the page number and the coin.
    const QJsonValue body(QJsonObject{{"coin", coin}, {"page", page}, {"pageSize", 30}});
    const auto data = co_await plainPost(QStringLiteral("/v1/earn/coin/fetch/balance"), body, false);
    if (!data)
        co_return std::nullopt;
    co_return finance_answer::readOrNothing<Page<FinanceCoinBalanceModel>>("coin balances answer", [&] {
        return Page<FinanceCoinBalanceModel>::fromJson(*data, &FinanceCoinBalanceModel::fromJson);
    });
}

QCoro::Task<ResponseUserLevel> FinanceCommonRepository::fetchFinanceEarnUserInfo()
{
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/earn/user/userInfo"),
                                                         ApiClient::GetOptions::withoutLoading());
    // The optional is passed on untested, so fromJson is also what handles a failed request; there
    // is no separate failure result here.
    co_return ResponseUserLevel::fromJson(data);
}

QCoro::Task<std::optional<ApiResponse>> FinanceCommonRepository::fetchFinanceBindInviteCode(QString code)
{
    const QJsonValue body(QJsonObject{{"code", code}});
    co_return co_await ApiClient::instance().rawPost(QStringLiteral("/v1/earn/welfare/rebate/bind"), body, false);
}

QCoro::Task<RepoResult<QJsonValue>> finance_answer::moneySubmit(QString path, QJsonValue body)
{
    // The error callback fills this when the request gives no envelope. It is shared because the
    // callback is moved into the request with the options while this coroutine still has to read
    // it.
    auto failure = std::make_shared<RepoError>();
    ApiClient::RawPostOptions options;
    options.errorCallback = RepoError::keptIn(failure);
    const auto envelope = co_await ApiClient::instance().rawPost(std::move(path), std::move(body), true, std::move(options));
    if (!envelope)
        co_return *failure;
    // Code 0 goes on to the data. Any other code, say 5, ends here as a refusal with the earn text
    // and refused.code set to 5, so the caller can tell refusals apart by number as well as show
    // them.
    if (envelope->code != 0) {
        RepoError refused = RepoError::refusedWith(FinanceApiResponse::financeErrorMsg(*envelope));
        refused.code = envelope->code;
        co_return refused;
    }
    // Code 0 alone decides success, so the data may be null and the submit still counts as done.
    co_return envelope->data;
}

QCoro::Task<RepoResult<QJsonValue>> FinanceCommonRepository::fetchFinanceCouponOrder(RequestFinanceCouponOrderModel req)
{
    const QJsonValue body(dumpCompactString(req.toJson())); // text keeps the key order
    co_return co_await finance_answer::moneySubmit(QStringLiteral("/v1/earn/stakCoupon/stakingCoupon"), body);
}

QCoro::Task<FinanceOrderSummery> FinanceCommonRepository::fetchFinanceCouponOrderSummary(RequestOrderSummary req)
{
    const QJsonValue body(dumpCompactString(req.toJson())); // text keeps the key order
    // The two summary requests are the posts here that ask for the loading display. An empty
    // answer goes to fromJson as it is.
    const auto data = co_await plainPost(QStringLiteral("/v1/earn/stakCoupon/summary"), body, true);
    co_return FinanceOrderSummery::fromJson(data);
}

QCoro::Task<std::optional<QString>> FinanceCommonRepository::fetchFinanceAccountTransBalance(QString coin)
{
    const QJsonValue body(QJsonObject{{"coin", coin}, {"type", "2"}});
    const auto envelope = co_await ApiClient::instance().rawPost(QStringLiteral("/v1/earn/account/trans/balance"), body, false);
    if (!envelope)
        co_return std::nullopt;
    co_return FinanceJson::textOrNull(envelope->data);
}

QCoro::Task<FinanceOrderSummery> FinanceCommonRepository::fetchFinanceOrderSummary(RequestOrderSummary req)
{
    const QJsonValue body(dumpCompactString(req.toJson())); // text keeps the key order
    const auto data = co_await plainPost(QStringLiteral("/v1/earn/order/summary"), body, true);
    co_return FinanceOrderSummery::fromJson(data);
}

QCoro::Task<std::optional<bool>> FinanceCommonRepository::fetchFinanceAccountCheck()
{
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/earn/earn/ieo/earnAccount/check"),
                                                         ApiClient::GetOptions::withoutLoading());
    // There are three results: nothing when the request failed or the answer is not a boolean,
    // otherwise true or false. An answer of {"data": false} is therefore a real false and must not
    // be read as a failure.
    if (!data || !unwrapped(*data).isBool())
        co_return std::nullopt;
    co_return unwrapped(*data).toBool();
}

QCoro::Task<std::optional<bool>> FinanceCommonRepository::fetchFinanceAccountOpen()
{
    // A default QJsonValue is JSON null, so this post carries no fields.
    const QJsonValue none;
    const auto data = co_await plainPost(QStringLiteral("/v1/earn/earn/ieo/earnAccount/open"), none, false);
    if (!data || !unwrapped(*data).isBool())
        co_return std::nullopt;
    co_return unwrapped(*data).toBool();
}

QCoro::Task<std::optional<QString>> FinanceCommonRepository::fetchFinanceHoldCoinIncomeRate()
{
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/earn/system-params/fetch/interestRatio"),
                                                         ApiClient::GetOptions::withoutLoading());
    if (!data || data->isEmpty())
        co_return std::nullopt;
    const QJsonValue v = unwrapped(*data);
    // A value that is still an object after unwrapping was no single value. {"data": 0.05} goes on
    // to toString, while {"rate": 0.05} stays an object and gives nothing.
    if (v.isNull() || v.isUndefined() || v.isObject())
        co_return std::nullopt;
    co_return toString(v);
}

QCoro::Task<std::optional<FinanceBillDetailModel>> FinanceCommonRepository::fetchFinanceBillDetail(QString id)
{
    bool ok = false;
    // The id goes out twice, as text in the path and as a number in the query, so both conversions
    // must succeed first: "42" passes, "42a" fails here.
    const qint64 number = id.toLongLong(&ok);
    const auto segment = url_path::segment(id);
    if (!ok || !segment)
        co_return std::nullopt;
    QVariantMap query;
    query.insert(QStringLiteral("id"), number);
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/earn/accountFlow/aggregation/") + *segment,
                                                         ApiClient::GetOptions::withoutLoading(query));
    if (!data)
        co_return std::nullopt;
    // An unreadable bill is the page's to report (FinanceFormatError), not a silent nothing.
    co_return FinanceBillDetailModel::fromJson(*data);
}

QCoro::Task<std::optional<QList<FinanceProductListEntry>>> FinanceCommonRepository::fetchFinanceProductList()
{
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/earn/product/list"),
                                                         ApiClient::GetOptions::withoutLoading());
    // No list under the key gives nothing, whereas an empty list gives an empty QList, so a caller
    // can tell a failure from having no products.
    if (!data || !data->value(QLatin1String("data")).isArray())
        co_return std::nullopt;
    QList<FinanceProductListEntry> out;
    for (const QJsonValue& v : data->value(QLatin1String("data")).toArray()) {
        // Both halves of an entry come from this one object: the product from its own fields, the
        // limits from its nested config. A missing config reaches
        // FinanceProductConfigModel::fromJson as an empty object.
        const QJsonObject o = v.toObject();
        out.append({FinanceProductItemModel::fromJson(o),
                    FinanceProductConfigModel::fromJson(o.value(QLatin1String("config")).toObject())});
    }
    co_return out;
}

QCoro::Task<RepoResult<QJsonValue>> FinanceCommonRepository::fetchFinanceStakeOrder(RequestFinanceStakeOrderModel req)
{
    // Sent as a QJsonObject, which sorts its keys, unlike the coupon order, whose text keeps them
    // as added.
    const QJsonValue body(req.toJson());
    co_return co_await finance_answer::moneySubmit(QStringLiteral("/v1/earn/order/staking"), body);
}
