/*
 * Offers the activity reads as quiet requests that leave no trace on screen when they fail. Each
 * method awaits one GET, passes a missing answer on as nothing and otherwise builds its model from
 * the object received. The methods share no state, so they can be called in any order.
 */
#include "features/activity/api/signup_bonus_repository.h"

#include "common/network/quiet_get.h"
#include "common/utils/json_record.h"

#include <QJsonArray>

QCoro::Task<std::optional<ActivityInviteTimeData>> SignupBonusRepository::checkActivityTime()
{
    const auto data = co_await quietGet(QStringLiteral("/v1/activity/public/act/get/invite/time"));
    if (!data)
        co_return std::nullopt;
    co_return ActivityInviteTimeData::fromJson(*data);
}

QCoro::Task<std::optional<ActivityCheckData>> SignupBonusRepository::checkNewUserInfo()
{
    const auto data = co_await quietGet(QStringLiteral("/v1/activity/act/info/check"));
    if (!data)
        co_return std::nullopt;
    co_return ActivityCheckData::fromJson(*data);
}

QCoro::Task<std::optional<QList<ActivityTaskItem>>> SignupBonusRepository::getMyActivity()
{
    const auto data = co_await quietGet(QStringLiteral("/v1/activity/act/info/task"));
    if (!data)
        co_return std::nullopt;
    // The shape of the answer is judged by this helper, which reads the list under "data"; the
    // check above covers only a request that brought nothing.
    co_return json_record::records<ActivityTaskItem>(*data, "data");
}

QCoro::Task<std::optional<ActivityAwaitCouponItem>> SignupBonusRepository::getCouponDetails(qint64 taskId)
{
    const QVariantMap query{{QStringLiteral("taskId"), taskId}};
    const auto data = co_await quietGet(QStringLiteral("/v1/activity/act/info/coupon/info"), query);
    if (!data)
        co_return std::nullopt;
    co_return ActivityAwaitCouponItem::fromJson(*data);
}
