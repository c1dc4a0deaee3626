/*
 * Turns a tapped push notification into navigation. Taps from the push SDK and from the chat
 * plug-in's channel meet in one handler, which starts onNotificationClicked. That waits out the
 * start screen, then continueTap either hands a link to the URL router or works out a user or
 * group id and opens the chat over the message list. A link needs no chat sign-in, while a chat is
 * opened only after checkChatSignedIn succeeds.
 */
#include "common/service/push_notification_tap.h"

#include "common/utils/navigation.h"
#include "common/base/error_zone.h"
#include "common/constant/router_name.h"
#include "common/log/logger.h"
#include "common/service/analytics_service.h"
#include "common/service/route_history_manager.h"
#include "common/service/url_router_service.h"
#include "common/utils/safe_convert.h"
#include "platform/channels/method_channel.h"
#include "platform/core/clock.h"
#include "platform/core/ordered_json.h"
#include "platform/router/router.h"
#include "platform/vendors/chat/chat_sdk.h"
#include "platform/vendors/push/push_sdk.h"

#include <QJsonObject>
#include <memory>

using PushNotificationTap::parseObject;

namespace {

const QString kMessageList = QStringLiteral("/home/message/messageList");

// Waits while the start screen is up: polls the route every 300 ms; 800 ms after it changed, or
// at the latest after 6 s, the tap goes on.
QCoro::Task<> waitForRouteChange()
{
    Router& router = Router::instance();
    const QString start = router.currentRoute();
    // Twenty polls. A route that changes at 700 ms is noticed at 900 ms, and the tap goes on at
    // 1700 ms. A change noticed only by the last poll still gets its 800 ms.
    for (int waited = 0; waited < 6000; waited += 300) {
        co_await Clock::instance().delay(300);
        const QString now = router.currentRoute();
        // Moving from one splash route to another does not count as leaving the start screen.
        if (now != start && !now.contains(QLatin1String("/splash"))) {
            co_await Clock::instance().delay(800);
            co_return;
        }
    }
}

void logClick(const QString& ext, const QString& target)
{
    AnalyticsService::instance().logEvent(
        QStringLiteral("push_click"),
        {{QStringLiteral("push_id"), PushNotificationTap::extractPushId(ext).value_or(QString())}, {QStringLiteral("target_page"), target}});
}

QCoro::Task<> openChat(QString userID, QString groupID)
{
    Router& router = Router::instance();
    // A message list already in the history is returned to, so that no second one is stacked.
    // Otherwise the stack is cut to its first page and the list opened, which puts it beneath the
    // chat either way.
    if (RouteHistoryManager::instance().containsAnyRoute({kMessageList})) {
        router.popUntil(kMessageList);
    } else {
        router.popUntilFirst();
        // Has to precede the open call, since it marks the next route entry.
        AnalyticsService::instance().markNextRouteEntrySource(QStringLiteral("push_click_to_message_list"),
                                                              QStringLiteral("messagecenter_list_view"));
        Navigation::open(kMessageList);
    }
    // Separates the two navigations, so that the chat is not pushed in the same moment as the
    // message list.
    co_await Clock::instance().delay(400);
    Navigation::open(kChatRoute, QVariant(), RouteParameters{{QStringLiteral("userID"), userID}, {QStringLiteral("groupID"), groupID}});
}

QCoro::Task<> continueTap(QString ext, QString userID, QString groupID)
{
    // Text that is not a JSON object skips the whole block, leaving just the ids passed in.
    const std::optional<QJsonObject> object = parseObject(ext);
    if (object) {
        const QString link = ::toString(object->value(QStringLiteral("clickUrl")));
        // A clickUrl that is empty or not a string is ignored, and the push is treated as a chat
        // push.
        if (object->value(QStringLiteral("clickUrl")).isString() && !link.isEmpty()) {
            logClick(ext, link);
            QCoro::Task<QVariant> handled = URLRouterService::find()->handle(link);
            co_await handled;
            co_return;
        }
        // A chat push: the conversation names the peer or the group unless the ids are given.
        const QString conversation = ::toString(object->value(QStringLiteral("conversationID")));
        // The prefix is cut off: "c2c_42" gives user "42", and "group_7" gives group "7". An id
        // passed in by the caller is kept here.
        if (userID.isEmpty() && conversation.startsWith(QLatin1String("c2c_")))
            userID = conversation.mid(4);
        if (groupID.isEmpty() && conversation.startsWith(QLatin1String("group_")))
            groupID = conversation.mid(6);
        // An explicit key wins over both the argument and the conversation name, so it is read
        // after them.
        if (object->contains(QStringLiteral("userID")))
            userID = ::toString(object->value(QStringLiteral("userID")));
        if (object->contains(QStringLiteral("groupID")))
            groupID = ::toString(object->value(QStringLiteral("groupID")));
        const QJsonValue entity = object->value(QStringLiteral("entity"));
        // Last resort: the sender is used only when no earlier source gave a user id.
        if (userID.isEmpty() && entity.isObject())
            userID = ::toString(entity.toObject().value(QStringLiteral("sender"))).trimmed();
    }
    // A chat opened before the chat service signed in would show an empty conversation.
    const bool signedIn = co_await PushNotificationTap::checkChatSignedIn();
    if (!signedIn) {
        logger.d(QStringLiteral("IM SDK在5秒内未完成初始化，不处理通知点击事件"));
        co_return;
    }
    if (userID.isEmpty() && groupID.isEmpty())
        co_return;
    // Logged only here and in the link branch, so a tap that leads nowhere counts as no click.
    logClick(ext, kChatRoute);
    co_await openChat(userID, groupID);
}

} // namespace

