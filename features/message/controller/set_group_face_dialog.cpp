#include "features/message/controller/set_group_face_dialog.h"

#include "common/log/logger.h"
#include "common/widgets/common_snack_bar.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "l10n/lt_text.h"
#include "platform/router/router.h"
#include "platform/vendors/chat/chat_sdk.h"

#include <QPointer>

QCoro::Task<bool> SetGroupFaceDialogController::changeUserParentFather(QString path)
{
    QPointer<SetGroupFaceDialogController> self(this);
    QString url;
    try {
        url = co_await _uploads.baseUploadImage(path, 1);
    } catch (const std::exception& e) {
        logger.w(QStringLiteral("group picture upload failed: ") + QString::fromUtf8(e.what()));
    }
    if (!self)
        co_return false;
    if (url.isEmpty()) {
        CommonSnackBar::showError(lt("request_failed"));
        co_return false;
    }
    ChatGroupUpdate update;
    update.groupID = groupID();
    update.groupType = groupType();
    update.faceUrl = url;
    QCoro::Task<ChatResult> setting = ChatSdk::instance().setGroupInfo(update);
    const ChatResult result = co_await setting;
    if (!result.ok()) {
        CommonSnackBar::showError(result.desc);
        co_return false;
    }
    if (self)
        Router::instance().closeDialog();
    eventBus().fire(MessageEvent{212, url});
    co_return true;
}

void SetGroupFaceDialogController::show(const QVariantMap& groupInfo)
{
    showDialog(QStringLiteral("SetGroupFaceDialog.qml"), QStringLiteral("setGroupFaceDialog"), groupInfo);
}
