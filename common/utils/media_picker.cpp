/*
 * Fills in the options for the platform's ImagePicker and, where needed, waits for a permission
 * before picking. pickAllowedImage ends in pickImage without bounds, so its image is not fitted to
 * a size. The share sheet anchor is separate and works only from the geometry of an item in a
 * window.
 */
#include "common/utils/media_picker.h"

#include "common/utils/app_permission.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

QCoro::Task<std::optional<QString>> MediaPicker::pickImage(ImageSource source, std::optional<double> maxWidth,
                                                           std::optional<double> maxHeight)
{
    ImagePickOptions options;
    options.maxWidth = maxWidth;
    options.maxHeight = maxHeight;
    options.imageQuality = kImageQuality;
    co_return co_await ImagePicker::instance().pickImage(source, options);
}

QCoro::Task<std::optional<QString>> MediaPicker::pickAllowedImage(QPointer<const QObject> context, ImageSource source,
                                                                   bool albumAsks)
{
    const bool camera = source == ImageSource::camera;
    // An album pick that does not ask skips the whole block and never looks at context.
    if (camera || albumAsks) {
        const AppPermission& gate = camera ? AppPermission::camera : AppPermission::photos;
        bool granted = false;
        // Only the callback sets granted, so a refusal leaves it false. The flag lives in the
        // coroutine frame and stays valid while the wait is suspended.
        co_await gate.checkAndWait(context.data(), gate.permission(), [&granted] { granted = true; });
        // The page may be destroyed during the wait, which clears the QPointer, so context has to
        // be tested after the co_await.
        if (!context || !granted)
            co_return std::nullopt;
    }
    co_return co_await pickImage(source);
}

QCoro::Task<QStringList> MediaPicker::pickMultiImage()
{
    ImagePickOptions options;
    options.maxWidth = kMultiImageMaxSide;
    options.maxHeight = kMultiImageMaxSide;
    options.imageQuality = kImageQuality;
    QStringList files = co_await ImagePicker::instance().pickMultiImage(options, kMaxMultiImages);
    // Not every platform picker honours the limit.
    if (files.size() > kMaxMultiImages)
        files = files.mid(0, kMaxMultiImages);
    co_return files;
}

namespace {

QQuickItem* appOverlay()
{
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        auto* qw = qobject_cast<QQuickWindow*>(w);
        if (qw && qw->isVisible())
            return qw->contentItem();
    }
    return nullptr;
}

} // namespace

QRectF shareSheetOriginAfterDialog(const QRectF& fallback, QQuickItem* overlay)
{
    QQuickItem* box = overlay ? overlay : appOverlay();
    if (!box || !box->window() || box->width() <= 0 || box->height() <= 0)
        return fallback;
    const QPointF topLeft = box->mapToGlobal(QPointF(0, 0));
    const QPointF centre = topLeft + QPointF(box->width() / 2, box->height() / 2);
    // 32 is half the side: a 375 x 812 overlay at the screen origin has its centre at (187.5,
    // 406), so the rectangle starts at (155.5, 374).
    return QRectF(centre.x() - 32, centre.y() - 32, 64, 64);
}
