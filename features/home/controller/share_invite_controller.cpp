/*
 * Shares a link or a picture through the platform's sheet and keeps
 * ScreenshotController::isShareSheetOpen true for as long as a controller object lives. The static
 * functions create that object, await share() and let its destruction reset the flag.
 */
#include "features/home/controller/share_invite_controller.h"

#include "common/log/logger.h"
#include "features/home/controller/screenshot_controller.h"
#include "platform/vendors/share/share_sheet.h"

#include <QRectF>
#include <memory>

ShareInviteController::ShareInviteController(QString link, QString imagePath, QObject* parent)
    : QObject(parent), _link(std::move(link)), _imagePath(std::move(imagePath))
{
    ScreenshotController::isShareSheetOpen = true;
}

ShareInviteController::~ShareInviteController()
{
    ScreenshotController::isShareSheetOpen = false;
}

QCoro::Task<> ShareInviteController::share()
{
    try {
        if (_imagePath.isEmpty()) {
            co_await ShareSheet::instance().shareText(_link, QString(), QRectF());
        } else {
            const QStringList files{_imagePath};
            co_await ShareSheet::instance().shareFiles(files, _link, QString(), QRectF());
        }
    } catch (const std::exception& e) {
        // A failure ends here as a log line, so callers awaiting the sheet see it finish normally.
        logger.w(QStringLiteral("share: the sheet failed: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<> ShareInviteController::shareLink(QString link)
{
    // A blank link returns before the object exists, so the flag is never raised.
    if (link.trimmed().isEmpty())
        co_return;
    // The coroutine frame owns the object across the await, so the flag stays set until share()
    // has finished.
    auto sheet = std::make_unique<ShareInviteController>(link);
    co_await sheet->share();
}

QCoro::Task<> ShareInviteController::shareImage(QString path)
{
    auto sheet = std::make_unique<ShareInviteController>(QString(), path);
    co_await sheet->share();
}
