/*
 * Asks the invite-bonus service for coupon counts and pages and claims coupons, turning each
 * answer into typed records or an empty optional. Every call goes through the signed-in request
 * helpers, whose empty result is passed on as an empty answer. The unclaimed count is built on the
 * status summary and reduces each of its failures to 0. The functions are static and share no
 * state, so they can be called in any order.
 */
#include "features/trade/common/apis/coupon_repository.h"

#include "common/network/api_client.h"
#include "common/network/signed_in_request.h"
#include "common/network/submit_outcome.h"
#include "common/service/user_service.h"
#include "platform/get/get.h"

#include <QJsonArray>

QCoro::Task<std::optional<QList<CouponStatusCountItem>>> CouponRepository::couponStatusCount(CouponBizType bizType,
                                                                                         std::optional<CouponType> couponType)
{
    ApiClient::GetOptions options =
        ApiClient::GetOptions::withoutLoading({{QStringLiteral("bizType"), couponBizTypeKey(bizType)}});
    // The parameter is left out altogether when no type is given, so the summary then covers the
    // business as a whole.
    if (couponType)
        options.queryParameters.insert(QStringLiteral("couponType"), couponTypeKey(*couponType));
    const auto data = co_await signedInGet(QStringLiteral("/v1/invite/bonus/status/summary"), options);
    // The client wraps a list answer as {"data": list}.
    if (!data || !data->value(QStringLiteral("data")).isArray())
        co_return std::nullopt;
    QList<CouponStatusCountItem> out;
    for (const QJsonValue& v : data->value(QStringLiteral("data")).toArray()) {
        auto item = CouponStatusCountItem::fromJson(v);
        if (!item)
            co_return std::nullopt; // one ill-typed item fails the whole answer
        out.append(*item);
    }
    co_return out;
}

QCoro::Task<int> CouponRepository::couponUnclaimedCount(CouponBizType bizType)
{
    std::optional<QList<CouponStatusCountItem>> items;
    try {
        // An exception from the request ends here, so a caller that shows a badge needs no error
        // handling of its own.
        items = co_await couponStatusCount(bizType);
    } catch (const std::exception&) {
        co_return 0;
    }
    if (!items)
        co_return 0;
    // The first INIT entry decides and later ones are not added to it. An INIT entry without a
    // count reads 0, as does a list with no such entry.
    for (const auto& item : *items) {
        if (item.userCouponStatus == UserCouponStatus::init)
            co_return int(item.cnt.value_or(0));
    }
    co_return 0;
}

QCoro::Task<std::optional<CouponPageListResp>> CouponRepository::couponPageList(CouponPageListReq request, bool isShowLoading)
{
    ApiClient::GetOptions options;
    options.isShowLoading = isShowLoading;
    // The query map sorts its keys: the names go out in the request's own order.
    for (const auto& [key, value] : request.toJson()) {
        // Both containers must be filled together: the map holds the values, and queryOrder holds
        // the order in which the names are sent.
        options.queryParameters.insert(key, value);
        options.queryOrder.append(key);
    }
    const auto data = co_await signedInGet(QStringLiteral("/v1/invite/bonus/page"), options);
    if (!data)
        co_return std::nullopt;
    co_return CouponPageListResp::fromJson(*data);
}

QCoro::Task<std::optional<CouponPageItem>> CouponRepository::exchangeCoupon(CouponBizType bizType, QString bonusCode,
                                                                            ApiErrorCallback errorCallback)
{
    const QJsonObject body{{QStringLiteral("bizType"), couponBizTypeKey(bizType)}, {QStringLiteral("bonusCode"), bonusCode}};
    ApiClient::PostOptions options = ApiClient::PostOptions::withoutLoading(QJsonValue(body));
    options.errorCallback = errorCallback;
    const QString path = QStringLiteral("/v1/invite/bonus/grant");
    // An empty answer returns without a further report. The unreadable-answer step below is
    // reserved for a reply that did arrive.
    const auto data = co_await signedInPost(path, std::move(options));
    if (!data)
        co_return std::nullopt;
    // The outcome object is discarded because the caller learns of it through errorCallback. The
    // return value is then empty, just as after a refusal, so only the callback tells the two
    // apart.
    auto granted = CouponPageItem::fromJson(*data);
    // Answered as granted, in a shape we cannot read: it may be granted all the same.
    if (!granted)
        (void)SubmitOutcome::ofUnreadableAnswer(path, errorCallback);
    co_return granted;
}
