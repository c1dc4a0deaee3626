/*
 * Ties the message and chat features into the application. QML types are registered while the
 * application object is being constructed, one socket client is installed behind both chat
 * interfaces, and two start-up hooks start and stop the chat service for a user. The running
 * service is kept in the Get registry, which both hooks consult. ChatStartupGate lets one start or
 * stop work at a time, and its generation number tells a start that a sign-out has happened since
 * it was requested.
 */
#include "features/message/message_setup.h"

#include "common/service/startup_state.h"
#include "common/log/logger.h"
#include "common/network/api_client.h"
#include "common/network/quiet_get.h"
#include "common/service/user_service.h"
#include "features/message/controller/add_group_person_sheet.h"
#include "features/message/controller/chat_profile_controller.h"
#include "features/message/controller/create_group_chat_controller.h"
#include "features/message/controller/group_announcement_controller.h"
#include "features/message/controller/group_member_profile.h"
#include "features/message/controller/invite_group_dialog_controller.h"
#include "features/message/controller/join_group_controller.h"
#include "features/message/widgets/invite_share_dialog.h"
#include "features/message/widgets/triangle_painter.h"
#include "features/message/controller/message_chat_controller.h"
#include "features/message/controller/message_list_cotroller.h"
#include "features/message/controller/message_page_controller.h"
#include "features/message/controller/set_group_face_dialog.h"
#include "features/message/controller/vip_customer_service_entry_controller.h"
#include "features/message/service/chat_startup_gate.h"
#include "features/message/service/im_init_service.h"
#include "features/message/pages/create_conversation_dialog.h"
#include "features/message/service/message_unread_service.h"

#include <QCoreApplication>
#include <QtQml/qqml.h>
#include "platform/get/get.h"
#include "platform/vendors/chat/socket_chat_sdk.h"

namespace {

// Asks the server where the chat socket is. Every failure comes back as the same empty QUrl, so a
// caller has one case to test for.
QCoro::Task<QUrl> chatEndpoint()
{
    // A failure leaves the chat signed out, silently.
    const ApiClient::Data data = co_await quietGet(QStringLiteral("/v1/public/im/sdk/endpoint"));
    if (!data)
        co_return QUrl();
    // A missing "url" gives an empty text and so an empty scheme, which the check below turns away
    // like an https address.
    const QUrl url(data->value(QLatin1String("url")).toString());
    // Only socket addresses: a page or a file is no chat service.
    if (url.scheme() != QLatin1String("ws") && url.scheme() != QLatin1String("wss"))
        co_return QUrl();
    co_return url;
}

} // namespace

// Registered by hand rather than through the module's generated registration, which would put each
// folder of these headers on App's include path.
void registerMessageQmlTypes()
{
    // The start-up macro runs the function for each application object constructed, and it can
    // also be called directly; the flag keeps the types from being registered twice.
    static bool done = false;
    if (done)
        return;
    done = true;
    qmlRegisterType<MessagePageController>("App", 1, 0, "MessagePageController");
    qmlRegisterType<MessageListController>("App", 1, 0, "MessageListController");
    qmlRegisterType<MessageChatController>("App", 1, 0, "MessageChatController");
    qmlRegisterType<CreateConversationState>("App", 1, 0, "CreateConversationState");
    qmlRegisterType<CreateGroupChatController>("App", 1, 0, "CreateGroupChatController");
    qmlRegisterType<JoinGroupPageState>("App", 1, 0, "JoinGroupPageState");
    qmlRegisterType<GroupAnnouncementPageState>("App", 1, 0, "GroupAnnouncementPageState");
    qmlRegisterType<InviteGroupDialogState>("App", 1, 0, "InviteGroupDialogState");
    qmlRegisterType<ChatProfileState>("App", 1, 0, "ChatProfileState");
    qmlRegisterType<GroupMemberProfileState>("App", 1, 0, "GroupMemberProfileState");
    qmlRegisterType<TrianglePainter>("App", 1, 0, "TrianglePainter");
    qmlRegisterType<InviteShareDialogState>("App", 1, 0, "InviteShareDialogState");
    // Uncreatable types can be named in QML but not instantiated there; the text is the error
    // shown on an attempt, and it names the call that provides an object.
    qmlRegisterUncreatableType<AddGroupPersonDialogController>("App", 1, 0, "AddGroupPersonDialogController",
                                                               QStringLiteral("AddGroupPersonDialogController::show"));
    qmlRegisterUncreatableType<SetGroupNameDialogController>("App", 1, 0, "SetGroupNameDialogController",
                                                             QStringLiteral("SetGroupNameDialogController::show"));
    qmlRegisterType<SetGroupFaceDialogController>("App", 1, 0, "SetGroupFaceDialogController");
    qmlRegisterUncreatableType<VipCustomerServiceEntryController>("App", 1, 0, "VipCustomerServiceEntryController",
                                                                  QStringLiteral("VipCustomerServiceEntryController::find"));
    // QML gets the existing C++ object and does not own it, so QML and C++ code see the same
    // unread state.
    qmlRegisterSingletonInstance<MessageUnreadService>("App", 1, 0, "MessageUnreadService", MessageUnreadService::instance());
}

