#include "features/main/splash/clip_stills.h"

#include <QFileInfo>
#include <QImageReader>
#include <QQmlEngine>

ClipStillProvider::ClipStillProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage ClipStillProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    // Only bundled pictures: the id is a path under qrc:/, never a way out of it. The format comes
    // from the name, never from probing: probing a format no plug-in names (PNG) loads every
    // image plug-in to ask each one.
    const QString path = QStringLiteral(":/") + id;
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    if (requestedSize.width() > 0 && requestedSize.height() > 0)
        reader.setScaledSize(requestedSize);
    const QImage image = reader.read();
    if (size)
        *size = image.size();
    return image;
}

ClipStills* ClipStills::create(QQmlEngine* engine, QJSEngine*)
{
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
