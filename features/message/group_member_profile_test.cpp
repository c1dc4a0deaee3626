// A member's profile inside a group: the mute choices and times, and muting or promoting through
// the sandbox's chat service within the viewer's rights; the friend-remark cache.
#include "common/widgets/common_snack_bar.h"
#include "features/message/controller/group_member_profile.h"
#include "features/message/message_test_support.h"
#include "features/message/utils/friend_remark_cache.h"
#include "features/trade/common/events/message_event.h"
#include "tests/support/await_task.h"

#include <QTest>

using test_tasks::await;

namespace {

TEST(GroupMemberMute, ChoicesAndTimes)
{
    const auto seconds = [](bool muted) {
        QList<qint64> out;
        for (const auto& o : GroupMemberMute::options(muted))
            out << (o.custom ? -1 : o.seconds);
        return out;
    };
    EXPECT_EQ(seconds(true), (QList<qint64>{0, 600, 3600, 43200, 86400, -1}));
    EXPECT_EQ(seconds(false), (QList<qint64>{600, 3600, 43200, 86400, -1})) << "nothing to lift";
    EXPECT_EQ(GroupMemberMute::options(false).at(0).label, QStringLiteral("10 minutes"));

    EXPECT_EQ(GroupMemberMute::remaining(0, 1'700'000'000), -1'700'000'000) << "never muted";
    EXPECT_EQ(GroupMemberMute::remaining(1'700'000'000, 1'700'000'000), 0) << "ended this second: below 1, not muted";
    EXPECT_EQ(GroupMemberMute::remaining(1'700'000'090, 1'700'000'000), 90);

    const QDateTime start(QDate(2026, 3, 1), QTime(14, 30), Qt::UTC);
    const struct { QDateTime end; qint64 seconds; } custom[] = {
        {start.addDays(7), 7 * 86400},
        {QDateTime(QDate(2026, 3, 8), QTime(0, 0), Qt::UTC), 7 * 86400}, // 153 whole hours round up to 7 days
        {start.addSecs(3599), 0},
        {start.addSecs(3600), 86400},
        {start.addDays(360), 360 * 86400},
    };
    for (const auto& c : custom)
        EXPECT_EQ(GroupMemberMute::customSeconds(start, c.end), c.seconds) << c.end.toString().toStdString();
}

TEST(FriendRemarkCache, KeepsTheLastRemarkPerUser)
{
    FriendRemarkCache::clear();
    EXPECT_EQ(FriendRemarkCache::getRemark("1"), QString());
    FriendRemarkCache::updateRemark("1", "Desk");
    FriendRemarkCache::updateRemark("1", "Desk lead");
    FriendRemarkCache::updateRemark("", "nobody");
    EXPECT_EQ(FriendRemarkCache::getRemark("1"), QStringLiteral("Desk lead"));
    EXPECT_EQ(FriendRemarkCache::getRemark(""), QString());
    FriendRemarkCache::clear();
}

class GroupMemberProfileTest : public MessageSandboxTest
{
};

TEST_F(GroupMemberProfileTest, TheOwnerMutesAndPromotesAndNobodyMutesAManager)
{
    const QString me = QString::number(signInDemo());
    const QString plain = SandboxChatService::kBob, other = SandboxChatService::kLei;
    const QString group = chatService()->createGroup(me, {plain, other}, QStringLiteral("Desk"));
    auto mine = otherUser(me);
    ScopedVendor<ChatSdk> slot(*mine);
    SnackBarState::instance().resetForTest();
    QList<int> codes;
    const Subscription sub = eventBus().on<MessageEvent>([&](const MessageEvent& e) { codes << e.code; });

    GroupMemberProfileState member;
    member.start(plain, group);
    ASSERT_TRUE(QTest::qWaitFor([&] { return member.canManage(); }, 5000));
    EXPECT_TRUE(member.showAdminSwitch());
    EXPECT_FALSE(member.muted());
    EXPECT_TRUE(member.mayMute());
    ASSERT_TRUE(await(member.muteFor(600)));
    EXPECT_EQ(member.muteLeft(), 600);
    EXPECT_EQ(member.muteOptions().first().toMap().value("seconds").toLongLong(), 0) << "a muted member can be lifted";

    ASSERT_TRUE(await(member.setAdmin(true)));
    ScopedVirtualClock::pumpEvents();
    EXPECT_EQ(codes, QList<int>{208});
    EXPECT_FALSE(member.mayMute()) << "an administrator cannot be muted";
    EXPECT_FALSE(await(member.muteFor(600)));
    EXPECT_EQ(SnackBarState::instance().calls().last().text, QStringLiteral("Group owners and managers cannot be muted"));

    GroupMemberProfileState stranger;
    stranger.start(other, group);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stranger.canManage(); }, 5000));
    GroupMemberProfileState self;
    self.start(me, group);
    ASSERT_TRUE(QTest::qWaitFor([&] { return self.canManage(); }, 5000));
    EXPECT_FALSE(self.showAdminSwitch()) << "the owner's own rights stay";
}

} // namespace
