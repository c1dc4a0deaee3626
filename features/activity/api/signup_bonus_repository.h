#pragma once
// The activity calls of the sign-up bonus chain and the pop-up gate, which the home page and the
// AI order page ask. None shows the loading overlay or an error of its own: each gives nothing when
// the request failed or the answer does not have the expected shape.
#include "features/activity/models/activity_models.h"

#include <QCoro/QCoroTask>
#include <optional>

class SignupBonusRepository
{
public:
    /// GET "/v1/activity/public/act/get/invite/time".
    static QCoro::Task<std::optional<ActivityInviteTimeData>> checkActivityTime();
    /// GET "/v1/activity/act/info/check".
    static QCoro::Task<std::optional<ActivityCheckData>> checkNewUserInfo();
    /// GET "/v1/activity/act/info/task": the list of "data".
    static QCoro::Task<std::optional<QList<ActivityTaskItem>>> getMyActivity();
    /// GET "/v1/activity/act/info/coupon/info" with taskId.
    static QCoro::Task<std::optional<ActivityAwaitCouponItem>> getCouponDetails(qint64 taskId);
};
