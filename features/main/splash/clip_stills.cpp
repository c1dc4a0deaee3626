/*
 * Serves bundled stills to QML through an image provider and can decode one ahead of time. url()
 * turns a qrc address into a provider address, and the provider's requestImage() then reads that
 * picture. prefetch() leaves a running decode in a one-place slot shared under a mutex, and the
 * next request empties that slot.
 */
#include "features/main/splash/clip_stills.h"
#include "platform/core/own_thread.h"

#include <QFileInfo>
#include <QImageReader>
#include <QQmlEngine>

#include <future>
#include <mutex>
#include <optional>

namespace {

QImage readStill(const QString& id, const QSize& requestedSize)
{
    // Only bundled pictures: the id is a path under qrc:/, never a way out of it. The format comes
    // from the name, never from probing: probing a format no plug-in names (PNG) loads every
    // image plug-in to ask each one.
    const QString path = QStringLiteral(":/") + id;
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    // QSize() is -1 by -1, so a request without a size keeps the picture's own.
    if (requestedSize.width() > 0 && requestedSize.height() > 0)
        reader.setScaledSize(requestedSize);
    return reader.read();
}

struct Prefetched
{
    QString id;
    std::shared_future<QImage> image;
};

std::mutex g_prefetchMutex;
std::optional<Prefetched> g_prefetched;

} // namespace

ClipStillProvider::ClipStillProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage ClipStillProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    std::optional<Prefetched> prefetched;
    {
        const std::lock_guard lock(g_prefetchMutex);
        // Takes the slot whatever picture is asked for, and leaves the lock before get() below can
        // wait for the decode.
        prefetched.swap(g_prefetched);
    }
    const bool fullSize = requestedSize.width() <= 0 || requestedSize.height() <= 0;
    const QImage image = prefetched && prefetched->id == id && fullSize ? prefetched->image.get()
                                                                        : readStill(id, requestedSize);
    if (size)
        *size = image.size();
    return image;
}

void ClipStills::prefetch(const QString& path)
{
    std::shared_future<QImage> image = startOnOwnThread([path] { return readStill(path, QSize()); });
    const std::lock_guard lock(g_prefetchMutex);
    // A second prefetch before any request replaces the first.
    g_prefetched = Prefetched{path, std::move(image)};
}

ClipStills* ClipStills::create(QQmlEngine* engine, QJSEngine*)
{
    // The engine takes ownership of the provider.
    if (engine && !engine->imageProvider(QLatin1String(kProviderId)))
        engine->addImageProvider(QLatin1String(kProviderId), new ClipStillProvider());
    return new ClipStills();
}

QString ClipStills::url(const QString& picture) const
{
    static const QString bundled = QStringLiteral("qrc:/");
    if (!picture.startsWith(bundled))
        return picture;
    return QStringLiteral("image://") + QLatin1String(kProviderId) + QLatin1Char('/') + picture.mid(bundled.size());
}
