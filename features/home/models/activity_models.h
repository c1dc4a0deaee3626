#pragma once
// The activity records the home controller reads for the sign-up bonus chain: the invite window,
// the user's new-user activity state, the user's tasks and a task's reward coupon. Readers are
// lenient: a missing or mistyped field is absent, never a failed record.
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

/// The signed-in user's new-user activity state.
struct ActivityCheckData
{
    QJsonValue endTime; ///< carried as received
    std::optional<bool> isInAct;
    QJsonValue nowTime;
    std::optional<qint64> userId;
    /// Only the value true counts as taking part.
    bool inActivity() const { return isInAct.value_or(false); }
    static ActivityCheckData fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

/// The public window of the invite / new-user activity, in milliseconds since the epoch.
struct ActivityInviteTimeData
{
    std::optional<qint64> endTime;
    std::optional<qint64> startTime;
    std::optional<qint64> newUserTaskAmount;
    static ActivityInviteTimeData fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

/// One task of the user.
struct ActivityTaskItem
{
    std::optional<qint64> inviteNum, limitInviteNum;
    std::optional<QString> taskId; ///< a decimal integer in text form
    std::optional<qint64> taskStatus, taskType, userId, value, couponStatus;
    static ActivityTaskItem fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    /// The task id as an integer, nothing when it does not parse.
    std::optional<qint64> numericTaskId() const;
};

/// One reward coupon (the fields the home page reads).
struct ActivityAwaitCouponItem
{
    std::optional<QString> couponNameCode, applicableProducts, orderId;
    std::optional<qint64> couponStatus, couponType, expireTime, taskId, userId, value, couponId, taskStatus, demoDay;
    static ActivityAwaitCouponItem fromJson(const QJsonObject& json);
};
