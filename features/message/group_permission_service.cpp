/*
 * Keeps the signed-in user's role for each group in step with the chat kit. A sign-in runs init,
 * which reads the joined groups into two hashes keyed by group ID, then subscribes to the kit's
 * notices and to the app bus. Handlers change the hashes before they raise an event, so a directly
 * connected listener that queries the service already gets the new role. The coroutines check a
 * QPointer after each wait, because the object may be gone by the time they resume.
 */
#include "features/message/group_permission_service.h"

#include "common/base/error_zone.h"
#include "platform/core/injection_points.h"
#include "common/log/logger.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "platform/vendors/chat/chat_sdk.h"

#include <QPointer>

GroupPermissionService* GroupPermissionService::instance()
{
    static GroupPermissionService* service = new GroupPermissionService(); // lives as long as the process
    return service;
}

QCoro::Task<GroupPermissionService*> GroupPermissionService::init()
{
    ChatSdk& chat = ChatSdk::instance();
    const QString me = chat.loginUser();
    // Without a signed-in user nothing is loaded or registered, yet the caller still gets the
    // service, so a non-null result does not prove that roles were read.
    if (me.isEmpty())
        co_return this;
    _currentUserID = me;
    QPointer<GroupPermissionService> self(this);
    // Loaded before the listeners are registered. A failed load does not stop init: the listeners
    // are set up all the same, and roles then come from the notices.
    co_await _loadJoinedGroups();
    if (!self)
        co_return nullptr;
    _setupGroupListener();
    _initMessageEventListener();
    co_return this;
}

QCoro::Task<> GroupPermissionService::_loadJoinedGroups()
{
    QPointer<GroupPermissionService> self(this);
    QCoro::Task<ChatValue<QList<ChatGroupInfo>>> loading = ChatSdk::instance().getJoinedGroupList();
    const ChatValue<QList<ChatGroupInfo>> joined = co_await loading;
    if (!self || !joined.ok())
        co_return;
    for (const ChatGroupInfo& g : joined.data) {
        _groups.insert(g.groupID, g);
        // A group that comes without a role counts as member, so role() has a value for every
        // group loaded here.
        _roles.insert(g.groupID, g.role.value_or(ChatGroupRole::member));
        _raise(GroupPermissionEventType::init, g.groupID);
    }
}

// Role codes 214 (administrator) and 215 (member) on the app bus.
void GroupPermissionService::_initMessageEventListener()
{
    // Cancelling first keeps a repeated init from handling each bus event twice.
    _bus.cancel();
    _bus = eventBus().on<MessageEvent>([this](const MessageEvent& e) {
        if (e.msg_type != 214 && e.msg_type != 215)
            return;
        const QVariantMap d = e.data.toMap();
        const QString user = d.value(QStringLiteral("userID")).toString();
        const QString group = d.value(QStringLiteral("groupID")).toString();
        // Data that is not a map converts to an empty one, which leaves the group empty, so such
        // an event ends here too.
        if (user != _currentUserID || group.isEmpty())
            return;
        // Replaces whatever role was stored, an owner's included: 214 for a group held as owner
        // makes the user its administrator.
        _roles.insert(group, e.msg_type == 214 ? ChatGroupRole::admin : ChatGroupRole::member);
        _raise(GroupPermissionEventType::roleChanged, group);
    });
    InjectionPoints::report(QStringLiteral("GroupPermissionService::onMessageEvent"), true);
}

