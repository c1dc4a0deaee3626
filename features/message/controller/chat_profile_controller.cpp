/*
 * Holds the state behind a user or group profile page. startUser() or startGroup() selects the
 * mode by setting one ID and clearing the other, publishes at once, and starts a coroutine that
 * fills in the rest. Mute and remark changes are sent to the chat service and stored after it
 * accepts them, while the other group actions are handed over as bus events carrying the group
 * record. Code resuming after a wait checks that the object still exists and is not closed before
 * touching its fields, and publish() turns field changes into property signals.
 */
#include "features/message/controller/chat_profile_controller.h"

#include "common/base/error_zone.h"
#include "common/service/user_service.h"
#include "common/utils/common_util.h"
#include "common/widgets/common_snack_bar.h"
#include "features/message/group_permission_service.h"
#include "features/message/utils/chat_kit_events.h"
#include "features/message/utils/friend_remark_cache.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "l10n/lt_runtime.h"
#include "platform/core/injection_points.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"
#include "platform/vendors/chat/chat_sdk.h"
#include "features/message/message_chat_route.h"

#include <QPointer>

// Clearing the group ID is what makes isGroup() false. The first publish lets the page show the
// user ID as a provisional name, since name() falls back to the ID until the load finds something
// better.
void ChatProfileState::startUser(const QString& userID)
{
    _userID = userID;
    _groupID.clear();
    publish();
    AppErrorZone::run(loadUser());
}

void ChatProfileState::startGroup(const QString& groupID)
{
    _groupID = groupID;
    _userID.clear();
    // The handler captures this, so the subscription has to be cancelled in onClose() and in the
    // destructor. A new picture address is shown directly, without reading the group again.
    _faceEvents = eventBus().on<MessageEvent>([this](const MessageEvent& e) {
        if (e.msg_type != 212 || _closed)
            return;
        _faceUrl = e.data.toString();
        publish();
    });
    InjectionPoints::report(QStringLiteral("ChatProfileState::onMessageEvent"), true);
    publish();
    AppErrorZone::run(loadGroup());
}

QCoro::Task<> ChatProfileState::loadUser()
{
    QPointer<ChatProfileState> self(this);
    QCoro::Task<ChatValue<QList<ChatFriend>>> reading = ChatSdk::instance().getFriendList();
    const ChatValue<QList<ChatFriend>> friends = co_await reading;
    // Both conditions are needed: self covers a destroyed object, _closed one that was closed but
    // still exists. The pointer is tested first because _closed is itself a member.
    if (!self || _closed)
        co_return;
    // The whole friend list refreshes the shared cache, not just the user on this page.
    for (const ChatFriend& f : friends.data)
        FriendRemarkCache::updateRemark(f.userID, f.remark);
    // With the friend list refused, a remark cached earlier still gives a name. That also skips
    // the conversation lookup below, which runs just for an empty name.
    if (!friends.ok() && !FriendRemarkCache::getRemark(_userID).isEmpty())
        _name = FriendRemarkCache::getRemark(_userID);
    for (const ChatFriend& f : friends.data) {
        if (f.userID != _userID)
            continue;
        _isFriend = true;
        _nickName = f.nickName;
        _remark = f.remark;
        _name = !f.remark.isEmpty() ? f.remark : f.nickName;
        _faceUrl = f.faceUrl;
    }
    // Reached for someone who is not a friend, or a friend with neither remark nor nickname. Name,
    // picture and mute state then come from a conversation with that user, if one is among the 100
    // requested; otherwise the name stays empty and the ID is shown.
    if (_name.isEmpty()) {
        QCoro::Task<ChatValue<ChatConversationPage>> conversations = ChatSdk::instance().getConversationList(QStringLiteral("0"), 100);
        const ChatValue<ChatConversationPage> page = co_await conversations;
        if (!self || _closed)
            co_return;
        for (const ChatConversation& c : page.data.list)
            if (c.userID == _userID) {
                _name = c.showName;
                _faceUrl = c.faceUrl;
                _muted = c.recvOpt != ChatReceiveOpt::receive;
            }
    }
    publish();
}

