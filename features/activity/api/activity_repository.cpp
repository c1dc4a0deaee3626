/*
 * Turns each activity request into a typed result, or into nothing when it brings no usable data.
 * The reads share one helper that sends the GET, and two more that shape its object into a record
 * or a coupon list. Lists are stricter than records: an object without a "data" array counts as no
 * answer, while a record is built from any object. The claim goes to the client directly, because
 * its caller must tell booked, refused and unknown apart.
 */
#include "features/activity/api/activity_repository.h"

#include "common/network/api_client.h"

namespace {

// The parameters are taken by value so that they live in the coroutine for as long as it runs; a
// caller's temporaries may be gone while the request is pending.
QCoro::Task<std::optional<QJsonObject>> send(QString path, QVariantMap query, bool overlay, QStringList order = {})
{
    ApiClient::GetOptions options;
    options.queryParameters = std::move(query);
    options.queryOrder = std::move(order);
    options.isShowLoading = overlay;
    auto data = co_await ApiClient::instance().get(std::move(path), std::move(options));
    co_return data ? std::optional<QJsonObject>(*data) : std::nullopt;
}

template <class Record> QCoro::Task<std::optional<Record>> record(QString path, QVariantMap query = {}, bool overlay = false)
{
    const auto data = co_await send(std::move(path), std::move(query), overlay);
    if (!data)
        co_return std::nullopt;
    co_return Record::fromJson(*data);
}

// A bare list as data arrives as {"data": [...]}; a data object carrying its own "data" list reads
// the same way.
QCoro::Task<std::optional<QList<ActivityAwaitCouponItem>>> coupons(QString path, QVariantMap query, bool overlay,
                                                                    QStringList order = {})
{
    const auto data = co_await send(std::move(path), std::move(query), overlay, std::move(order));
    // Keeps "no answer" apart from "no coupons": {} gives nothing, {"data": []} gives an empty
    // list.
    if (!data || !data->value(QLatin1String("data")).isArray())
        co_return std::nullopt;
    co_return ActivityAwaitCouponEntity::fromJson(*data).data.value_or(QList<ActivityAwaitCouponItem>());
}

} // namespace

QCoro::Task<std::optional<ActivityAssetData>> ActivityRepository::getMyActInfoAsset()
{
    co_return co_await record<ActivityAssetData>(assetPath, QVariantMap(), false);
}

QCoro::Task<std::optional<ActivityCheckData>> ActivityRepository::checkNewUserInfo()
{
    co_return co_await record<ActivityCheckData>(checkPath, QVariantMap(), false);
}

QCoro::Task<std::optional<QList<ActivityTaskItem>>> ActivityRepository::getMyActivity()
{
    const auto data = co_await send(taskPath, QVariantMap(), false);
    if (!data || !data->value(QLatin1String("data")).isArray())
        co_return std::nullopt;
    co_return ActivityTaskEntity::fromJson(*data).data.value_or(QList<ActivityTaskItem>());
}

QCoro::Task<std::optional<ActivityAwaitCouponItem>> ActivityRepository::getCouponDetails(qint64 taskId)
{
    QVariantMap query;
    query.insert(QStringLiteral("taskId"), taskId);
    co_return co_await record<ActivityAwaitCouponItem>(couponInfoPath, std::move(query));
}

QCoro::Task<SubmitOutcome> ActivityRepository::checkInfoReceive(qint64 taskId)
{
    // Shared between this coroutine and the error callback, which writes the failure into it while
    // the request is awaited. It is read only when no data came back.
    auto failure = std::make_shared<SubmitOutcome>();
    ApiClient::GetOptions options;
    options.queryParameters.insert(QStringLiteral("taskId"), taskId);
    options.errorCallback = SubmitOutcome::keptIn(failure);
    const auto data = co_await ApiClient::instance().get(receivePath, std::move(options));
    // The content of the data is not looked at: even an empty object means the claim was booked.
    co_return data ? SubmitOutcome::bookedOne() : *failure;
}

QCoro::Task<std::optional<ActivityInviteTimeData>> ActivityRepository::checkActivityTime()
{
    co_return co_await record<ActivityInviteTimeData>(inviteTimePath, QVariantMap(), true);
}

QCoro::Task<std::optional<QList<ActivityAwaitCouponItem>>> ActivityRepository::getMyAllTasksCoupon(int status)
{
    QVariantMap query;
    query.insert(QStringLiteral("status"), status);
    query.insert(QStringLiteral("bizType"), 9);
    // "status" first, then "bizType".
    QStringList order;
    // A QVariantMap iterates its keys in sorted order, which would put "bizType" before "status",
    // so the wanted order has to be passed separately.
    order << QString::fromLatin1("status") << QString::fromLatin1("bizType");
    co_return co_await coupons(allCouponPath, std::move(query), false, std::move(order));
}

QCoro::Task<std::optional<QList<ActivityAwaitCouponItem>>> ActivityRepository::getCanUseCoupon()
{
    co_return co_await coupons(canUseCouponPath, QVariantMap(), true);
}

QCoro::Task<std::optional<QList<ActivityAwaitCouponItem>>> ActivityRepository::getMyAwaitCouponList(std::optional<int> bizType)
{
    QVariantMap query;
    // Without a kind the key is left out of the query altogether, rather than sent with an empty
    // value.
    if (bizType)
        query.insert(QStringLiteral("bizType"), *bizType);
    co_return co_await coupons(awaitCouponPath, std::move(query), true);
}

QCoro::Task<std::optional<QList<ActivityAwaitCouponItem>>> ActivityRepository::getAllTaskForNet()
{
    co_return co_await coupons(allEnhanceCouponPath, QVariantMap(), true);
}
