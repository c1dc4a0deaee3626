/*
 * Answers the activity endpoints from an in-memory book of tasks and coupons kept for each user.
 * The handlers that need a user share one map of books through a shared_ptr, so a claim made by
 * one request shows in the lists and totals of the next. A book is built by seed() on the user's
 * first request, and its expiry times are fixed from that moment. Tasks and coupons are separate
 * rows joined by task id, and taskJson() and couponJson() turn them into replies.
 */
#include "sandbox/src/activity/sandbox_activity.h"

#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_text.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <memory>

namespace {

struct Task
{
    QString taskId;
    int type, status;
    int couponStatus;
    int value;
    // -1 means the task has no invite count and keeps the field out of the JSON; 0 is a real count
    // and is sent.
    int inviteNum = -1, limitInviteNum = -1;
};

struct Coupon
{
    // The task id is a number here but text in Task, so 7001 matches "7001" there and the claim
    // route has to convert.
    qint64 couponId, taskId;
    QString nameCode;
    int status; // 0 pending, 1 claimed and unused, 2 used, 3 expired
    qint64 expireTime; // ms; 0 for none
    int value, demoDay;
    QString orderId;
};

struct ActivityBook
{
    QList<Task> tasks;
    QList<Coupon> coupons;
};

// Expiry times are offsets from now, so a new book starts with the same mix of running and ended
// coupons whenever it is first asked for.
ActivityBook seed(qint64 now)
{
    ActivityBook b;
    // One task of every kind the app opens something for, in several states.
    b.tasks = {
        {"7001", 1, 1, 0, 50},
        {"7002", 2, 0, 0, 20},
        {"7003", 3, 0, 0, 30},
        {"7004", 4, 0, 0, 0, 1, 3},
        {"7005", 5, 1, 1, 10},
        {"7006", 6, 0, 0, 10},
        {"7010", 10, 0, 0, 15},
        {"7013", 13, 2, 0, 40},
        {"7021", 21, 0, 0, 5},
        {"7027", 27, 0, 0, 25},
        {"7200", 200, 0, 0, 60, 2, 5},
        {"7203", 203, 1, 0, 35},
    };
    // Some rows exist to reach one reply: 88203 is still pending but ended 6 hours ago, so
    // claiming task 7203 gives the expired error, while 88006 has expiry 0 and never runs out.
    b.coupons = {
        {88001, 7001, "AIFIX30", 0, now + 14 * kDayMs, 50, 30, {}},
        {88002, 7002, "AIFIX", 0, now + 20 * kDayMs, 20, 7, {}},
        {88003, 7003, "AIFIX90", 0, now + 30 * kDayMs, 30, 90, {}},
        {88005, 7005, "AIFIX30_7", 1, now + 2 * kDayMs + 5 * kHourMs, 10, 30, {}},
        {88006, 7006, "TICKET", 0, 0, 10, 7, {}},
        {88010, 7010, "AIFIX180", 0, now + 60 * kDayMs, 15, 180, {}},
        {88013, 7013, "TNP", 3, now - 3 * kDayMs, 40, 7, {}},
        {88021, 7021, "AIFIX", 0, now + 9 * kDayMs, 5, 7, {}},
        {88027, 7027, "AIFIX360", 0, now + 45 * kDayMs, 25, 360, {}},
        {88200, 7200, "PHCBTC", 0, now + 25 * kDayMs, 60, 30, {}},
        {88203, 7203, "AIFIX30", 0, now - 6 * kHourMs, 35, 30, {}},
        // Coupons of earlier tasks: one unused that ends within hours, two used, one expired.
        {87001, 6001, "AIFIX", 1, now + 10 * kHourMs, 20, 7, {}},
        {87002, 6002, "AIFIX30", 2, now + 12 * kDayMs, 50, 30, "AI-100021"},
        {87003, 6003, "AIFIX90", 2, 0, 30, 90, "AI-100022"},
        {87004, 6004, "AIFIX", 3, (now - 9 * kDayMs) / 1000, 10, 7, {}},
    };
    return b;
}

QJsonObject taskJson(const Task& t)
{
    QJsonObject o{{"taskId", t.taskId}, {"taskType", t.type}, {"taskStatus", t.status}, {"value", t.value},
                  {"couponStatus", t.couponStatus}, {"userId", 1}};
    // Task 7004 sends inviteNum 1 and limitInviteNum 3; task 7001 sends neither field.
    if (t.inviteNum >= 0)
        o.insert("inviteNum", t.inviteNum);
    if (t.limitInviteNum >= 0)
        o.insert("limitInviteNum", t.limitInviteNum);
    return o;
}

QJsonObject couponJson(const Coupon& c)
{
    QJsonObject o{{"couponId", c.couponId},    {"taskId", c.taskId},   {"couponNameCode", c.nameCode},
                  {"couponStatus", c.status},  {"couponType", 1},      {"value", c.value},
                  {"demoDay", c.demoDay},      {"applicableProducts", "1"}, {"userId", 1},
                  {"taskStatus", c.status == 0 ? 1 : 1}};
    // An expiry of 0 means none, so the field is left out; sent as it stands it would read as a
    // date in 1970.
    if (c.expireTime != 0)
        o.insert("expireTime", c.expireTime);
    if (!c.orderId.isEmpty())
        o.insert("orderId", c.orderId);
    return o;
}

} // namespace

