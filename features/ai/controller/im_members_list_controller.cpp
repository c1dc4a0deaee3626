/*
 * Reads a chat group's members, sorts them into rows for the page, and backs the sheet through
 * which a member's role is changed or the member is removed. start() stores the group record and
 * id first, because the read, the permission check and the event handlers work from them. _full
 * holds the last complete read and _shown the part on display, so a search filters from _full
 * again. The sheet's controller does not touch the list: after a successful request it fires a bus
 * event, and the list answers by reading the members anew.
 */
#include "features/ai/controller/im_members_list_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/service/user_service.h"
#include "common/widgets/common_snack_bar.h"
#include "features/message/group_permission_service.h"
#include "common/service/event_bus.h"
#include "platform/core/injection_points.h"
#include "common/service/message_event.h"
#include "common/widgets/alert.h"
#include "l10n/lt_runtime.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/chat/chat_sdk.h"

#include <algorithm>

namespace im_members {

// Seven characters are the shortest id that gets masked: "1234567" becomes "123****567", which
// hides one character. The number of stars is fixed and does not tell the id's length. With six or
// fewer, the two ends together would already show the whole id.
QString maskId(const QString& userId)
{
    if (userId.size() <= 6)
        return userId;
    return userId.left(3) + QStringLiteral("****") + userId.right(3);
}

void sortByRole(QList<ChatGroupMember>& members)
{
    // Descending order puts the owner first as long as higher rights have larger role numbers. The
    // stable sort keeps members of equal role in the order in which they were read.
    std::stable_sort(members.begin(), members.end(), [](const ChatGroupMember& a, const ChatGroupMember& b) { return a.role > b.role; });
}

QList<ChatGroupMember> filter(const QList<ChatGroupMember>& members, const QString& text, bool withNickname)
{
    // An empty text is contained in any string, so clearing the search box brings the whole list
    // back.
    const QString needle = text.toLower();
    QList<ChatGroupMember> out;
    for (const ChatGroupMember& m : members)
        if (m.userID.toLower().contains(needle) || (withNickname && m.nickName.toLower().contains(needle)))
            out.append(m);
    return out;
}

// The sheet's setup() reads its member back from this same map, so a field left out here does not
// reach the sheet either.
QVariantMap rowOf(const ChatGroupMember& m)
{
    return {{QStringLiteral("userID"), m.userID},  {QStringLiteral("nickName"), m.nickName},
            {QStringLiteral("faceUrl"), m.faceUrl}, {QStringLiteral("role"), m.role},
            {QStringLiteral("muteUntil"), m.muteUntil}};
}

QList<ChatGroupMember> membersOf(const QVariant& list)
{
    QList<ChatGroupMember> out;
    for (const QVariant& v : list.toList())
        if (v.typeId() == QMetaType::QVariantMap)
            out.append(ChatGroupMember::fromJson(QJsonObject::fromVariantMap(v.toMap())));
    return out;
}

} // namespace im_members

ImMembersListController::~ImMembersListController()
{
    // A QPointer to this object turns null in the QObject destructor, which runs after this one.
    // The flag covers the time in between for a read that resumes then.
    _closed = true;
    disconnect(_permissions);
    _messageEventSubscription.cancel();
}

QString ImMembersListController::selfId()
{
    // Without a login the id is empty, so no member with an id is taken for the viewer.
    UserService* user = Get::tryFind<UserService>();
    return user && user->isLogin() ? QString::number(user->getUserId()) : QString();
}

void ImMembersListController::start(const QVariant& arguments)
{
    const QVariantMap args = arguments.toMap();
    _groupInfo = args.value(QStringLiteral("groupInfo")).toMap();
    _groupID = _groupInfo.value(QStringLiteral("groupID")).toString();
    // The members handed over by the route give a search something to work on until the first read
    // ends. They are not put on display by themselves.
    _full = im_members::membersOf(args.value(QStringLiteral("memberInfoList")));
    _reload();
    _checkPermission();
    _listenPermissionChanges();
    _messageEventSubscription = eventBus().on<MessageEvent>([this](const MessageEvent& e) {
        // The event's data is not looked at: any of these codes leads to a full read, whichever
        // member it names.
        if (e.msg_type == 207 || e.msg_type == 208 || e.msg_type == 209)
            _reload();
    });
    InjectionPoints::report(QStringLiteral("ImMembersListController::onMessageEvent"), true);
}

