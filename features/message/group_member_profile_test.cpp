// A member's profile inside a group: the mute choices and times, the custom mute sheet, and muting or
// promoting through the sandbox's chat service within the viewer's rights; a friend's remark, the
// remark cache and the open chat that follows it.
#include "common/widgets/common_snack_bar.h"
#include "features/message/controller/chat_profile_controller.h"
#include "features/message/controller/group_member_profile.h"
#include "features/message/controller/message_chat_controller.h"
#include "features/message/message_test_support.h"
#include "features/message/utils/chat_kit_events.h"
#include "features/message/utils/friend_remark_cache.h"
#include "common/service/message_event.h"
#include "tests/support/await_task.h"
#include "tests/support/virtual_time.h"

#include <QTest>

using test_tasks::await;

namespace {

TEST(GroupMemberMute, ChoicesAndTimes)
{
    // Reduces the options to their seconds, with -1 standing for the custom entry, so that it
    // cannot be mistaken for the 0 that lifts a mute.
    const auto seconds = [](bool muted) {
        QList<qint64> out;
        for (const auto& o : GroupMemberMute::options(muted))
            out << (o.custom ? -1 : o.seconds);
        return out;
    };
    EXPECT_EQ(seconds(true), (QList<qint64>{0, 600, 3600, 43200, 86400, -1}));
    EXPECT_EQ(seconds(false), (QList<qint64>{600, 3600, 43200, 86400, -1})) << "nothing to lift";
    EXPECT_EQ(GroupMemberMute::options(false).at(0).label, QStringLiteral("10 minutes"));
    EXPECT_EQ(GroupMemberMute::options(false).at(1).label, QStringLiteral("1 hour"));

    // The result is the plain difference between the end and now, not held at zero. An end of 0
    // therefore gives a large negative number, and callers have to treat anything below 1 as not
    // muted.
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
    // Minutes are dropped first, then the hours are rounded up to days. So 3599 seconds is no
    // whole hour and gives 0, while 3600 seconds is one hour and already gives a full day of
    // 86400.
    for (const auto& c : custom)
        EXPECT_EQ(GroupMemberMute::customSeconds(start, c.end), c.seconds) << c.end.toString().toStdString();
}

TEST(GroupMemberMute, TheCustomSheetPicksDaysOrADate)
{
    // Fixes today at 1 March 2026, 14:30 UTC, so that the dates below can be written out.
    ScopedVirtualClock time(QDateTime(QDate(2026, 3, 1), QTime(14, 30), Qt::UTC));
    RecordingChatSdk chat;
    ScopedVendor<ChatSdk> use(chat);
    GroupMemberProfileState member;
    member.start(QStringLiteral("10000000903"), QString());
    // Reads the duration from the latest recorded SDK call, so it is meaningful right after
    // confirmCustom and before anything else calls the SDK.
    const auto lastMute = [&] { return chat.calls().last().args.value("seconds").toInteger(); };

    EXPECT_EQ(member.customDays(), 7);
    EXPECT_EQ(member.customStartText(), QStringLiteral("2026-03-01"));
    EXPECT_EQ(member.customEndText(), QStringLiteral("2026-03-08"));
    EXPECT_EQ(member.customMin().date(), QDate(2026, 3, 2)) << "tomorrow at the earliest";
    EXPECT_EQ(member.customMax().date(), QDate(2027, 3, 1)) << "a year from now at the latest";
    member.confirmCustom();
    EXPECT_EQ(lastMute(), 7 * 86400) << "confirmed untouched";

    // A chip of 0 means the row picks a date instead. In those rows the expected days are 0 as
    // well, because choosing a date clears the chosen number of days.
    const struct { int chip; QDate picked; int days; QString end; } cases[] = {
        {30, {}, 30, "2026-03-31"},
        {360, {}, 360, "2027-02-24"},
        {0, QDate(2026, 3, 20), 0, "2026-03-20"},
        {0, QDate(2026, 3, 1), 0, "2026-03-02"},  // today: held to tomorrow
        {0, QDate(2028, 1, 1), 0, "2027-03-01"},  // past the year: held to its end
    };
    for (const auto& c : cases) {
        if (c.chip)
            member.pickCustomDays(c.chip);
        else
            member.pickCustomDate(QDateTime(c.picked, QTime(0, 0), Qt::UTC));
        EXPECT_EQ(member.customDays(), c.days) << c.end.toStdString();
        EXPECT_EQ(member.customEndText(), c.end);
        member.confirmCustom();
        const QDate end = QDate::fromString(c.end, Qt::ISODate);
        // The sheet works in whole days although it is opened at 14:30. For 20 March, 18 days and
        // 9.5 hours remain, which round up to 19 days, the same as counting from date to date.
        EXPECT_EQ(lastMute(), QDate(2026, 3, 1).daysTo(end) * 86400) << c.end.toStdString();
    }
    // After the date picks above, a reset brings back the default of 7 days and the end that goes
    // with it.
    member.resetCustom();
    EXPECT_EQ(member.customDays(), 7);
    EXPECT_EQ(member.customEndText(), QStringLiteral("2026-03-08"));
}

TEST(FriendRemarkCache, KeepsTheLastRemarkPerUser)
{
    // The cache is static and shared by the whole process, so it is cleared before the test and
    // again at its end.
    FriendRemarkCache::clear();
    EXPECT_EQ(FriendRemarkCache::getRemark("1"), QString());
    FriendRemarkCache::updateRemark("1", "Desk");
    FriendRemarkCache::updateRemark("1", "Desk lead");
    // An update with an empty user id is ignored, as the empty lookup below shows.
    FriendRemarkCache::updateRemark("", "nobody");
    EXPECT_EQ(FriendRemarkCache::getRemark("1"), QStringLiteral("Desk lead"));
    EXPECT_EQ(FriendRemarkCache::getRemark(""), QString());
    FriendRemarkCache::clear();
}

// Adds nothing to its base; it gives these tests a suite name of their own.
class GroupMemberProfileTest : public MessageSandboxTest
{
};

// The signed-in user owns the group, so both rights apply at first. Promoting the member then
// takes the right to mute away again, which is why the mute is tested before the promotion.
TEST_F(GroupMemberProfileTest, TheOwnerMutesAndPromotesAndNobodyMutesAManager)
{
    const QString me = QString::number(signInDemo());
    const QString plain = SandboxChatService::kBob, other = SandboxChatService::kLei;
    const QString group = chatService()->createGroup(me, {plain, other}, QStringLiteral("Desk"));
    auto mine = otherUser(me);
    // Puts the owner's SDK in the shared slot, so that the profile states below act as that user.
    // It has to stay in place as long as they do.
    ScopedVendor<ChatSdk> slot(*mine);
    SnackBarState::instance().resetForTest();
    QList<int> codes;
    // The subscription lasts as long as this object, and the handler writes to the local list,
    // which is declared first and so outlives it.
    const Subscription sub = eventBus().on<MessageEvent>([&](const MessageEvent& e) { codes << e.msg_type; });

    GroupMemberProfileState member;
    member.start(plain, group);
    // The rights are loaded after start returns, so the test waits for them before it reads
    // anything that depends on them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return member.canManage(); }, 5000));
    EXPECT_TRUE(member.showAdminSwitch());
    EXPECT_FALSE(member.muted());
    // muteRefusal just gives the reason, or nothing. mayMute asks the same question for a tap and
    // also shows the reason when there is one.
    EXPECT_EQ(member.muteRefusal(), std::nullopt);
    EXPECT_TRUE(member.mayMute());
    EXPECT_TRUE(SnackBarState::instance().calls().isEmpty()) << "an allowed mute shows nothing";
    ASSERT_TRUE(await(member.muteFor(600)));
    EXPECT_EQ(member.muteLeft(), 600);
    EXPECT_EQ(member.muteOptions().first().toMap().value("seconds").toLongLong(), 0) << "a muted member can be lifted";

    ASSERT_TRUE(await(member.setAdmin(true)));
    // Lets queued events be delivered before the list is compared. The single 208 also shows that
    // the mute before it posted nothing here.
    ScopedVirtualClock::pumpEvents();
    EXPECT_EQ(codes, QList<int>{208});
    EXPECT_EQ(member.muteRefusal(), QStringLiteral("Group owners and managers cannot be muted"));
    SnackBarState::instance().resetForTest();
    EXPECT_FALSE(member.mayMute()) << "an administrator cannot be muted";
    EXPECT_EQ(SnackBarState::instance().calls().size(), 1) << "the tap shows the refusal once";
    // muteFor applies the rule itself, so a caller that skips mayMute is still refused.
    EXPECT_FALSE(await(member.muteFor(600)));
    EXPECT_EQ(SnackBarState::instance().calls().last().text, QStringLiteral("Group owners and managers cannot be muted"));

    GroupMemberProfileState stranger;
    stranger.start(other, group);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stranger.canManage(); }, 5000));
    GroupMemberProfileState self;
    self.start(me, group);
    ASSERT_TRUE(QTest::qWaitFor([&] { return self.canManage(); }, 5000));
    // The owner can manage the group and yet gets no administrator switch on their own profile.
    EXPECT_FALSE(self.showAdminSwitch()) << "the owner's own rights stay";
}