// The handlers outlive this call, so they hold the books by shared_ptr and the helper lambdas by
// copy. A capture by reference would dangle.
void registerSandboxActivity(SandboxServer& server)
{
    auto books = std::make_shared<QHash<QString, ActivityBook>>();
    const auto unauthorised = [] {
        return SandboxReply::unauthorized();
    };
    // The signed-in user's book, seeded on first use; nullptr for a guest.
    const auto bookOf = [books](const SandboxRequest& r) -> ActivityBook* {
        const QString user = SandboxSpotTrading::userOf(r);
        if (user.isEmpty())
            return nullptr;
        // Without this test each request would seed again and wipe the user's earlier claims.
        if (!books->contains(user))
            books->insert(user, seed(QDateTime::currentMSecsSinceEpoch()));
        // The pointer leads into the hash and is good only for the current request, since
        // inserting another user's book may move this one.
        return &(*books)[user];
    };
    // The shared body of the four coupon lists: it refuses a guest, then keeps the coupons that
    // pass the test, in book order. No match gives an empty list, not an error.
    const auto couponList = [bookOf, unauthorised](const SandboxRequest& r, const std::function<bool(const Coupon&)>& keep) {
        ActivityBook* b = bookOf(r);
        if (!b)
            return unauthorised();
        QJsonArray list;
        for (const Coupon& c : b->coupons)
            if (keep(c))
                list.append(couponJson(c));
        return SandboxReply::ok(list);
    };

    // The invite window around now and the user's place in the new-user activity.
    server.addRoute("GET", QStringLiteral("/v1/activity/public/act/get/invite/time"), [](const SandboxRequest&) {
        // Worked out on each request, so the window never closes: it runs from 7 days back to 30
        // days ahead.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        return SandboxReply::ok(QJsonObject{{"startTime", now - 7 * kDayMs}, {"endTime", now + 30 * kDayMs}, {"newUserTaskAmount", 100}});
    });
    server.addRoute("GET", QStringLiteral("/v1/activity/act/info/check"), [bookOf, unauthorised](const SandboxRequest& r) {
        if (!bookOf(r))
            return unauthorised();
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        return SandboxReply::ok(QJsonObject{{"isInAct", true}, {"endTime", now + 7 * kDayMs}, {"nowTime", now}, {"userId", 1}});
    });
    server.addRoute("GET", QStringLiteral("/v1/activity/act/info/task"), [bookOf, unauthorised](const SandboxRequest& r) {
        ActivityBook* b = bookOf(r);
        if (!b)
            return unauthorised();
        QJsonArray list;
        for (const Task& t : b->tasks)
            list.append(taskJson(t));
        return SandboxReply::ok(list);
    });
    server.addRoute("GET", QStringLiteral("/v1/activity/act/info/coupon/info"), [bookOf, unauthorised](const SandboxRequest& r) {
        ActivityBook* b = bookOf(r);
        if (!b)
            return unauthorised();
        // A missing or non-numeric taskId reads as 0, which no seeded coupon carries, so the
        // answer is an OK without a coupon.
        const qint64 task = r.query.queryItemValue(QStringLiteral("taskId")).toLongLong();
        for (const Coupon& c : b->coupons)
            if (c.taskId == task)
                return SandboxReply::ok(couponJson(c));
        return SandboxReply::ok();
    });
    server.addRoute("GET", QStringLiteral("/v1/activity/act/info/asset"), [bookOf, unauthorised](const SandboxRequest& r) {
        ActivityBook* b = bookOf(r);
        if (!b)
            return unauthorised();
        qint64 total = 0, used = 0;
        // Pending and expired coupons count for nothing. In a new book 10 + 20 are claimed and 50
        // + 30 used, which gives totalValue 110 and totalUsedValue 80.
        for (const Coupon& c : b->coupons) {
            if (c.status == 1 || c.status == 2)
                total += c.value;
            if (c.status == 2)
                used += c.value;
        }
        return SandboxReply::ok(QJsonObject{{"totalValue", total}, {"totalUsedValue", used}, {"userId", 1}});
    });
    // A claim moves the task's pending coupon to claimed; an expired or claimed one is refused.
    server.addRoute("GET", QStringLiteral("/v1/activity/act/info/receive"), [bookOf, unauthorised](const SandboxRequest& r) {
        ActivityBook* b = bookOf(r);
        if (!b)
            return unauthorised();
        const qint64 task = r.query.queryItemValue(QStringLiteral("taskId")).toLongLong();
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        for (Coupon& c : b->coupons) {
            if (c.taskId != task)
                continue;
            // The status is tested before the date, so a claimed, used or expired coupon gets
            // 30021 whatever its time; only a pending one can reach 30022.
            if (c.status != 0)
                return SandboxReply::fail(30021, QStringLiteral("The reward has already been claimed"));
            if (c.expireTime != 0 && c.expireTime < now)
                return SandboxReply::fail(30022, QStringLiteral("The event has expired"));
            c.status = 1;
            // The task row keeps its own copy of the claim state. Both must change together, or
            // the task list would still show the reward as unclaimed.
            for (Task& t : b->tasks)
                if (t.taskId == QString::number(task))
                    t.couponStatus = 1;
            return SandboxReply::ok();
        }
        return SandboxReply::fail(30020, QStringLiteral("The coupon does not exist"));
    });
    server.addRoute("GET", QStringLiteral("/v1/activity/act/info/all/enhance/coupon"), [couponList](const SandboxRequest& r) {
        return couponList(r, [](const Coupon&) { return true; });
    });
    server.addRoute("GET", QStringLiteral("/v1/activity/act/info/await/coupon"), [couponList](const SandboxRequest& r) {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // A pending coupon past its date is left out although its status stays 0, so 88203 does
        // not appear here.
        return couponList(r, [now](const Coupon& c) { return c.status == 0 && (c.expireTime == 0 || c.expireTime > now); });
    });
    server.addRoute("GET", QStringLiteral("/v1/activity/act/info/can/use/coupon"), [couponList](const SandboxRequest& r) {
        return couponList(r, [](const Coupon& c) { return c.status == 1; });
    });
    server.addRoute("GET", QStringLiteral("/v1/activity/act/info/all/coupon"), [couponList](const SandboxRequest& r) {
        // A missing or unreadable status reads as 0 and lists the pending coupons, those past
        // their date included.
        const int status = r.query.queryItemValue(QStringLiteral("status")).toInt();
        return couponList(r, [status](const Coupon& c) { return c.status == status; });
    });
}
