#include "features/ai/controller/im_announcement_list_controller.h"
#include "features/ai/repository/ai_repository.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "features/message/apis/im_repository.h"
#include "features/message/group_permission_service.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "platform/core/clock.h"
#include "platform/core/injection_points.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QDateTime>
#include <QPointer>

namespace im_announcement {

QString timeText(const std::optional<qint64>& createTime, bool utc)
{
    if (!createTime)
        return QString();
    const QDateTime at = utc ? QDateTime::fromMSecsSinceEpoch(*createTime, Qt::UTC) : QDateTime::fromMSecsSinceEpoch(*createTime);
    return at.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

QVariantMap rowOf(const ImGroupNotificationListEntity& entry, bool utc)
{
    return {{QStringLiteral("avatar"), entry.changeHeadImg.value_or(QString())},
            {QStringLiteral("nickname"), entry.changeNickname.value_or(QString())},
            {QStringLiteral("timeText"), timeText(entry.createTime, utc)},
            {QStringLiteral("notification"), entry.notification.value_or(QString())}};
}

} // namespace im_announcement

namespace {
const QString kListener = QStringLiteral("ImAnnouncementListController::onMessageEvent");
} // namespace

ImAnnouncementListController::~ImAnnouncementListController()
{
    _token->cancel();
    disconnect(_permissions);
    _messageEventSubscription.cancel();
    InjectionPoints::report(kListener, false);
}

void ImAnnouncementListController::start(const QVariant& arguments)
{
    _groupInfo = arguments.toMap().value(QStringLiteral("groupInfo")).toMap();
    _groupID = _groupInfo.value(QStringLiteral("groupID")).toString();
    AppErrorZone::run(getAnnouncementList());
    _checkPermission();
    _listenPermissionChanges();
    _messageEventSubscription = eventBus().on<MessageEvent>([this](const MessageEvent& e) {
        if (e.msg_type != 202)
            return;
        // The back end records the new text a moment after the chat service took it.
        AppErrorZone::run([](QPointer<ImAnnouncementListController> self) -> QCoro::Task<> {
            co_await Clock::instance().delay(1000);
            if (self)
                co_await self->getAnnouncementList();
        }(this));
    });
    InjectionPoints::report(kListener, true);
}

QCoro::Task<> ImAnnouncementListController::getAnnouncementList()
{
    QPointer<ImAnnouncementListController> self(this);
    const std::shared_ptr<CancelToken> token = _token;
    QCoro::Task<std::optional<QList<ImGroupNotificationListEntity>>> asking =
        AiRepository::getImGroupNotification(_groupID, QStringLiteral("100"), token);
    const std::optional<QList<ImGroupNotificationListEntity>> list = co_await asking;
    if (!self || token->isCancelled())
        co_return;
    ++_completedLoads;
    if (!list)
        co_return; // a failed read keeps what the list showed
    _entries = *list;
    Q_EMIT entriesChanged();
}

QVariantList ImAnnouncementListController::entries() const
{
    QVariantList out;
    for (const ImGroupNotificationListEntity& e : _entries)
        out.append(im_announcement::rowOf(e, false));
    return out;
}

void ImAnnouncementListController::openAdd()
{
    if (!_canManage)
        return;
    Router::instance().toNamed(QStringLiteral("/ravu/ai/imAnnouncementAddPage"),
                               QVariantMap{{QStringLiteral("groupInfo"), _groupInfo}, {QStringLiteral("announcementDetail"), QString()}});
}

void ImAnnouncementListController::openEntry(int index)
{
    if (index < 0 || index >= _entries.size())
        return;
    const ImGroupNotificationListEntity& entry = _entries.at(index);
    const QString text = entry.notification.value_or(QString());
    if (_canManage) {
        Router::instance().toNamed(QStringLiteral("/ravu/ai/imAnnouncementAddPage"),
                                   QVariantMap{{QStringLiteral("groupInfo"), _groupInfo}, {QStringLiteral("announcementDetail"), text}});
        return;
    }
    Router::instance().toNamed(QStringLiteral("/ravu/ai/imAnnouncementDetailPage"),
                               QVariantMap{{QStringLiteral("groupInfo"), _groupInfo},
                                           {QStringLiteral("announcementDetail"), text},
                                           {QStringLiteral("imGroupNotificationItem"), entry.toJson().toVariantMap()}});
}

void ImAnnouncementListController::_setCanManage(bool value)
{
    updateProperty(this, _canManage, value, &ImAnnouncementListController::canManageChanged);
}

void ImAnnouncementListController::_checkPermission()
{
    GroupPermissionService* service = GroupPermissionService::instance();
    if (service->role(_groupID)) {
        _setCanManage(service->isAdminOrOwner(_groupID));
        return;
    }
    logger.d(QStringLiteral("检查群权限失败: no role for the group"));
    const int role = _groupInfo.value(QStringLiteral("role")).toInt();
    _setCanManage(role == ChatGroupRole::admin || role == ChatGroupRole::owner);
}

void ImAnnouncementListController::_listenPermissionChanges()
{
    GroupPermissionService* service = GroupPermissionService::instance();
    _permissions = connect(service, &GroupPermissionService::permissionStream, this, [this, service](const GroupPermissionEvent& e) {
        if (e.groupID != _groupID)
            return;
        if (e.type == GroupPermissionEventType::init || e.type == GroupPermissionEventType::roleChanged
            || e.type == GroupPermissionEventType::ownerChanged)
            _setCanManage(service->isAdminOrOwner(_groupID));
    }, Qt::QueuedConnection);
}