QCoro::Task<> ChatProfileState::loadGroup()
{
    QPointer<ChatProfileState> self(this);
    QCoro::Task<ChatValue<QList<ChatGroupInfo>>> reading = ChatSdk::instance().getGroupsInfo(QStringList{_groupID});
    const ChatValue<QList<ChatGroupInfo>> info = co_await reading;
    if (!self || _closed)
        co_return;
    if (info.ok() && !info.data.isEmpty()) {
        _group = info.data.first();
        _name = _group.groupName;
        _faceUrl = _group.faceUrl;
        _muted = _group.recvOpt != ChatReceiveOpt::receive;
    }
    UserService* user = Get::tryFind<UserService>();
    const QString me = user ? QString::number(user->getUserId()) : QString();
    // The own member record is asked for separately because the listing below is a single page and
    // need not contain the current user.
    QCoro::Task<ChatValue<QList<ChatGroupMember>>> mine = ChatSdk::instance().getGroupMembersInfo(_groupID, QStringList{me});
    const ChatValue<QList<ChatGroupMember>> own = co_await mine;
    if (!self || _closed)
        co_return;
    // Must be set before refreshPermission(), which falls back on this role when the permission
    // service has none for the group.
    _role = own.ok() && !own.data.isEmpty() ? own.data.first().role : 0;
    refreshPermission();
    // The profile shows the first page; the members page reads them all.
    QCoro::Task<ChatValue<ChatGroupMemberPage>> listing =
        ChatSdk::instance().getGroupMemberList(_groupID, ChatMemberFilter::all, QStringLiteral("0"));
    const ChatValue<ChatGroupMemberPage> members = co_await listing;
    if (!self || _closed)
        co_return;
    // Two lists are built from the same page in the same order: _memberRecords keeps the full
    // records passed on to the member pages, _members the four fields the profile itself shows.
    _members.clear();
    _memberRecords.clear();
    for (const ChatGroupMember& m : members.data.memberInfoList)
        _memberRecords.append(m.toJson().toVariantMap());
    for (const ChatGroupMember& m : members.data.memberInfoList)
        _members.append(QVariantMap{{QStringLiteral("userID"), m.userID},
                                    {QStringLiteral("name"), m.nickName.isEmpty() ? m.userID : m.nickName},
                                    {QStringLiteral("faceUrl"), m.faceUrl},
                                    {QStringLiteral("role"), m.role}});
    publish();
}

void ChatProfileState::copyId()
{
    CommonUtil::copyWithNotice(idText(), LtRuntime::textByKey(QStringLiteral("copy_success")));
}

void ChatProfileState::sendMessage()
{
    if (_userID.isEmpty())
        return;
    // The chat this page came from, or a new one.
    if (Router::instance().previousRoute() == kMessageChatRoute)
        Router::instance().back();
    else
        Router::instance().push(kMessageChatRoute, QVariant(),
                                QVariantMap{{QStringLiteral("userID"), _userID}, {QStringLiteral("groupID"), QString()}});
}

void ChatProfileState::setMuted(bool muted)
{
    // The values travel as coroutine parameters, not captures, so they outlive this call while the
    // request is pending.
    AppErrorZone::run([](QPointer<ChatProfileState> self, bool muted) -> QCoro::Task<> {
        if (self)
            co_await self->applyMuted(muted);
    }(QPointer<ChatProfileState>(this), muted));
}

