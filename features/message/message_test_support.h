#pragma once
// Fixtures of the message tests: the sandbox as the back end with the demo account signed in, and
// a second chat user that signs in to the sandbox's chat service directly.
#include "common/network/network_fixture_test.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "common/widgets/common_snack_bar.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/login/authorize_controller.h"
#include "features/message/group_permission_service.h"
#include "features/message/service/message_unread_service.h"
#include "common/service/event_bus.h"
#include "platform/router/overlay_host.h"
#include "platform/router/router.h"
#include "platform/vendors/chat/socket_chat_sdk.h"
#include "platform/vendors/push/chat_push.h"
#include "sandbox/src/chat/sandbox_chat.h"
#include "tests/support/demo_session.h"
#include "tests/support/page_harness.h"
#include "tests/support/page_theme.h"

#include <gtest/gtest.h>
#include <memory>

class MessageSandboxTest : public NetworkTest
{
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        chatService()->setSeedNewUsers(false);
        MessageUnreadService::instance()->resetForTest();
        GroupPermissionService::instance()->resetForTest();
        EventBus::eventBus().resetForTest();
        _notifications = std::make_unique<ScopedVendor<LocalNotifications>>(notifications);
    }
    void TearDown() override
    {
        GroupPermissionService::instance()->resetForTest();
        _push.reset();
        _chatSlot.reset();
        _chat.reset();
        _notifications.reset();
        EventBus::eventBus().resetForTest();
        NetworkTest::TearDown();
    }

    SandboxChatService* chatService() { return SandboxChatService::of(sandbox()); }

    /// Signs the demo account in through the REST API; its user id.
    qint64 signInDemo()
    {
        demo_session::registerSignInServices();
        if (!demo_session::signIn())
            return 0;
        return Get::find<UserService>()->getUserId();
    }

    /// Our chat client, installed as the app's chat layer and chat push.
    SocketChatSdk& useSocketChat()
    {
        _chat = std::make_unique<SocketChatSdk>(endpointOf(sandbox()));
        _chatSlot = std::make_unique<ScopedVendor<ChatSdk>>(*_chat);
        _push = std::make_unique<ScopedVendor<ChatPush>>(*_chat);
        return *_chat;
    }

    static SocketChatSdk::EndpointResolver endpointOf(SandboxServer& server)
    {
        return [&server]() -> QCoro::Task<QUrl> { co_return SandboxChatService::of(server)->url(); };
    }

    /// The demo account signed in to the sandbox and, through our chat client, to its chat service;
    /// seed: whether the service gives a new chat user its demo conversations. The user's id.
    QString signInWithChat(bool seed)
    {
        chatService()->setSeedNewUsers(seed);
        SocketChatSdk& chat = useSocketChat();
        const QString me = QString::number(signInDemo());
        EXPECT_TRUE(await(chat.login(me, chatService()->userSig(me))).ok());
        return me;
    }

    /// The client signInWithChat signed in.
    SocketChatSdk& chatClient() { return *_chat; }

    /// Another user's own chat client, signed in with the service's signature for it.
    std::unique_ptr<SocketChatSdk> otherUser(const QString& userID)
    {
        auto sdk = std::make_unique<SocketChatSdk>(endpointOf(sandbox()));
        const ChatResult r = await(sdk->login(userID, chatService()->userSig(userID)));
        EXPECT_TRUE(r.ok()) << r.desc.toStdString();
        return sdk;
    }

    RecordingLocalNotifications notifications;

private:
    std::unique_ptr<SocketChatSdk> _chat;
    std::unique_ptr<ScopedVendor<ChatSdk>> _chatSlot;
    std::unique_ptr<ScopedVendor<ChatPush>> _push;
    std::unique_ptr<ScopedVendor<LocalNotifications>> _notifications;
};

/// The message screens in one theme against the sandbox; a test loads its page into `page`.
class MessagePageTest : public MessageSandboxTest, public ::testing::WithParamInterface<PageTheme>
{
protected:
    void SetUp() override
    {
        MessageSandboxTest::SetUp();
        locale = std::make_unique<ScopedLocale>();
        usePageTheme(GetParam());
        SnackBarState::instance().resetForTest();
    }
    void TearDown() override
    {
        page.reset();
        Router::instance().reset();
        OverlayHost::instance().clear();
        locale.reset();
        MessageSandboxTest::TearDown();
    }
    QString shot(const QString& name) const
    {
        return name + (GetParam() == PageTheme::Dark ? QStringLiteral("_dark.png") : QStringLiteral("_light.png"));
    }
    /// A page or widget in a fresh harness.
    QObject* load(const QString& url, const QVariantMap& props = {})
    {
        page = std::make_unique<PageHarness>();
        return page->load(url, props);
    }

    /// The folder of the message screens.
    static inline const QString kPages = QStringLiteral("qrc:/App/features/message/pages/");

    std::unique_ptr<ScopedLocale> locale;
    std::unique_ptr<PageHarness> page;
};