void ImMembersListController::_reload()
{
    // The pointer is passed as a parameter because a coroutine keeps its parameters in its own
    // frame. A capture would live in the temporary lambda, which is gone once this statement ends,
    // while the read may still be waiting.
    AppErrorZone::run([](QPointer<ImMembersListController> self) -> QCoro::Task<> {
        if (self)
            co_await self->getGroupMemberList();
    }(this));
}

QCoro::Task<ChatResult> ImMembersListController::getGroupMemberList()
{
    QPointer<ImMembersListController> self(this);
    // Every page: a large group's later members are listed, muted and managed too.
    QCoro::Task<ChatValue<QList<ChatGroupMember>>> reading = ChatSdk::instance().readAllGroupMembers(_groupID, ChatMemberFilter::all);
    const ChatValue<QList<ChatGroupMember>> result = co_await reading;
    // The page may have gone during the wait. The caller still gets the service's answer, but no
    // member is touched.
    if (!self || _closed)
        co_return ChatResult(result.code, result.desc);
    // A failed read leaves both lists as they were, so the rows on display stay.
    if (!result.ok())
        co_return ChatResult(result.code, result.desc);
    _full = result.data;
    im_members::sortByRole(_full);
    // A reload shows everyone again, whatever the search box holds.
    _shown = _full;
    Q_EMIT shownChanged();
    co_return ChatResult();
}

void ImMembersListController::filterUsers(const QString& text)
{
    _search = text;
    _shown = im_members::filter(_full, text);
    Q_EMIT shownChanged();
}

QVariantList ImMembersListController::shown() const
{
    QVariantList out;
    for (const ChatGroupMember& m : _shown) {
        QVariantMap row = im_members::rowOf(m);
        row.insert(QStringLiteral("uidText"), formatUserId(m.userID));
        out.append(row);
    }
    return out;
}

QString ImMembersListController::formatUserId(const QString& userId) const
{
    // The answer changes with the viewer's flags, which is why _setFlags() announces the rows
    // again as well.
    return _isAdmin || _isOwner ? userId : im_members::maskId(userId);
}

QString ImMembersListController::avatarAction(int index) const
{
    // The range is tested first because the last condition reads the row. An index can be out of
    // date when the list shrank after a reload or a search.
    if (index < 0 || index >= _shown.size() || _shown[index].userID == selfId())
        return {};
    return QStringLiteral("profile");
}

QString ImMembersListController::rowAction(int index) const
{
    if (index < 0 || index >= _shown.size() || _shown[index].userID == selfId())
        return {};
    // The owner manages everyone else, an administrator just plain members. An administrator who
    // taps another administrator therefore gets the profile.
    const bool manage = _isOwner || (_isAdmin && _shown[index].role == ChatGroupRole::member);
    return manage ? QStringLiteral("sheet") : QStringLiteral("profile");
}