QCoro::Task<bool> ChatProfileState::applyMuted(bool muted)
{
    const int opt = muted ? ChatReceiveOpt::receiveNotNotify : ChatReceiveOpt::receive;
    QPointer<ChatProfileState> self(this);
    ChatResult r;
    // Named before the answer: the profile may be gone by then.
    const QString conversationID = isGroup() ? QStringLiteral("group_") + _groupID : QStringLiteral("c2c_") + _userID;
    if (isGroup()) {
        QCoro::Task<ChatResult> setting = ChatSdk::instance().setGroupReceiveMessageOpt(_groupID, opt);
        r = co_await setting;
    } else {
        QCoro::Task<ChatResult> setting = ChatSdk::instance().setC2CReceiveMessageOpt(QStringList{_userID}, opt);
        r = co_await setting;
    }
    if (!self || _closed)
        co_return false;
    // On a refusal _muted keeps its old value, and the publish still emits changed(), so a
    // listener can put its switch back.
    if (!r.ok()) {
        CommonSnackBar::showError(r.desc);
        publish();
        co_return false;
    }
    _muted = muted;
    // Tells the rest of the app which conversation changed; the ID is built from a prefix, for
    // example "group_" plus the group ID.
    eventBus().fire(MessageEvent{223, QVariantMap{{QStringLiteral("conversationID"), conversationID}, {QStringLiteral("receiveOpt"), opt}}});
    publish();
    co_return true;
}

void ChatProfileState::saveRemark(const QString& remark)
{
    AppErrorZone::run([](QPointer<ChatProfileState> self, QString remark) -> QCoro::Task<> {
        if (self)
            co_await self->applyRemark(std::move(remark));
    }(QPointer<ChatProfileState>(this), remark));
}

