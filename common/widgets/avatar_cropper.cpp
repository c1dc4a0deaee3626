/*
 * Leads a picture from camera or album to a cropped PNG in the temporary directory. choose() asks
 * for the origin and calls pick(), which waits for the platform picker and hands the path to
 * setSource(). Only path and size are kept, so crop() reads the file again and needs it to be
 * still there. Picking runs in coroutines that can outlast this object, which is why they hold it
 * through a QPointer and test it after waiting.
 */
#include "common/widgets/avatar_cropper.h"

#include "common/base/error_zone.h"
#include "common/utils/app_permission.h"
#include "common/utils/media_picker.h"
#include "platform/core/app_paths.h"
#include "platform/router/router.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPointer>

namespace {

Q_LOGGING_CATEGORY(lcCropper, "ravu.account.avatar")

} // namespace

void AvatarCropper::pick(int source)
{
    // The object and source are passed as parameters, not captured: parameters are copied into the
    // coroutine's frame, while captures would die with the temporary lambda at the first
    // suspension.
    AppErrorZone::run([](QPointer<AvatarCropper> self, int src) -> QCoro::Task<> {
        std::optional<QString> path;
        if (src == 0) {
            // The camera waits for its permission; a refusal ends at the settings prompt.
            bool granted = false;
            const std::function<void()> onGranted = [&granted] { granted = true; };
            co_await AppPermission::camera.check(self.data(), AppPermission::camera.permission(), onGranted);
            if (!self || !granted)
                co_return;
        }
        try {
            path = co_await MediaPicker::pickImage(src == 0 ? ImageSource::camera : ImageSource::gallery);
        } catch (const std::exception& e) {
            qCWarning(lcCropper) << "picking failed:" << e.what();
            if (self)
                Q_EMIT self->pickFailed();
            co_return;
        }
        // No path means nothing was picked and ends silently; pickFailed is for a picture that
        // setSource() refuses.
        if (self && path && !self->setSource(*path))
            Q_EMIT self->pickFailed();
    }(this, source));
}

void AvatarCropper::choose()
{
    AppErrorZone::run([](QPointer<AvatarCropper> self) -> QCoro::Task<> {
        RoutePage page;
        page.component = QUrl(QStringLiteral("qrc:/App/common/widgets/SelectPickerMedia.qml"));
        page.properties = {{QStringLiteral("showCancel"), true}, {QStringLiteral("alignment"), int(Qt::AlignHCenter)}};
        const QVariant chosen = co_await Router::instance().bottomSheet(page);
        if (!self)
            co_return;
        // Any other answer, including the empty one of a sheet closed without a choice, picks
        // nothing.
        if (chosen.toString() == QLatin1String("camera"))
            self->pick(0);
        else if (chosen.toString() == QLatin1String("album"))
            self->pick(1);
    }(this));
}

bool AvatarCropper::setSource(const QString& path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    // A picture whose size the reader cannot tell is refused as well. On refusal the previous
    // picture stays in place and no signal is sent.
    if (!reader.canRead() || size.isEmpty())
        return false;
    _sourcePath = path;
    _sourceSize = size;
    Q_EMIT sourceChanged();
    return true;
}

void AvatarCropper::clear()
{
    _sourcePath.clear();
    _sourceSize = {};
    Q_EMIT sourceChanged();
}

void AvatarCropper::cancel()
{
    qCInfo(lcCropper) << ">>>>>croppedFile:" << "null";
    clear();
}

QString AvatarCropper::crop(double x, double y, double side) const
{
    if (_sourcePath.isEmpty())
        return {};
    QImageReader reader(_sourcePath);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    const int maxSide = qMin(image.width(), image.height());
    // The side is clamped first because the ranges of left and top depend on it. For a 300 x 200
    // picture, x 250, y -10 and side 400 give side 200, left 100 and top 0.
    const int s = qBound(1, int(side), maxSide);
    const int left = qBound(0, int(x), image.width() - s);
    const int top = qBound(0, int(y), image.height() - s);
    const QImage square = image.copy(left, top, s, s).scaled(outputSide, outputSide, Qt::IgnoreAspectRatio,
                                                              Qt::SmoothTransformation);
    QDir dir(AppPaths::temp());
    if (!dir.mkpath(QStringLiteral("avatar_crop")))
        return {};
    // The milliseconds in the name keep crops made at different moments in separate files.
    const QString out = dir.filePath(QStringLiteral("avatar_crop/avatar_%1.png").arg(QDateTime::currentMSecsSinceEpoch()));
    if (!square.save(out, "PNG")) {
        qCWarning(lcCropper) << "the cropped picture could not be written";
        return {};
    }
    qCInfo(lcCropper) << ">>>>>croppedFile:" << QFileInfo(out).fileName();
    return out;
}
