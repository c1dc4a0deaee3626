/*
 * Shows which members of a chat group are muted and for how long, and lifts a mute from a sheet. A
 * read fetches all members into _full and picks the muted ones into _shown; a search repeats that
 * choice on _full with the current time. The sheet holds a guarded pointer to the list's
 * controller, takes the group id from it and asks it to reload after a successful unmute. Mute
 * times are in seconds while the clock gives milliseconds, so each comparison has to bring them to
 * one unit.
 */
#include "features/ai/controller/im_muted_members_list_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "platform/get/get.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/controller/im_members_list_controller.h"
#include "common/service/event_bus.h"
#include "platform/core/clock.h"
#include "platform/core/injection_points.h"
#include "common/service/message_event.h"
#include "platform/router/router.h"
#include "platform/vendors/chat/chat_sdk.h"

namespace im_muted {

// A time of 0 or less means not muted. With muteUntil 1000 the member is muted at 999999 ms and
// free again at exactly 1000000 ms.
bool isMuted(const ChatGroupMember& m, qint64 nowMs)
{
    return m.muteUntil > 0 && nowMs < m.muteUntil * 1000;
}

// One unit is shown and the remainder dropped: 119 gives 1 minute, 7199 gives 1 hour and 90000
// gives 1 day. Each limit belongs to the larger unit, so 60 is already 1 minute.
QString formatDuration(qint64 seconds)
{
    if (seconds < 60)
        return QString::number(seconds) + QStringLiteral(" 秒");
    if (seconds < 3600)
        return QString::number(seconds / 60) + QStringLiteral(" 分钟");
    if (seconds < 86400)
        return QString::number(seconds / 3600) + QStringLiteral(" 小时");
    return QString::number(seconds / 86400) + QStringLiteral(" 天");
}

} // namespace im_muted

ImMutedMembersListController::~ImMutedMembersListController()
{
    // Set before the object's QPointers turn null, so a read that resumes during destruction
    // leaves the lists alone.
    _closed = true;
    _messageEventSubscription.cancel();
}

void ImMutedMembersListController::start(const QVariant& arguments)
{
    const QVariantMap args = arguments.toMap();
    _groupInfo = args.value(QStringLiteral("groupInfo")).toMap();
    _groupID = _groupInfo.value(QStringLiteral("groupID")).toString();
    // Lets a search work before the first read has ended. The rows themselves appear with that
    // read or with a search.
    _full = im_members::membersOf(args.value(QStringLiteral("memberInfoList")));
    reload();
    _messageEventSubscription = eventBus().on<MessageEvent>([this](const MessageEvent& e) {
        if (e.msg_type == 207 || e.msg_type == 208 || e.msg_type == 209)
            reload();
    });
    InjectionPoints::report(QStringLiteral("ImMutedMembersListController::onMessageEvent"), true);
}

void ImMutedMembersListController::reload()
{
    AppErrorZone::run([](QPointer<ImMutedMembersListController> self) -> QCoro::Task<> {
        if (self)
            co_await self->getGroupMemberList();
    }(this));
}

QCoro::Task<ChatResult> ImMutedMembersListController::getGroupMemberList()
{
    QPointer<ImMutedMembersListController> self(this);
    QCoro::Task<ChatValue<QList<ChatGroupMember>>> reading = ChatSdk::instance().readAllGroupMembers(_groupID, ChatMemberFilter::all);
    const ChatValue<QList<ChatGroupMember>> result = co_await reading;
    // A closed page and a failed read end the same way: the lists stay as they are and the caller
    // gets the service's code.
    if (!self || _closed || !result.ok())
        co_return ChatResult(result.code, result.desc);
    _full = result.data;
    // The time is taken once, after the wait, so the whole list is judged against the same moment
    // and the length of the read does not count.
    const qint64 now = Clock::instance().nowMs();
    _shown.clear();
    for (const ChatGroupMember& m : _full)
        if (im_muted::isMuted(m, now))
            _shown.append(m);
    Q_EMIT shownChanged();
    co_return ChatResult();
}

