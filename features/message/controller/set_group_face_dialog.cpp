/*
 * Runs upload, group update and announcement as a chain in which each step needs the one before to
 * succeed. An address the group did not take is therefore never announced on the bus.
 */
#include "features/message/controller/set_group_face_dialog.h"

#include "common/log/logger.h"
#include "common/widgets/common_snack_bar.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "l10n/lt_text.h"
#include "platform/vendors/chat/chat_sdk.h"

#include <QPointer>

QCoro::Task<bool> SetGroupFaceDialogController::changeUserParentFather(QString path)
{
    // The upload suspends this coroutine and the dialog may be destroyed meanwhile, so the pointer
    // is tested before anything else of the object is used.
    QPointer<SetGroupFaceDialogController> self(this);
    QString url;
    // A throw is logged and leaves the address empty, so it ends in the same error message as an
    // upload that returned nothing.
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
    update.faceUrl = url;
    if (!co_await updateGroup(std::move(update)))
        co_return false;
    eventBus().fire(MessageEvent{212, url});
    co_return true;
}

void SetGroupFaceDialogController::show(const QVariantMap& groupInfo, const QString& picturePath)
{
    showDialog(QStringLiteral("SetGroupFaceDialog.qml"), QStringLiteral("setGroupFaceDialog"), groupInfo,
               {{QStringLiteral("groupInfo"), groupInfo}, {QStringLiteral("picturePath"), picturePath}});
}
