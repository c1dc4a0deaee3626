// Activity rules: coupon display names, where each task type leads, task titles and buttons, and
// the coupon pages' expiry texts and thresholds.
#include "features/activity/models/activity_models.h"
#include "features/activity/utils/activity_coupon_display_name.h"
#include "features/activity/utils/activity_task_rules.h"

#include <QJsonDocument>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

constexpr qint64 kHour = 3'600'000;
constexpr qint64 kDay = 24 * kHour;
// A fixed "now" (2026-03-07 09:05 UTC).
constexpr qint64 kNow = 1'772'874'300'000LL;

QString ms(qint64 v)
{
    return QString::number(v);
}

} // namespace

TEST(ActivityRules, CouponDisplayNames)
{
    const struct
    {
        std::optional<QString> code;
        QString name;
    } cases[] = {
        {std::nullopt, "Coupon"},
        {QString(), "Coupon"},
        {"AIFIX30_5", "30-Day 5 VeVoz Trial Voucher"},
        {"AIFIX30_", "AIFIX30_"},
        {"_AIFIX30", "_AIFIX30"},
        {"AIFIX90_X", "AIFIX90_X"},
        {"aifix30", "aifix30"},
        {"AIFIX", "VeVoz Trial Coupon"},
        {"AIFIX30", "30-Day VeVoz Trial Investment Coupon"},
        {"AIFIX360", "360-Day VeVoz Trial Investment Coupon"},
        {"PHCBTC", "1 BTC"},
        {"TNP", "Thank you for participating"},
        {"TYFP", "Thank you for participating"},
        {"TICKET", "Ticket"},
        {"SOMETHING_ELSE", "SOMETHING_ELSE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getActivityCouponDisplayName(c.code), c.name) << c.code.value_or("<none>").toStdString();

    EXPECT_EQ(getAvailableCouponDisplayName(QStringLiteral("CASH")), "VeVoz Trial Coupon");
    EXPECT_EQ(getAvailableCouponDisplayName(QStringLiteral("FUNDING")), "VeVoz Funding Coupon");
    EXPECT_EQ(getAvailableCouponDisplayName(QStringLiteral("cash")), "Coupon");
    EXPECT_EQ(getAvailableCouponDisplayName(std::nullopt), "Coupon");
}

TEST(ActivityRules, TaskTypesLeadWhereTheyShould)
{
    using K = activity_task::TaskJump::Kind;
    const QString trade = "ravuex://app.com/home/root?tab=trade";
    const QString contract = "ravuex://app.com/home/root?tab=contract";
    const QString invite = "/home/inviteCommissionPage";
    const struct
    {
        qint64 type;
        K kind;
        QString target, source;
    } cases[] = {
        {-3, K::none, {}, {}},
        {0, K::none, {}, {}},
        {1, K::none, {}, {}},
        {2, K::depositSheet, {}, {}},
        {3, K::route, "/ravu/ai/home", "activity_center_task_ai_entry"},
        {4, K::route, invite, "activity_center_task_invite_4"},
        {5, K::route, invite, "activity_center_task_invite_5"},
        {6, K::appLink, trade, {}},
        {9, K::appLink, trade, {}},
        {10, K::appLink, contract, {}},
        {12, K::appLink, contract, {}},
        {13, K::route, "/ravu/ai/home", "activity_center_task_ai_entry_multi"},
        {20, K::route, "/ravu/ai/home", "activity_center_task_ai_entry_multi"},
        {21, K::none, {}, {}},
        {199, K::none, {}, {}},
        {200, K::route, invite, "activity_center_task_invite_4"},
        {202, K::route, invite, "activity_center_task_invite_4"},
        {203, K::route, "/ravu/ai/createOrder", {}},
        {204, K::none, {}, {}},
    };
    for (const auto& c : cases) {
        const auto jump = activity_task::taskJump(c.type);
        EXPECT_EQ(jump.kind, c.kind) << c.type;
        EXPECT_EQ(jump.target, c.target) << c.type;
        EXPECT_EQ(jump.entrySource, c.source) << c.type;
    }
    EXPECT_EQ(activity_task::taskJump(203).arguments.value("mProductId"), QVariant(5)) << "the product as the integer 5";
    EXPECT_EQ(activity_task::taskJump(4).entryEvent, "invite_page_stay_duration");
    EXPECT_EQ(activity_task::taskJump(13).entryEvent, "vevoz_list_view");
}

TEST(ActivityRules, TaskTitlesDescriptionsAndBlocks)
{
    using activity_task::taskTitle;
    EXPECT_EQ(taskTitle(1, {}), "Registration Completed");
    EXPECT_EQ(taskTitle(19, {}), taskTitle(15, {}));
    EXPECT_EQ(taskTitle(26, {}), "Add regular custody 100 USDT");
    EXPECT_EQ(taskTitle(33, {}), "Add regular custody 100000 USDT");
    EXPECT_EQ(taskTitle(203, {}), "Add regular custody 500 USDT");
    EXPECT_EQ(taskTitle(200, {}), "Invite 5 friends to register and make fixed deposits");
    EXPECT_EQ(taskTitle(201, {}), "Invite 10 friends to register and make fixed deposits");
    EXPECT_EQ(taskTitle(202, 7), "Invite 7 friends to register and make fixed deposits");
    EXPECT_EQ(taskTitle(34, {}), "Beginner Tasks");
    EXPECT_EQ(taskTitle(0, {}), "Beginner Tasks");
    EXPECT_EQ(activity_task::taskDescription(5), "Invite friends to deposit and earn commission rewards");
    EXPECT_EQ(activity_task::taskDescription(6), "Complete tasks to earn rewards");

    EXPECT_TRUE(activity_task::showsProgress(4));
    EXPECT_FALSE(activity_task::showsCoupon(4));
    EXPECT_TRUE(activity_task::showsProgress(200));
    EXPECT_TRUE(activity_task::showsCoupon(200));

    ActivityTaskItem t;
    t.inviteNum = 7;
    t.limitInviteNum = 5;
    EXPECT_DOUBLE_EQ(activity_task::inviteProgress(t), 1.0);
    t.inviteNum = 3;
    EXPECT_DOUBLE_EQ(activity_task::inviteProgress(t), 0.6);
    t.limitInviteNum = 0;
    EXPECT_DOUBLE_EQ(activity_task::inviteProgress(t), 0.0);
}

TEST(ActivityRules, TaskButtons)
{
    using P = activity_task::TaskButton::Press;
    const struct
    {
        std::optional<qint64> status, couponStatus;
        bool expired;
        QString label;
        bool dark;
        P press;
    } cases[] = {
        {0, 0, false, "Go Complete", true, P::complete},
        {1, 1, false, "Claimed", false, P::none},
        {1, std::nullopt, false, "Claimed", false, P::none},
        {1, 0, true, "Event has expired", false, P::expiredNotice},
        {1, 0, false, "Claim", true, P::claim},
        {2, 0, false, "Expired", false, P::none},
        {7, 0, false, "Go Complete", true, P::completeQuiet},
        {std::nullopt, 0, false, "Go Complete", true, P::completeQuiet},
    };
    for (const auto& c : cases) {
        ActivityTaskItem t;
        t.taskStatus = c.status;
        t.couponStatus = c.couponStatus;
        const auto b = activity_task::taskButton(t, c.expired);
        EXPECT_EQ(b.label, c.label);
        EXPECT_EQ(b.dark, c.dark) << c.label.toStdString();
        EXPECT_EQ(b.press, c.press) << c.label.toStdString();
    }
}

TEST(ActivityRules, CouponExpiryIsSecondsBelowTenBillion)
{
    ActivityAwaitCouponItem c;
    EXPECT_FALSE(activity_task::isCouponExpired(c, kNow)) << "no expiry never expires";
    c.expireTime = kNow / 1000 - 1;
    EXPECT_TRUE(activity_task::isCouponExpired(c, kNow)) << "a second ago, in seconds";
    c.expireTime = kNow + 1000;
    EXPECT_FALSE(activity_task::isCouponExpired(c, kNow));
    c.expireTime = std::numeric_limits<qint64>::max();
    EXPECT_FALSE(activity_task::isCouponExpired(c, kNow)) << "past what a date holds";
    EXPECT_EQ(activityExpiryMs(1'700'000'000), 1'700'000'000'000);
    EXPECT_EQ(activityExpiryMs(1'700'000'000'000), 1'700'000'000'000);
}

TEST(ActivityRules, CouponPageExpiryTexts)
{
    using namespace coupon_time;
    const struct
    {
        QString expiry;
        QString days;
        bool soon;
        QString countdownStart;
    } cases[] = {
        {ms(kNow + 2 * kDay + 5 * kHour), "2", true, "2 D 5 H 0 m 0 Seconds"},
        {ms(kNow + 10 * kHour), "0", true, "10 H 0 m 0 Seconds"},
        {ms(kNow + 5 * kDay), "5", false, "5 D 0 H"},
        {ms(kNow + 3 * kDay + kHour), "3", true, "3 D 1 H"},
        {ms(kNow + 4 * kDay), "4", false, "4 D"},
        {ms(kNow + 59 * 1000), "0", true, "0 m 59 Seconds"},
        {ms(kNow - 2 * kHour), "0", true, "Expired"},
        {ms(kNow - 2 * kDay), "0", false, "Expired"},
        {ms((kNow + 10 * kHour) / 1000), "0", true, "10 H"},
        {QString(), "0", false, QString()},
        {"soon", "0", false, "时间格式错误"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getExpireDays(c.expiry, kNow), c.days) << c.expiry.toStdString();
        EXPECT_EQ(isExpiringSoon(c.expiry, kNow), c.soon) << c.expiry.toStdString();
        EXPECT_TRUE(getExpireCountdown(c.expiry, kNow).startsWith(c.countdownStart))
            << c.expiry.toStdString() << " " << getExpireCountdown(c.expiry, kNow).toStdString();
    }
    EXPECT_EQ(getExpireText(QString()), "Permanently Valid");
    EXPECT_EQ(getExpireText("soon"), "Expiry Time: soon");
    EXPECT_EQ(formatTimestamp("1700000000"), formatTimestamp("1700000000000"));
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, QTimeZone::systemTimeZone());
    EXPECT_EQ(formatTimestamp("1700000000"), local.toString("yyyy-MM-dd HH:mm:ss"));
}

TEST(ActivityRules, ChooserExpiryReadsNumbersAndDateTimes)
{
    using namespace coupon_time;
    EXPECT_EQ(chooserFormatTimestamp("1700000000"), chooserFormatTimestamp("1700000000000"));
    EXPECT_FALSE(parseChooserExpiry("0").has_value());
    EXPECT_FALSE(parseChooserExpiry("-5").has_value());
    EXPECT_FALSE(parseChooserExpiry("next week").has_value());
    EXPECT_EQ(chooserFormatTimestamp("next week"), "next week");
    const auto iso = parseChooserExpiry("2026-03-07T09:05:00+02:00");
    ASSERT_TRUE(iso.has_value());
    EXPECT_EQ(iso->toMSecsSinceEpoch(), QDateTime(QDate(2026, 3, 7), QTime(7, 5), Qt::UTC).toMSecsSinceEpoch());
    EXPECT_EQ(iso->timeSpec(), Qt::LocalTime) << "shown in local time";

    EXPECT_EQ(chooserExpireDays(ms(kNow + 30 * kHour), kNow), "1");
    EXPECT_EQ(chooserExpireDays(ms(kNow + 5 * kHour), kNow), "0");
    EXPECT_EQ(chooserExpireDays(ms(kNow - 5 * kHour), kNow), "0");
    EXPECT_TRUE(chooserIsExpiringSoon(ms(kNow - 5 * kHour), kNow)) << "still within the day after";
    EXPECT_FALSE(chooserIsExpiringSoon(ms(kNow + 4 * kDay), kNow));
}

TEST(ActivityRecords, ReadersRaiseOnAValueOfAnotherKindAndWritersKeepEveryKey)
{
    const auto obj = [](const char* text) { return QJsonDocument::fromJson(text).object(); };
    const ActivityTaskEntity tasks = ActivityTaskEntity::fromJson(
        obj(R"({"code":0,"data":[{"taskId":"12","taskStatus":2.9,"taskType":3},{"taskId":"13"}],"msgInfo":{"args":null}})"));
    ASSERT_TRUE(tasks.data.has_value());
    ASSERT_EQ(tasks.data->size(), 2);
    EXPECT_EQ(tasks.data->at(0).taskStatus, 2) << "2.9 reads as 2";
    EXPECT_EQ(tasks.data->at(1).taskId, "13");
    EXPECT_FALSE(tasks.msgInfo->args.has_value());
    EXPECT_FALSE(ActivityTaskEntity::fromJson(obj(R"({"data":null})")).data.has_value());
    for (const char* bad : {R"({"data":[{"taskId":"12"},7]})", R"({"data":[{"taskId":13}]})", R"({"data":{"taskId":"1"}})",
                            R"({"msgInfo":{"args":[1]}})", R"({"msgInfo":"x"})", R"({"msg":3})", R"({"data":[{"taskStatus":"2"}]})"})
        EXPECT_THROW(ActivityTaskEntity::fromJson(obj(bad)), std::exception) << bad;
    EXPECT_THROW(ActivityCheckData::fromJson(obj(R"({"isInAct":1})")), std::exception);
    EXPECT_THROW(ActivityAwaitCouponEntity::fromJson(obj(R"({"data":[{"couponNameCode":5}]})")), std::exception);

    EXPECT_EQ(tasks.toJson().dump(),
              R"({"code":0,"msg":null,"msgInfo":{"template":null,"args":null,"code":null},"data":[)"
              R"({"inviteNum":null,"limitInviteNum":null,"taskId":"12","taskStatus":2,"taskType":3,"userId":null,"value":null,"couponStatus":null},)"
              R"({"inviteNum":null,"limitInviteNum":null,"taskId":"13","taskStatus":null,"taskType":null,"userId":null,"value":null,"couponStatus":null}],"ts":null})")
        << "every key, in the table's order";
    ActivityAwaitCouponItem c;
    c.couponId = 4;
    EXPECT_EQ(c.toJson().dump(), R"({"couponNameCode":null,"couponStatus":null,"couponType":null,"expireTime":null,"taskId":null,)"
                                 R"("userId":null,"value":null,"couponId":4,"applicableProducts":null,"taskStatus":null,"demoDay":null,"orderId":null})");
    EXPECT_EQ(ActivityAwaitCouponItem::fromJson(toQJsonValue(c.toJson()).toObject()), c);
    EXPECT_EQ(ActivityAssetData::fromJson(obj(R"({"totalValue":120.7})")).totalValue, 120);
}

TEST(ActivityRecords, IdsPast2To53KeepTheirLastDigit)
{
    const auto obj = [](const char* text) { return QJsonDocument::fromJson(text).object(); };
    const ActivityTaskItem t = ActivityTaskItem::fromJson(obj(R"({"taskId":"9007199254740993","userId":9007199254740993})"));
    EXPECT_EQ(t.taskId, "9007199254740993");
    EXPECT_EQ(t.userId, 9007199254740993LL);
    EXPECT_EQ(t.numericTaskId(), 9007199254740993LL) << "the claim goes out for this task, not its neighbour";
}