void ImMutedMembersListController::filterUsers(const QString& text)
{
    const qint64 now = Clock::instance().nowMs();
    _shown.clear();
    // The nickname is left out of this search. The mute is tested again because _full holds all
    // members, and a mute may have run out since the read.
    for (const ChatGroupMember& m : im_members::filter(_full, text, false))
        if (im_muted::isMuted(m, now))
            _shown.append(m);
    Q_EMIT shownChanged();
}

QVariantList ImMutedMembersListController::shown() const
{
    // Cut to whole seconds to match muteUntil. The time left is worked out at each call, so a
    // row's text moves on when the view reads the rows again, not by itself.
    const qint64 now = Clock::instance().nowMs() / 1000;
    QVariantList out;
    for (const ChatGroupMember& m : _shown) {
        QVariantMap row = im_members::rowOf(m);
        row.insert(QStringLiteral("leftText"), im_muted::formatDuration(m.muteUntil - now));
        out.append(row);
    }
    return out;
}

void MetedMembersMangerSheetController::setup(const QVariantMap& member, QObject* list)
{
    _member = ChatGroupMember::fromJson(QJsonObject::fromVariantMap(member));
    // An object of another type casts to null, and lift() then refuses to run.
    _list = qobject_cast<ImMutedMembersListController*>(list);
}

void ImMutedMembersListController::openSheet(const QVariantMap& member)
{
    // The sheet's controller for this member, reloading this list after an unmute, made at the
    // sheet's first read; the sheet releases it when it closes.
    Get::remove<MetedMembersMangerSheetController>();
    // The factory runs later than this call, when the list page may already be gone. The guarded
    // pointer then hands null to setup() instead of a dangling address.
    Get::lazyPut<MetedMembersMangerSheetController>([member, list = QPointer<QObject>(this)] {
        auto* controller = new MetedMembersMangerSheetController;
        controller->setup(member, list.data());
        return controller;
    });
    const RoutePage sheet{QUrl(QStringLiteral("qrc:/App/features/ai/widgets/MetedMembersMangerSheet.qml")), {}};
    DialogOptions options;
    options.name = QStringLiteral("metedMembersMangerSheet");
    AppErrorZone::run([](RoutePage page, DialogOptions o) -> QCoro::Task<> {
        co_await Router::instance().bottomSheet(page, o);
    }(sheet, options));
}

QCoro::Task<bool> MetedMembersMangerSheetController::lift()
{
    // The list is needed for the group id, so without it no request can be made. The viewer's own
    // mute is refused before anything is sent.
    if (!_list || _member.userID == ImMembersListController::selfId())
        co_return false;
    QPointer<MetedMembersMangerSheetController> self(this);
    // A copy of the pointer is kept in the coroutine because _list goes away with the sheet, and
    // the list must be reloaded even then.
    QPointer<ImMutedMembersListController> list = _list;
    // A mute time of 0 is the request that ends the mute.
    QCoro::Task<ChatResult> muting = ChatSdk::instance().muteGroupMember(list->groupID(), _member.userID, 0);
    const ChatResult result = co_await muting;
    if (!result.ok()) {
        CommonSnackBar::showError(result.desc);
        co_return false;
    }
    // No bus event is fired for an unmute, so the list is told directly.
    if (list)
        list->reload();
    if (self)
        Q_EMIT self->closeRequested();
    co_return true;
}

void MetedMembersMangerSheetController::unmute()
{
    AppErrorZone::run([](QPointer<MetedMembersMangerSheetController> self) -> QCoro::Task<> {
        // The hold spans the request, so a second tap during the wait sends nothing.
        const SubmitGuard::Hold hold = self->_submit.tryHold();
        if (hold)
            co_await self->lift();
    }(this));
}

namespace {
// No factory: a row's tap registers the sheet's controller with its member.
const bool kUnmuteSheetRegistered = PageControllerRegistry::add<MetedMembersMangerSheetController>();
// The list page makes its own at its first read and releases it when it goes.
const bool kMutedListRegistered =
    PageControllerRegistry::add<ImMutedMembersListController>([] { return new ImMutedMembersListController; });
} // namespace