void ImMembersListController::tapRow(int index, bool avatar)
{
    const QString action = avatar ? avatarAction(index) : rowAction(index);
    if (action == QLatin1String("sheet")) {
        // The sheet's controller for this member and the page's group record, made at the sheet's
        // first read; the sheet releases it when it closes.
        Get::remove<GroupMembersMangerSheetController>();
        // The member and the group record are copied into the factory, since the list may be
        // reloaded or filtered before the sheet first asks for its controller. A non-empty action
        // has already proved that the index is in range.
        Get::lazyPut<GroupMembersMangerSheetController>([member = im_members::rowOf(_shown[index]), group = _groupInfo] {
            auto* controller = new GroupMembersMangerSheetController;
            controller->setup(member, group);
            return controller;
        });
        const RoutePage sheet{QUrl(QStringLiteral("qrc:/App/features/ai/widgets/GroupMembersMangerSheet.qml")), {}};
        DialogOptions options;
        options.name = QStringLiteral("groupMembersMangerSheet");
        AppErrorZone::run([](RoutePage page, DialogOptions o) -> QCoro::Task<> {
            co_await Router::instance().bottomSheet(page, o);
        }(sheet, options));
    } else if (action == QLatin1String("profile")) {
        Router::instance().to(RoutePage{QUrl(QStringLiteral("qrc:/App/features/message/pages/ChatUserProfilePage.qml")),
                                        {{QStringLiteral("userID"), _shown[index].userID}, {QStringLiteral("groupID"), _groupID}}},
                              QStringLiteral("/home/message/userProfile"));
    }
}

void ImMembersListController::_setFlags(bool admin, bool owner)
{
    // Repeated events with the same outcome stop here, so the rows are not rebuilt for nothing.
    if (admin == _isAdmin && owner == _isOwner)
        return;
    _isAdmin = admin;
    _isOwner = owner;
    Q_EMIT flagsChanged();
    Q_EMIT shownChanged(); // the UIDs unmask or mask
}

void ImMembersListController::_checkPermission()
{
    GroupPermissionService* service = GroupPermissionService::instance();
    // The service is preferred over the page's group record, which was handed over at the start
    // and is not updated by this controller.
    if (service->role(_groupID)) {
        _setFlags(service->isAdmin(_groupID), service->isOwner(_groupID));
        return;
    }
    // The service does not know the group yet: the group record's own role.
    logger.d(QStringLiteral("检查群权限失败: no role for the group"));
    const int role = _groupInfo.value(QStringLiteral("role")).toInt();
    _setFlags(role == ChatGroupRole::admin, role == ChatGroupRole::owner);
}

void ImMembersListController::_listenPermissionChanges()
{
    GroupPermissionService* service = GroupPermissionService::instance();
    // The queued connection runs the handler from the event loop, after the service has finished
    // emitting. The flags are thus asked for at delivery, not taken from the event.
    _permissions = connect(service, &GroupPermissionService::permissionStream, this, [this, service](const GroupPermissionEvent& e) {
        if (e.groupID != _groupID)
            return;
        switch (e.type) {
        case GroupPermissionEventType::init: _setFlags(service->isAdmin(_groupID), service->isOwner(_groupID)); break;
        // A role change clears the owner flag and an owner change clears the administrator flag,
        // so the viewer does not hold both after either event.
        case GroupPermissionEventType::roleChanged: _setFlags(service->isAdmin(_groupID), false); break;
        case GroupPermissionEventType::ownerChanged: _setFlags(false, service->isOwner(_groupID)); break;
        default: break;
        }
    }, Qt::QueuedConnection);
}

// ---- the management sheet -------------------------------------------------------------------------

void GroupMembersMangerSheetController::setup(const QVariantMap& member, const QVariantMap& group)
{
    _member = ChatGroupMember::fromJson(QJsonObject::fromVariantMap(member));
    _groupID = group.value(QStringLiteral("groupID")).toString();
    // The viewer's role is taken once from the group record, and the buttons follow it until the
    // next setup().
    _viewerRole = group.value(QStringLiteral("role")).toInt();
    Q_EMIT changed();
}

QString GroupMembersMangerSheetController::roleButtonText() const
{
    return LtRuntime::textByKey(_member.role == ChatGroupRole::admin ? QStringLiteral("im_revoke_admin") : QStringLiteral("im_set_admin"));
}

