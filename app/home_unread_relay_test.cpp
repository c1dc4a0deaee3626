// The chat side keeps the home badge current through the unread service: both the notices' sum and
// the chat total it reloads (on sign-in, on every new chat message) reach the home counts.
#include "features/home/controller/home_latest_message.h"
#include "features/message/models/message_category_model.h"
#include "features/message/service/message_unread_service.h"
#include "platform/vendors/badge/app_badge.h"
#include "platform/vendors/chat/chat_sdk.h"
#include "tests/support/await_task.h"
#include "tests/support/sandbox_app_fixture.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

class HomeUnreadRelayTest : public SandboxAppTest
{
protected:
    void SetUp() override
    {
        SandboxAppTest::SetUp();
        MessageUnreadService::instance()->resetForTest();
    }
    void TearDown() override
    {
        MessageUnreadService::instance()->resetForTest();
        SandboxAppTest::TearDown();
    }
    RecordingChatSdk chat;
    ScopedVendor<ChatSdk> useChat{chat};
    RecordingAppBadge badge;
    ScopedVendor<AppBadge> useBadge{badge};
};

TEST_F(HomeUnreadRelayTest, TheChatSidesReloadMovesBothHomeCounts)
{
    signIn();
    HomeMessages home;
    home.followUnreadService();
    sandbox().addRoute("GET", "/v1/message/public/letter-notice/group", [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"data", QJsonArray{QJsonObject{{"name", "System"}, {"type", 1}, {"unreadNum", 2}},
                                                                QJsonObject{{"name", "Activities"}, {"type", 2}, {"unreadNum", 3}}}}});
    });
    chat.totalUnread = 4;
    test_tasks::await(MessageUnreadService::instance()->loadUnread());
    EXPECT_EQ(home.systemUnreadCount(), 5) << "the notice kinds' sum";
    EXPECT_EQ(home.imUnreadCount(), 4);
    EXPECT_EQ(badge.count(), 9);

    // The home page's own reload writes the service first: the two never undo each other.
    home.updateSystemUnreadCount(1);
    EXPECT_EQ(MessageUnreadService::instance()->systemUnreadCount(), 1);
    chat.totalUnread = 6;
    test_tasks::await(MessageUnreadService::instance()->checkIMUnreadCount());
    EXPECT_EQ(home.systemUnreadCount(), 1);
    EXPECT_EQ(home.imUnreadCount(), 6);
}

} // namespace
