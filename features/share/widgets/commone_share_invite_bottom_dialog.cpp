/*
 * Checks captured bytes by decoding them, writes them to a temp PNG and opens a dismissible router
 * dialog on that file's URL. The poster key travels to the QML page beside the image, so page and
 * C++ name the same poster. The coroutine stays suspended until the dialog call completes.
 */
#include "features/share/widgets/commone_share_invite_bottom_dialog.h"

#include "common/log/logger.h"
#include "features/share/controller/invite_share_actions.h"
#include "platform/router/router.h"

#include <QImage>
#include <QUrl>

QString CommoneShareInviteBottomDialog::screenshotPosterKey()
{
    return QStringLiteral("screenshotPoster");
}

QCoro::Task<> CommoneShareInviteBottomDialog::show(QByteArray imageBytes)
{
    if (QImage::fromData(imageBytes).isNull()) {
        logger.w(QStringLiteral("screenshot share: not a picture"));
        co_return;
    }
    // The picture goes to the sheet as a file of the temp folder, where the shares write theirs.
    const QString path = InviteShareActions::writeTempPng(imageBytes);
    // Without a file there is no URL to give the page, so the call ends here and no dialog opens.
    if (path.isEmpty())
        co_return;
    DialogOptions options;
    options.name = QStringLiteral("commoneShareInviteBottomDialog");
    options.dismissible = true;
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/share/widgets/CommoneShareInviteBottomDialog.qml"));
    page.properties = QVariantMap{{QStringLiteral("image"), QUrl::fromLocalFile(path).toString()},
                                  {QStringLiteral("posterKey"), screenshotPosterKey()}};
    co_await Router::instance().dialog(page, options);
}
