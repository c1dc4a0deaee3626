#pragma once
// The activity back end: the user's tasks and their reward coupons, the new-user window, claims,
// reward totals and the coupon lists of the coupon pages. Failed requests are shown by the client
// and end as an absent result (a claim as refused or of unknown outcome); nothing here raises for a
// failure.
#include "common/network/submit_outcome.h"
#include "features/activity/models/activity_models.h"

#include <QCoro/QCoroTask>
#include <optional>

class ActivityRepository
{
public:
    ActivityRepository() = delete;

    static inline const QString assetPath = QStringLiteral("/v1/activity/act/info/asset");
    static inline const QString checkPath = QStringLiteral("/v1/activity/act/info/check");
    static inline const QString taskPath = QStringLiteral("/v1/activity/act/info/task");
    static inline const QString couponInfoPath = QStringLiteral("/v1/activity/act/info/coupon/info");
    static inline const QString receivePath = QStringLiteral("/v1/activity/act/info/receive");
    static inline const QString inviteTimePath = QStringLiteral("/v1/activity/public/act/get/invite/time");
    static inline const QString allCouponPath = QStringLiteral("/v1/activity/act/info/all/coupon");
    static inline const QString canUseCouponPath = QStringLiteral("/v1/activity/act/info/can/use/coupon");
    static inline const QString awaitCouponPath = QStringLiteral("/v1/activity/act/info/await/coupon");
    static inline const QString allEnhanceCouponPath = QStringLiteral("/v1/activity/act/info/all/enhance/coupon");

    static QCoro::Task<std::optional<ActivityAssetData>> getMyActInfoAsset();
    static QCoro::Task<std::optional<ActivityCheckData>> checkNewUserInfo();
    static QCoro::Task<std::optional<QList<ActivityTaskItem>>> getMyActivity();
    static QCoro::Task<std::optional<ActivityAwaitCouponItem>> getCouponDetails(qint64 taskId);
    /// Booked when the reward was claimed; unknown when it may have been (the client has said so).
    static QCoro::Task<SubmitOutcome> checkInfoReceive(qint64 taskId);
    static QCoro::Task<std::optional<ActivityInviteTimeData>> checkActivityTime();
    /// Coupons of one state ("status"), of the AI-bot kind ("bizType" 9).
    static QCoro::Task<std::optional<QList<ActivityAwaitCouponItem>>> getMyAllTasksCoupon(int status);
    static QCoro::Task<std::optional<QList<ActivityAwaitCouponItem>>> getCanUseCoupon();
    static QCoro::Task<std::optional<QList<ActivityAwaitCouponItem>>> getMyAwaitCouponList(std::optional<int> bizType = std::nullopt);
    static QCoro::Task<std::optional<QList<ActivityAwaitCouponItem>>> getAllTaskForNet();
};
