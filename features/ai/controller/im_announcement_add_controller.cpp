#include "features/ai/controller/im_announcement_add_controller.h"
#include "platform/core/property_update.h"

#include "common/base/error_zone.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/controller/im_announcement_list_controller.h"
#include "features/message/controller/group_announcement_controller.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "platform/router/router.h"
#include "platform/vendors/chat/chat_sdk.h"

#include <QJsonObject>

namespace {

double weightOf(QChar unit)
{
    return unit.unicode() >= 0x4E00 && unit.unicode() <= 0x9FA5 ? 1.0 : 1.0 / 3.0;
}

} // namespace

double ImAnnouncementAddController::calculateLength(const QString& text)
{
    double sum = 0;
    for (QChar unit : text)
        sum += weightOf(unit);
    return sum;
}

QString ImAnnouncementAddController::_truncateText(const QString& text)
{
    double sum = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        sum += weightOf(text.at(i));
        if (sum > kMaxLength)
            return text.left(i);
    }
    return text;
}

void ImAnnouncementAddController::start(const QVariant& arguments)
{
    const QVariantMap args = arguments.toMap();
    const QVariantMap group = args.value(QStringLiteral("groupInfo")).toMap();
    _groupID = group.value(QStringLiteral("groupID")).toString();
    _groupType = group.value(QStringLiteral("groupType")).toString();
    _text = limited(args.value(QStringLiteral("announcementDetail")).toString());
    Q_EMIT textChanged();
}

QString ImAnnouncementAddController::limited(const QString& text) const
{
    return calculateLength(text) > kMaxLength ? _truncateText(text) : text;
}

void ImAnnouncementAddController::confirm(const QString& text)
{
    AppErrorZone::run([](QPointer<ImAnnouncementAddController> self, QString text) -> QCoro::Task<> {
        if (self)
            co_await self->onSetGroupNotification(text);
    }(this, text));
}

QCoro::Task<bool> ImAnnouncementAddController::onSetGroupNotification(QString text)
{
    if (text.isEmpty())
        co_return false;
    QPointer<ImAnnouncementAddController> self(this);
    ChatGroupUpdate update;
    update.groupID = _groupID;
    update.groupType = _groupType;
    update.notification = text;
    SubmitGuard::Hold hold = _submit.tryHold();
    if (!hold)
        co_return false;
    QCoro::Task<ChatResult> setting = ChatSdk::instance().setGroupInfo(update);
    const ChatResult result = co_await setting;
    hold.release();
    if (!result.ok()) {
        CommonSnackBar::showError(result.desc);
        co_return false;
    }
    eventBus().fire(MessageEvent{202, QVariant()});
    if (self)
        Router::instance().back();
    co_return true;
}

void ImAnnouncementDetailController::start(const QVariant& arguments)
{
    const QVariant item = arguments.toMap().value(QStringLiteral("imGroupNotificationItem"));
    const QJsonObject json = item.canConvert<QJsonObject>() ? item.toJsonObject() : QJsonObject::fromVariantMap(item.toMap());
    const QVariantMap row = im_announcement::rowOf(ImGroupNotificationListEntity::fromJson(json), true);
    ImAnnouncementEntry entry;
    entry.avatar = row.value(QStringLiteral("avatar")).toString();
    entry.nickname = row.value(QStringLiteral("nickname")).toString();
    entry.timeText = row.value(QStringLiteral("timeText")).toString();
    entry.notification = row.value(QStringLiteral("notification")).toString();
    updateProperty(this, _entry, std::move(entry), &ImAnnouncementDetailController::entryChanged);
}
