/*
 * Loads a picture from a local file, a resource or the network and paints it with rounded corners.
 * load() answers from the cache, reads a local file on the spot or starts a request, and hands the
 * outcome to finish(), which stores the picture, sets implicit size and status, and asks for the
 * repaint that paint() serves. The cache is shared by all items and keyed by the resolved URL.
 * _reply and _loads tie each item to its latest load, so a late result of an earlier one is not
 * shown.
 */
#include "common/widgets/rounded_image.h"
#include "common/base/error_zone.h"
#include "common/network/tls_warm_up.h"
#include "platform/core/property_update.h"

#include <QCache>
#include <QFile>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QPainter>
#include <QQmlEngine>
#include <QQmlFile>

namespace {
// Decoded pictures by URL, at most about 32 MB of pixels.
QCache<QUrl, QImage>& cache()
{
    static QCache<QUrl, QImage> pictures(32 * 1024 * 1024);
    return pictures;
}

int costOf(const QImage& image)
{
    return int(std::min<qsizetype>(image.sizeInBytes(), std::numeric_limits<int>::max()));
}
} // namespace

RoundedImage::RoundedImage(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

RoundedImage::~RoundedImage()
{
    // abort() emits finished() before it returns, so the handler is disconnected first; it would
    // otherwise run finish() on an item that is being destroyed.
    if (_reply) {
        disconnect(_reply, nullptr, this, nullptr);
        _reply->abort();
        _reply->deleteLater();
    }
}

void RoundedImage::setSource(const QUrl& source)
{
    if (!updateProperty(this, _source, source, &RoundedImage::sourceChanged))
        return;
    // During creation the load is left to componentComplete(), so a source set in QML is loaded
    // once.
    if (isComponentComplete())
        load();
}

void RoundedImage::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, _radius))
        return;
    _radius = radius;
    Q_EMIT radiusChanged();
    update();
}

void RoundedImage::setFillMode(int mode)
{
    if (updateProperty(this, _fillMode, mode, &RoundedImage::fillModeChanged))
        update();
}

void RoundedImage::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    load();
}

void RoundedImage::setStatus(Status status)
{
    updateProperty(this, _status, status, &RoundedImage::statusChanged);
}

void RoundedImage::load()
{
    // Marks a waiting load as stale: if load 4 waits for TLS and load 5 begins, load 4 wakes,
    // finds 5 here and stops.
    ++_loads;
    if (_reply) {
        disconnect(_reply, nullptr, this, nullptr);
        _reply->abort();
        _reply->deleteLater();
        _reply = nullptr;
    }
    _image = QImage();
    if (_source.isEmpty()) {
        setImplicitSize(0, 0);
        setStatus(Null);
        update();
        return;
    }
    const QUrl url = qmlEngine(this) ? qmlEngine(this)->baseUrl().resolved(_source) : _source;
    if (const QImage* cached = cache().object(url)) {
        finish(*cached);
        return;
    }
    if (QQmlFile::isLocalFile(url)) {
        QImageReader reader(QQmlFile::urlToLocalFileOrQrc(url));
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        // A failure is not cached, so a later load tries again. The cache owns the new QImage and
        // deletes it at once if it costs more than the whole limit; finish() has its own copy.
        if (!image.isNull())
            cache().insert(url, new QImage(image), costOf(image));
        finish(image);
        return;
    }
    QQmlEngine* engine = qmlEngine(this);
    QNetworkAccessManager* nam = engine ? engine->networkAccessManager() : nullptr;
    if (!nam) {
        finish(QImage());
        return;
    }
    setStatus(Loading);
    if (TlsWarmUp::mustWait(url)) {
        // The request would load the TLS back end on the UI thread: wait for its own thread.
        AppErrorZone::run(this, [this, generation = _loads]() -> OwnedTask {
            co_await TlsWarmUp::ready();
            if (_loads == generation)
                load();
        });
        return;
    }
    _reply = nam->get(QNetworkRequest(url));
    connect(_reply, &QNetworkReply::finished, this, [this, url, reply = _reply]() {
        if (!reply)
            return;
        reply->deleteLater();
        if (reply != _reply)
            return;
        // Cleared before finish(), whose status signal may lead to a new source: load() must not
        // find this finished reply still current.
        _reply = nullptr;
        QImage image;
        if (reply->error() == QNetworkReply::NoError) {
            QImageReader reader(reply.data());
            reader.setAutoTransform(true);
            image = reader.read();
        }
        if (!image.isNull())
            cache().insert(url, new QImage(image), costOf(image));
        finish(image);
    });
}

void RoundedImage::finish(const QImage& image)
{
    _image = image;
    setImplicitSize(image.width(), image.height());
    setStatus(image.isNull() ? Error : Ready);
    update();
}

void RoundedImage::paint(QPainter* painter)
{
    if (_image.isNull() || width() <= 0 || height() <= 0)
        return;
    const QRectF box(0, 0, width(), height());
    QRectF target = box;
    QRectF sourceRect(QPointF(0, 0), QSizeF(_image.size()));
    const QSizeF imageSize = _image.size();
    if (_fillMode == PreserveAspectFit) {
        const QSizeF fitted = imageSize.scaled(box.size(), Qt::KeepAspectRatio);
        target = QRectF(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    } else if (_fillMode == PreserveAspectCrop) {
        // The part of the picture that covers the box, centred.
        const QSizeF shown = box.size().scaled(imageSize, Qt::KeepAspectRatio);
        // A 120 x 80 picture in an 80 x 80 box shows an 80 x 80 part that starts at x = (120 - 80)
        // / 2 = 20.
        sourceRect = QRectF(QPointF((imageSize.width() - shown.width()) / 2, (imageSize.height() - shown.height()) / 2),
                            shown);
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (_radius <= 0) {
        painter->drawImage(target, _image, sourceRect);
        return;
    }
    // Filling a rounded rectangle with the picture keeps the corners antialiased (a clip path
    // would not).
    QTransform toTarget;
    // The steps apply to a picture point in reverse order: move the shown part's corner to 0,
    // scale, then move to the target. With x from 20 to 100 shown in an 80-wide box, 20 lands on 0
    // and 100 on 80.
    toTarget.translate(target.x(), target.y());
    toTarget.scale(target.width() / sourceRect.width(), target.height() / sourceRect.height());
    toTarget.translate(-sourceRect.x(), -sourceRect.y());
    QBrush brush(_image);
    brush.setTransform(toTarget);
    // Half the shorter side is the most a corner can take: a radius of 50 on a 64 x 64 target
    // becomes 32, a circle.
    const qreal r = std::min(_radius, std::min(target.width(), target.height()) / 2);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(target, r, r);
}
