#include "host/plugins/desktop_share_sheet.h"

#include "common/widgets/common_snack_bar.h"
#include "l10n/lt_runtime.h"
#include "platform/vendors/clipboard/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

namespace {

ShareResult copiedAndSaid()
{
    CommonSnackBar::showSuccess(LtRuntime::textByKey(QStringLiteral("copied_to_clipboard")));
    return ShareResult(ShareResult::Status::success, QString::fromLatin1(DesktopShareSheet::copiedToClipboard));
}

} // namespace

QCoro::Task<ShareResult> DesktopShareSheet::shareText(QString text, QString subject, QRectF origin)
{
    co_await RecordingShareSheet::shareText(text, subject, origin);
    if (text.trimmed().isEmpty())
        co_return ShareResult(ShareResult::Status::unavailable);
    Clipboard::instance().setText(text);
    co_return copiedAndSaid();
}

QCoro::Task<ShareResult> DesktopShareSheet::shareFiles(QStringList paths, QString text, QString subject, QRectF origin)
{
    co_await RecordingShareSheet::shareFiles(paths, text, subject, origin);
    if (!text.trimmed().isEmpty()) {
        Clipboard::instance().setText(text);
        co_return copiedAndSaid();
    }
    const QImage picture = paths.isEmpty() ? QImage() : QImage(paths.first());
    if (picture.isNull() || !QGuiApplication::clipboard())
        co_return ShareResult(ShareResult::Status::unavailable);
    QGuiApplication::clipboard()->setImage(picture);
    co_return copiedAndSaid();
}

QCoro::Task<ShareResult> DesktopShareSheet::shareUri(QUrl uri, QRectF origin)
{
    QCoro::Task<ShareResult> sharing = ShareSheet::shareUri(std::move(uri), origin);
    co_return co_await sharing;
}
