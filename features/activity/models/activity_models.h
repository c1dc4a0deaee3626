#pragma once
// The activity records: the user's reward totals, the invite window, the user's new-user activity
// state, the user's tasks and the reward coupons. A missing or null field is absent; a value of
// another kind (a number for a text, a list entry that is no object) raises std::runtime_error.
#include "platform/core/ordered_json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

/// The signed-in user's activity reward totals, in USDT.
struct ActivityAssetData
{
    std::optional<qint64> totalUsedValue, totalValue, userId;
    static ActivityAssetData fromJson(const QJsonObject& json);
    OrderedJson toJson() const; ///< every key, in the table's order, absent as null
};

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
    OrderedJson toJson() const; ///< every key, in the table's order, absent as null
};

/// The public window of the invite / new-user activity, in milliseconds since the epoch.
struct ActivityInviteTimeData
{
    std::optional<qint64> endTime;
    std::optional<qint64> startTime;
    std::optional<qint64> newUserTaskAmount;
    static ActivityInviteTimeData fromJson(const QJsonObject& json);
    OrderedJson toJson() const; ///< every key, in the table's order, absent as null
};

/// One task of the user.
struct ActivityTaskItem
{
    std::optional<qint64> inviteNum, limitInviteNum;
    std::optional<QString> taskId; ///< a decimal integer in text form
    std::optional<qint64> taskStatus, taskType, userId, value, couponStatus;
    static ActivityTaskItem fromJson(const QJsonObject& json);
    OrderedJson toJson() const; ///< every key, in the table's order, absent as null
    /// The task id as an integer, nothing when it does not parse.
    std::optional<qint64> numericTaskId() const;
};

/// One reward coupon (the fields the home page reads).
struct ActivityAwaitCouponItem
{
    std::optional<QString> couponNameCode, applicableProducts, orderId;
    std::optional<qint64> couponStatus, couponType, expireTime, taskId, userId, value, couponId, taskStatus, demoDay;
    static ActivityAwaitCouponItem fromJson(const QJsonObject& json);
    OrderedJson toJson() const; ///< every key, in the table's order, absent as null
    bool operator==(const ActivityAwaitCouponItem&) const = default;
};

/// The server's message template of a list result.
struct ActivityTaskMsgInfo
{
    std::optional<QString> templ, code; ///< "template", "code"
    std::optional<QJsonObject> args;
    static ActivityTaskMsgInfo fromJson(const QJsonObject& json);
    OrderedJson toJson() const; ///< every key, in the table's order, absent as null
};
using ActivityAwaitCouponMsgInfo = ActivityTaskMsgInfo;

/// A list result: the envelope's fields and the list under "data".
template <class Item, class MsgInfo> struct ActivityListEntity
{
    std::optional<qint64> code, ts;
    std::optional<QString> msg;
    std::optional<MsgInfo> msgInfo;
    std::optional<QList<Item>> data;
    static ActivityListEntity fromJson(const QJsonObject& json);
    OrderedJson toJson() const; ///< every key, in the table's order, absent as null
};
using ActivityTaskEntity = ActivityListEntity<ActivityTaskItem, ActivityTaskMsgInfo>;
using ActivityAwaitCouponEntity = ActivityListEntity<ActivityAwaitCouponItem, ActivityAwaitCouponMsgInfo>;

/// An expiry as the server sends it: below 10,000,000,000 seconds, else milliseconds since the epoch.
qint64 activityExpiryMs(qint64 expireTime);