namespace PushNotificationTap {

void install()
{
    // The SDK passes no user or group id, so continueTap has to find them in the extension.
    PushSdk::setNotificationTapHandler([](const std::optional<QString>& extension) {
        AppErrorZone::run(onNotificationClicked(extension.value_or(QString()), QString(), QString()));
    });
    // The Runner hands taps on chat pushes over on the chat push plug-in's channel.
    MethodChannel(QStringLiteral("chat_push_plugin")).setMethodCallHandler([](const MethodCall& call) {
        if (call.method != QLatin1String("onNotificationClicked"))
            return;
        const QVariant ext = call.arguments.toMap().value(QStringLiteral("ext"));
        // Forwards to the handler registered above, so both sources take the same path. An ext
        // that is not a string arrives as none and becomes an empty string.
        if (const PushSdk::TapHandler& tap = PushSdk::notificationTapHandler())
            tap(ext.typeId() == QMetaType::QString ? std::optional<QString>(ext.toString()) : std::nullopt);
    });
    // Comes last: the call handler must be in place before the plug-in is asked to deliver the
    // taps it kept.
    listenForKeptTaps();
}

void listenForKeptTaps()
{
    // Taps the plug-in kept (the app opened from a chat push) come once the first route is up, so
    // that they wait for the start screen as a later tap does.
    Router& router = Router::instance();
    if (router.currentRoute().isEmpty()) {
        // The slot has to disconnect itself, but the connection exists only once connect returns,
        // so both share it through a pointer.
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = QObject::connect(&router, &Router::stackChanged, &router, [once]() {
            // The stack may change while the route is still empty; the connection then stays for
            // the next change.
            if (Router::instance().currentRoute().isEmpty())
                return;
            // Disconnected before the second call, so that later stack changes do not ask for the
            // kept taps again.
            QObject::disconnect(*once);
            listenForKeptTaps();
        });
        return;
    }
    // The lambda captures nothing: it is a temporary that is gone after this statement, while its
    // coroutine may still be suspended, and captures would dangle.
    AppErrorZone::run([]() -> QCoro::Task<> {
        try {
            co_await MethodChannel(QStringLiteral("chat_push_plugin")).invoke(QStringLiteral("listen"));
        } catch (const MissingPluginException&) {
            // No Runner around the app (tests, a bare library): nothing was kept.
        }
    }());
}

// The strings are taken by value because the coroutine outlives the caller's arguments while it
// waits.
QCoro::Task<> onNotificationClicked(QString ext, QString userID, QString groupID)
{
    logger.d(QStringLiteral("notification tapped: ext %1 user %2 group %3").arg(ext, userID, groupID));
    co_await waitForStartScreen();
    co_await continueTap(ext, userID, groupID);
}

QCoro::Task<> waitForStartScreen()
{
    if (Router::instance().currentRoute().contains(QLatin1String("/splash")))
        co_await waitForRouteChange();
}

QCoro::Task<bool> checkChatSignedIn()
{
    // The first ask is immediate and five more follow a second apart, so six asks and five seconds
    // of waiting pass before it gives up. A failed status call counts like "not signed in" and is
    // retried.
    for (int attempt = 0; attempt <= 5; ++attempt) {
        if (attempt > 0)
            co_await Clock::instance().delay(1000);
        QCoro::Task<ChatValue<int>> asking = ChatSdk::instance().getLoginStatus();
        const ChatValue<int> r = co_await asking;
        if (r.ok() && r.data == ChatLoginStatus::loggedIn)
            co_return true;
    }
    logger.d(QStringLiteral("IM SDK初始化检查达到最大尝试次数(5)，仍未初始化成功"));
    co_return false;
}

// Enters the flow after the start screen wait, for a caller that has already waited or need not.
QCoro::Task<> continueNotificationProcessing(QString ext, QString userID, QString groupID)
{
    return continueTap(std::move(ext), std::move(userID), std::move(groupID));
}

std::optional<QJsonObject> parseObject(const QString& text)
{
    return parseJsonObject(text.toUtf8());
}

std::optional<QString> extractPushId(const QString& ext)
{
    const std::optional<QJsonObject> object = parseObject(ext);
    if (!object)
        return std::nullopt;
    // The order is the priority: with msgId "7" and msgID "9" the result is "7". An empty value
    // falls through to the next key.
    for (const char* key : {"messageId", "msgId", "msgID"}) {
        const QString id = ::toString(object->value(QLatin1String(key)));
        if (!id.isEmpty())
            return id;
    }
    return std::nullopt;
}

} // namespace PushNotificationTap