void GroupPermissionService::_setupGroupListener()
{
    ChatSdk& chat = ChatSdk::instance();
    // A new sign-in replaces the listeners of the previous one, so each notice is handled once.
    if (_groupListener)
        chat.removeGroupListener(*_groupListener);
    if (_messageListener)
        chat.removeMessageListener(*_messageListener);
    ChatGroupListener l;
    l.onGrantAdministrator = [this](const QString& g, const QString&, const QStringList& members) {
        if (members.contains(_currentUserID)) {
            _roles.insert(g, ChatGroupRole::admin);
            _raise(GroupPermissionEventType::roleChanged, g);
        }
    };
    l.onRevokeAdministrator = [this](const QString& g, const QString&, const QStringList& members) {
        if (members.contains(_currentUserID)) {
            logger.d(QStringLiteral("确认是当前用户被撤销管理员权限"));
            _roles.insert(g, ChatGroupRole::member);
            _raise(GroupPermissionEventType::roleChanged, g);
        }
    };
    l.onMemberKicked = [this](const QString& g, const QString&, const QStringList& members) {
        if (members.contains(_currentUserID)) {
            // Removing the entry first means a listener that asks for the role during the event
            // gets no value, not member.
            _remove(g);
            _raise(GroupPermissionEventType::memberRemoved, g);
        }
    };
    l.onQuitFromGroup = [this](const QString& g) {
        _remove(g);
        _raise(GroupPermissionEventType::exitGroup, g);
    };
    l.onGroupDismissed = [this](const QString& g, const QString&) {
        _remove(g);
        _raise(GroupPermissionEventType::groupDismissed, g);
    };
    // Started without waiting for it. This refresh raises no event, so a changed role shows only
    // when it is next queried.
    l.onGroupInfoChanged = [this](const QString& g, const QList<ChatGroupChange>&) { AppErrorZone::run(_updateGroupInfo(g)); };
    _groupListener = chat.addGroupListener(std::move(l));
    ChatMessageListener m;
    m.onRecvNewMessage = [this](const ChatMessage& msg) {
        // The owner change is recognised by this text inside a group message; messages without a
        // group ID are skipped. Changing the literal would cut off the only call to
        // _handleOwnerChanged.
        if (!msg.groupID.isEmpty() && msg.text.contains(QStringLiteral("群主已更改")))
            AppErrorZone::run(_handleOwnerChanged(msg.groupID));
    };
    _messageListener = chat.addMessageListener(std::move(m));
}

// The ID is taken by value because the coroutine keeps its parameters across the wait, while the
// string a listener refers to may be gone by then.
QCoro::Task<> GroupPermissionService::_updateGroupInfo(QString groupID)
{
    QPointer<GroupPermissionService> self(this);
    QCoro::Task<ChatValue<QList<ChatGroupInfo>>> reading = ChatSdk::instance().getGroupsInfo(QStringList{groupID});
    const ChatValue<QList<ChatGroupInfo>> r = co_await reading;
    if (!self || !r.ok() || r.data.isEmpty())
        co_return;
    const ChatGroupInfo g = r.data.first();
    _groups.insert(groupID, g);
    // An answer without a role keeps the stored one: an administrator stays administrator.
    if (g.role)
        _roles.insert(groupID, *g.role);
}

QCoro::Task<> GroupPermissionService::_handleOwnerChanged(QString groupID)
{
    QPointer<GroupPermissionService> self(this);
    co_await _updateGroupInfo(groupID);
    if (!self || !_groups.contains(groupID) || _currentUserID.isEmpty())
        co_return;
    // The group's owner field decides here, whatever role the answer carried. If someone else owns
    // the group while the stored role is still owner, the user falls back to member.
    if (_groups.value(groupID).owner == _currentUserID) {
        _roles.insert(groupID, ChatGroupRole::owner);
        _raise(GroupPermissionEventType::ownerChanged, groupID);
    } else if (_roles.value(groupID) == ChatGroupRole::owner) {
        _roles.insert(groupID, ChatGroupRole::member);
        _raise(GroupPermissionEventType::roleChanged, groupID);
    }
}

void GroupPermissionService::_remove(const QString& groupID)
{
    _roles.remove(groupID);
    _groups.remove(groupID);
}

void GroupPermissionService::_raise(GroupPermissionEventType type, const QString& groupID)
{
    const GroupPermissionEvent event{type, groupID};
    Q_EMIT permissionStream(event);
}

void GroupPermissionService::onClose()
{
    ChatSdk& chat = ChatSdk::instance();
    // The exchange empties the stored ID before the kit is called, so closing twice removes the
    // listener only once.
    if (_groupListener)
        chat.removeGroupListener(*std::exchange(_groupListener, std::nullopt));
    if (_messageListener)
        chat.removeMessageListener(*std::exchange(_messageListener, std::nullopt));
    _bus.cancel();
}

void GroupPermissionService::resetForTest()
{
    // Closing comes first, so that no listener is left to fill the hashes again after they are
    // cleared.
    onClose();
    _roles.clear();
    _groups.clear();
    _currentUserID.clear();
}