QCoro::Task<bool> ChatProfileState::applyRemark(QString remark)
{
    // A remark of blanks becomes empty here and so counts as cleared.
    remark = remark.trimmed();
    // Local copies, because the cache update after the wait runs even when the page has gone and
    // its members can no longer be read.
    const QString userID = _userID;
    const QString nickName = _nickName;
    QPointer<ChatProfileState> self(this);
    QCoro::Task<ChatResult> setting = ChatSdk::instance().setFriendRemark(userID, remark);
    ChatResult r;
    try {
        r = co_await setting;
    } catch (const std::exception& e) {
        if (self && !_closed)
            CommonSnackBar::showError(LtRuntime::textByKey(QStringLiteral("fail")) + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        co_return false;
    }
    if (!r.ok()) {
        if (self && !_closed)
            CommonSnackBar::showError(r.desc);
        co_return false;
    }
    // From here the service has accepted the remark, so the notice, the cache and the kit event
    // follow whether or not the page is still open; the fields below need a live page. With
    // nickname "Ann" and an empty remark, the cache gets "Ann" while _remark stays empty.
    CommonSnackBar::showSuccess(LtRuntime::textByKey(QStringLiteral("SUCCESS")));
    if (!userID.isEmpty()) {
        // A cleared remark stores the nickname, so readers of the cache show the name the chat shows.
        FriendRemarkCache::updateRemark(userID, remark.isEmpty() ? nickName : remark);
        ChatKitEvents::bus().fire(MessageEvent{ChatKitEvents::remarkChanged, QVariant()});
    }
    if (self && !_closed) {
        _remark = remark;
        _name = remark.isEmpty() ? nickName : remark;
        publish();
        Q_EMIT remarkSaved();
    }
    co_return true;
}

// Repeats the steps of onClose() for an object destroyed without being closed first.
ChatProfileState::~ChatProfileState()
{
    _closed = true;
    disconnect(_permissions);
    _faceEvents.cancel();
}

void ChatProfileState::onClose()
{
    _closed = true;
    disconnect(_permissions);
    _faceEvents.cancel();
    BaseController::onClose();
}

// Works out whether the user manages the group and, on the first call, subscribes to later
// permission changes. The handler calls this method again, so the stored connection is checked to
// keep each event from adding another one. Delivery is queued: the recheck runs from the event
// loop, not inside the service's emit.
void ChatProfileState::refreshPermission()
{
    GroupPermissionService* service = GroupPermissionService::instance();
    const bool manages = service->role(_groupID) ? service->isAdminOrOwner(_groupID) : _role >= ChatGroupRole::admin;
    if (!_permissions) {
        _permissions = connect(service, &GroupPermissionService::permissionStream, this, [this](const GroupPermissionEvent& e) {
            if (e.groupID == _groupID
                && (e.type == GroupPermissionEventType::init || e.type == GroupPermissionEventType::roleChanged
                    || e.type == GroupPermissionEventType::ownerChanged))
                refreshPermission();
        }, Qt::QueuedConnection);
    }
    // Passing publish as the notifier sends a changed right through the snapshot comparison, so
    // canManageChanged fires from there.
    updateProperty(this, _manages, manages, &ChatProfileState::publish);
}

// The own role is added to the service's record so that the receiver of the event can tell what
// the user may do.
QVariantMap ChatProfileState::groupRecord() const
{
    QJsonObject group = _group.toJson();
    group.insert(QStringLiteral("role"), _role);
    return group.toVariantMap();
}

void ChatProfileState::openAnnouncements()
{
    if (isGroup())
        eventBus().fire(MessageEvent{201, groupRecord()});
}

void ChatProfileState::editGroupName()
{
    if (canEditName())
        eventBus().fire(MessageEvent{203, groupRecord()});
}

void ChatProfileState::changeGroupFace()
{
    if (canManage())
        eventBus().fire(MessageEvent{211, groupRecord()});
}

// Open to any member, with the members read so far; openMutedMembers() sends the same payload but
// requires the right to manage.
void ChatProfileState::openMembers()
{
    if (!isGroup())
        return;
    QJsonObject group = _group.toJson();
    group.insert(QStringLiteral("role"), _role);
    eventBus().fire(MessageEvent{206, QVariantMap{{QStringLiteral("groupInfo"), group.toVariantMap()},
                                                  {QStringLiteral("memberInfoList"), _memberRecords}}});
}

void ChatProfileState::openMutedMembers()
{
    if (!isGroup() || !canManage())
        return;
    QJsonObject group = _group.toJson();
    group.insert(QStringLiteral("role"), _role);
    eventBus().fire(MessageEvent{210, QVariantMap{{QStringLiteral("groupInfo"), group.toVariantMap()},
                                                  {QStringLiteral("memberInfoList"), _memberRecords}}});
}

// The owner of a "Work" group gets 205 (quit), the owner of any other type 204 (dismiss). The
// record goes out without the role, as the code already expresses the choice.
void ChatProfileState::quitOrDismiss()
{
    if (!isGroup())
        return;
    eventBus().fire(MessageEvent{dismissMode() ? 204 : 205, _group.toJson().toVariantMap()});
}

// Compares against the last announced values because many properties are derived: when _role
// becomes owner, dismissMode and canEditName can both move though neither has a field of its own.
// Call it after changing any field a property reads, or QML keeps the old value.
void ChatProfileState::publish()
{
    updateProperty(this, _announced.isGroup, isGroup(), &ChatProfileState::isGroupChanged);
    updateProperty(this, _announced.name, name(), &ChatProfileState::nameChanged);
    updateProperty(this, _announced.faceUrl, faceUrl(), &ChatProfileState::faceUrlChanged);
    updateProperty(this, _announced.idText, idText(), &ChatProfileState::idTextChanged);
    updateProperty(this, _announced.memberCount, memberCount(), &ChatProfileState::memberCountChanged);
    updateProperty(this, _announced.members, members(), &ChatProfileState::membersChanged);
    updateProperty(this, _announced.muted, muted(), &ChatProfileState::mutedChanged);
    updateProperty(this, _announced.dismissMode, dismissMode(), &ChatProfileState::dismissModeChanged);
    updateProperty(this, _announced.canManage, canManage(), &ChatProfileState::canManageChanged);
    updateProperty(this, _announced.canEditName, canEditName(), &ChatProfileState::canEditNameChanged);
    updateProperty(this, _announced.isFriend, isFriend(), &ChatProfileState::isFriendChanged);
    updateProperty(this, _announced.remark, remark(), &ChatProfileState::remarkChanged);
    Q_EMIT changed();
}