QCoro::Task<bool> GroupMembersMangerSheetController::changeRole()
{
    QPointer<GroupMembersMangerSheetController> self(this);
    // The direction and the id are fixed before the wait: the event fired afterwards must match
    // the request sent, and the sheet may be gone by then.
    const bool revoke = _member.role == ChatGroupRole::admin;
    const QString userID = _member.userID;
    QCoro::Task<ChatResult> setting =
        ChatSdk::instance().setGroupMemberRole(_groupID, userID, revoke ? ChatGroupRole::member : ChatGroupRole::admin);
    const ChatResult result = co_await setting;
    // After a refusal no event is fired and the sheet stays open, so the user can try again.
    if (!result.ok()) {
        CommonSnackBar::showError(result.desc);
        co_return false;
    }
    // The event does not depend on the sheet still being there: the role has changed in the
    // service, and the lists must read it even if the user closed the sheet meanwhile.
    eventBus().fire(MessageEvent{revoke ? 207 : 208, QVariantMap{{QStringLiteral("userID"), userID}}});
    if (self)
        Q_EMIT self->closeRequested();
    co_return true;
}

QCoro::Task<bool> GroupMembersMangerSheetController::kick()
{
    QPointer<GroupMembersMangerSheetController> self(this);
    const QString userID = _member.userID;
    QCoro::Task<ChatResult> kicking = ChatSdk::instance().kickGroupMember(_groupID, {userID});
    const ChatResult result = co_await kicking;
    if (!result.ok()) {
        CommonSnackBar::showError(result.desc);
        co_return false;
    }
    // A removal shares its code with a right taken back. Listeners cannot tell the two apart by
    // the code, which suffices here because they read the whole list again.
    eventBus().fire(MessageEvent{207, QVariantMap{{QStringLiteral("userID"), userID}}});
    // Two steps back: the confirmation, then the sheet.
    Router::instance().closeDialog(QStringLiteral("confirm"));
    if (self)
        Q_EMIT self->closeRequested();
    co_return true;
}

void GroupMembersMangerSheetController::toggleRole()
{
    if (!showRoleButton())
        return;
    AppErrorZone::run([](QPointer<GroupMembersMangerSheetController> self) -> QCoro::Task<> {
        const SubmitGuard::Hold hold = self->_submit.tryHold();
        // The hold lives to the end of the coroutine, so it spans the whole request. A second tap
        // that gets no hold sends nothing.
        if (hold)
            co_await self->changeRole();
    }(this));
}

void GroupMembersMangerSheetController::remove()
{
    // Refuses to open the confirmation while a request is running or when the viewer's role does
    // not offer the removal.
    if (busy() || !showRemoveButton())
        return;
    AppErrorZone::run([](QPointer<GroupMembersMangerSheetController> self) -> QCoro::Task<> {
        if (!self)
            co_return;
        AlertOptions o;
        o.title = LtRuntime::textByKey(QStringLiteral("im_text_14"));
        o.content = LtRuntime::textByKey(QStringLiteral("im_kick_member_uid")) + self->_member.userID;
        o.negativeText = LtRuntime::textByKey(QStringLiteral("cancel"));
        // The dialog stays up while the removal runs, and after a refusal.
        o.positiveOnPressed = [self] {
            // The button's handler is a plain function, so it starts a coroutine of its own. The
            // hold is taken here and not when the dialog opens, so cancelling the dialog leaves
            // nothing held.
            AppErrorZone::run([](QPointer<GroupMembersMangerSheetController> self) -> QCoro::Task<> {
                if (!self)
                    co_return;
                const SubmitGuard::Hold hold = self->_submit.tryHold();
                if (hold)
                    co_await self->kick();
            }(self));
        };
        (void)co_await showBasicDialog(LtRuntime::textByKey(QStringLiteral("trade_confirm")), o);
    }(this));
}

namespace {
// No factory: a row's tap registers the sheet's controller with its member.
const bool kMemberSheetRegistered = PageControllerRegistry::add<GroupMembersMangerSheetController>();
// The list page makes its own at its first read and releases it when it goes.
const bool kMembersListRegistered =
    PageControllerRegistry::add<ImMembersListController>([] { return new ImMembersListController; });
} // namespace