// Runs inside the QCoreApplication constructor, so the types are known before an engine created
// afterwards loads QML that imports App.
Q_COREAPP_STARTUP_FUNCTION(registerMessageQmlTypes)

void installChatLayer()
{
    // The client receives the function and not a finished address, since finding the address means
    // waiting for a reply. Being static, the same client is reused if this is called again.
    static SocketChatSdk* client = new SocketChatSdk(&chatEndpoint); // lives as long as the process
    ChatSdk::setInstance(client);
    ChatPush::setInstance(client);
}

// Fills in the two chat hooks. Both lambdas capture nothing, so their coroutines do not depend on
// the lambda objects staying alive across a co_await.
void installChatStartupHooks(StartupHooks& hooks)
{
    // Starts and stops run in order; see ChatStartupGate.
    hooks.registerChat = [](qint64 userId) -> QCoro::Task<> {
        ChatStartupGate& gate = ChatStartupGate::instance();
        // Read before waiting for the gate. If a sign-out comes during the wait the number moves
        // on, and this start finds itself outdated; read afterwards, it would look current.
        const quint64 generation = gate.generation();
        co_await gate.acquire();
        // True while no stop has come since the request and the same user is still signed in. The
        // user service is looked up anew each time, because it may have changed or gone during a
        // wait.
        const auto stillWanted = [&gate, generation, userId] {
            UserService* user = Get::tryFind<UserService>();
            return gate.generation() == generation && user && user->isLogin() && user->getUserId() == userId;
        };
        try {
            // First check, after the wait and before any work. The early returns have to release
            // the gate themselves, as they skip the release at the end.
            if (!stillWanted()) {
                gate.release();
                co_return;
            }
            if (IMInitService* running = Get::tryFind<IMInitService>()) {
                // A repeated start for the same user keeps the running service and its connection.
                if (running->userId() == userId) {
                    gate.release();
                    co_return;
                }
                // Another account's chat: it goes before this one signs in.
                co_await running->close();
                // Comes after close() has finished. If close() throws, control goes to the catch
                // below: the old service stays registered and no new one is started.
                Get::remove<IMInitService>({}, true);
            }
            QCoro::Task<IMInitService*> starting = IMInitService::init(userId);
            IMInitService* service = co_await starting;
            // Second check, because init() may take long enough for the user to sign out or
            // change. A null service needs no cleaning up.
            if (service && !stillWanted()) {
                // Signed out (or another user) while it started: nothing of it stays.
                co_await service->close();
                // The service has not been put in the registry yet, so it must be deleted here;
                // clearing the pointer keeps it from being registered below.
                delete service;
                service = nullptr;
            }
            // There is no co_await between a passed check and this put, so no other coroutine on
            // this thread can slip a sign-out in between.
            if (service)
                Get::put(service, {}, true);
        } catch (...) {
            // The exception ends here: the gate still gets released below, and whoever awaits the
            // hook sees it finish normally.
            logger.d(QStringLiteral("chat start-up failed"));
        }
        gate.release();
    };
    hooks.removeChat = []() -> QCoro::Task<> {
        ChatStartupGate& gate = ChatStartupGate::instance();
        // Done before any waiting, so that starts already queued or running see themselves as
        // outdated at their next check.
        gate.nextGeneration();
        // A start in flight drops its own service when it ends.
        if (gate.busy() && !Get::isRegistered<IMInitService>())
            co_return;
        // Reached when the gate is free, or when a service is registered while a start holds the
        // gate, as during an account switch. The stop then waits its turn.
        co_await gate.acquire();
        // Looked up only once the gate is held, because the start that held it may have removed or
        // replaced the service.
        if (IMInitService* service = Get::tryFind<IMInitService>()) {
            try {
                co_await service->close();
            } catch (...) {
                logger.d(QStringLiteral("chat sign-out failed"));
            }
            // Outside the try block, so the service leaves the registry even when closing it
            // failed, and the next start does not take it for a running one.
            Get::remove<IMInitService>({}, true);
        }
        gate.release();
    };
}
