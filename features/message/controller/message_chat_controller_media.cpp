// The chat's pictures and videos: the picker's folder and files, checked, uploaded and sent one by one.
#include "features/message/controller/message_chat_controller.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/widgets/common_snack_bar.h"
#include "features/message/controller/chat_media.h"
#include "l10n/lt_text.h"
#include "platform/vendors/chat/chat_sdk.h"

#include <QDir>
#include <QStandardPaths>
#include <QUrl>

// ---- pictures and videos ------------------------------------------------------------------------------

void MessageChatController::sendFiles(const QVariantList& files)
{
    QStringList paths;
    for (const QVariant& f : files) {
        const QString text = f.toUrl().isLocalFile() ? f.toUrl().toLocalFile() : f.toString();
        const QUrl url(text);
        paths.append(url.isLocalFile() ? url.toLocalFile() : text);
    }
    // The lambda takes its state as parameters, not captures: parameters are copied into the
    // coroutine frame, whereas captures would die with the temporary lambda at the end of this
    // statement.
    AppErrorZone::run([](QPointer<MessageChatController> self, QStringList paths) -> QCoro::Task<> {
        if (self)
            co_await self->sendPickedFiles(paths);
    }(QPointer<MessageChatController>(this), paths));
}

void MessageChatController::pickerFailed(const QString& reason)
{
    logger.w(QStringLiteral("media picker unavailable: %1").arg(reason));
    CommonSnackBar::showError(lt("im_file_picker_failed"));
}

QUrl MessageChatController::mediaFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QUrl::fromLocalFile(!pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath());
}

// Returns how many files sendMedia accepted; a run cut short by closing returns the count so far.
// The paths come by value because the coroutine outlives the caller's list.
QCoro::Task<int> MessageChatController::sendPickedFiles(QStringList paths)
{
    if (paths.isEmpty() || (isGroup() && _leftGroup))
        co_return 0;
    const ChatMedia::Checked checked = ChatMedia::check(paths);
    if (!checked.error.isEmpty()) {
        CommonSnackBar::showError(checked.error);
        co_return 0;
    }
    // A refused file says why; the others are sent all the same.
    for (const QString& reason : checked.refused)
        CommonSnackBar::showError(reason);
    QPointer<MessageChatController> self(this);
    int sent = 0;
    for (const ChatMedia::Pick& pick : checked.files) {
        // Preparing inside the loop keeps one file's bytes in memory at a time; empty bytes mean
        // the file could not be prepared, and it is skipped.
        const ChatMedia::Prepared prepared = ChatMedia::prepare(pick);
        if (prepared.bytes.isEmpty()) {
            CommonSnackBar::showError(lt("im_media_file_type_unsupported"));
            continue;
        }
        QCoro::Task<ChatValue<QString>> uploading = ChatSdk::instance().uploadMedia(prepared.bytes, prepared.fileName);
        const ChatValue<QString> url = co_await uploading;
        // The pointer is tested before _closed, which is a member and unreadable once the
        // controller is gone.
        if (!self || _closed)
            co_return sent;
        if (!url.ok()) {
            logger.d(QStringLiteral("media upload failed: %1 %2").arg(url.code).arg(url.desc));
            CommonSnackBar::showError(url.desc);
            continue;
        }
        QCoro::Task<bool> sending = sendMedia(pick.elemType, url.data);
        if (co_await sending)
            ++sent;
        // The count lives in the coroutine frame, so it could be raised first; the next round
        // needs a live, open controller again.
        if (!self || _closed)
            co_return sent;
    }
    co_return sent;
}