TEST_F(GroupMemberProfileTest, ASavedRemarkRenamesTheOpenChat)
{
    SocketChatSdk& chat = useSocketChat();
    const QString me = QString::number(signInDemo());
    ASSERT_TRUE(await(chat.login(me, chatService()->userSig(me))).ok());
    const QString alice = SandboxChatService::kAlice;
    // The remark can be saved for a friend and is refused for a stranger, as the end of this test
    // shows, so Alice is added first.
    ASSERT_EQ(await(chat.addFriend(alice)).data, 0);
    chatService()->postAs(alice, me, QString(), QStringLiteral("hello"));
    FriendRemarkCache::clear();
    SnackBarState::instance().resetForTest();
    int kitEvents = 0;
    // Counts the messages of type 222 on the chat kit's bus, a different bus from the one the
    // previous test listens to; the comparison adds 1 or 0.
    const Subscription sub = ChatKitEvents::bus().on<MessageEvent>([&](const MessageEvent& e) { kitEvents += e.msg_type == 222; });

    MessageChatController open(alice, QString());
    open.onInit();
    // Waits for the nickname to arrive, so that the later change of title can be put down to the
    // remark and not to the first load.
    ASSERT_TRUE(waitFor([&] { return open.title() == QStringLiteral("Alice Tan"); }));
    ChatProfileState profile;
    profile.startUser(alice);
    ASSERT_TRUE(waitFor([&] { return profile.isFriend(); }));

    // The spaces around the text are trimmed before it is saved: the cache, the profile, the chat
    // title and the service all hold "Desk lead".
    ASSERT_TRUE(await(profile.applyRemark(QStringLiteral(" Desk lead "))));
    EXPECT_EQ(SnackBarState::instance().calls().last().text, QStringLiteral("Successful"));
    EXPECT_EQ(FriendRemarkCache::getRemark(alice), QStringLiteral("Desk lead"));
    EXPECT_EQ(profile.name(), QStringLiteral("Desk lead"));
    // The open chat is not told directly, so the test waits until both the event and the new title
    // have come through.
    ASSERT_TRUE(waitFor([&] { return kitEvents == 1 && open.title() == QStringLiteral("Desk lead"); }));
    EXPECT_EQ(await(chat.getFriendList()).data.first().remark, QStringLiteral("Desk lead")) << "kept by the service";

    // An empty remark is a valid save. It posts a second event and takes the title back to the
    // nickname.
    ASSERT_TRUE(await(profile.applyRemark(QString())));
    EXPECT_EQ(FriendRemarkCache::getRemark(alice), QStringLiteral("Alice Tan")) << "a cleared remark keeps the nickname";
    EXPECT_EQ(profile.name(), QStringLiteral("Alice Tan"));
    ASSERT_TRUE(waitFor([&] { return kitEvents == 2 && open.title() == QStringLiteral("Alice Tan"); }));

    ChatProfileState stranger;
    stranger.startUser(SandboxChatService::kBob);
    EXPECT_FALSE(await(stranger.applyRemark(QStringLiteral("Bob"))));
    EXPECT_EQ(SnackBarState::instance().calls().last().text, QStringLiteral("not a friend"));
    // Pumped first, so that an event posted by mistake would have been counted by now.
    ScopedVirtualClock::pumpEvents();
    EXPECT_EQ(kitEvents, 2) << "nothing saved, nothing posted";
    EXPECT_EQ(FriendRemarkCache::getRemark(SandboxChatService::kBob), QString());
    // Pairs with onInit and ends the open chat before the test's locals go away.
    open.onClose();
}

} // namespace
