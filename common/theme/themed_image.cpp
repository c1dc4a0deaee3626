/*
 * Loads pictures and paints them at the exact device pixel size, sharing the work between items
 * through two process-wide caches. A changed path goes through reload(), which tries the source
 * and then the fallback, takes a parsed asset from the first cache or the file, and sets status
 * and implicit size. A changed tint, recolouring or fit only asks for a repaint. paint() works out
 * the target rectangle, builds a key from all that affects the pixels, and takes the image from
 * the second cache or renders it. One lock guards both caches and the shared SVG renderers.
 */
#include "common/theme/themed_image.h"

#include "platform/core/property_update.h"

#include <QCache>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>
#include <QUrl>
#include <cmath>

// One parsed file, shared as const by the cache and the items that show it. Either svgData and
// renderer are filled or raster is, as isSvg tells.
struct ThemedImageAsset
{
    // Identifies the file's content; it also ends the key of each image rendered from it.
    QString id;
    bool isSvg = false;
    // Kept beside the parsed renderer because recolouring edits this text and parses it again.
    QByteArray svgData;
    /// Parsed once; drawn only under the cache's lock.
    std::unique_ptr<QSvgRenderer> renderer;
    QImage raster;
    // The SVG's default size or the raster's size in pixels; the aspect ratio of every fit comes
    // from it.
    QSizeF natural;
};

namespace {

// The formats Qt decodes itself are read without asking every image plug-in whether it knows the
// file: that question loads all of them.
QImage readRaster(const QString& file)
{
    const QByteArray suffix = QFileInfo(file).suffix().toLower().toLatin1();
    if (suffix == "png" || suffix == "bmp" || suffix == "ppm" || suffix == "xpm") {
        QImageReader reader(file, suffix);
        // The reader now trusts the suffix. A file whose content does not match its name fails
        // here and gets a second chance in QImage(file) below, which may look at the content.
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (!image.isNull())
            return image;
    }
    return QImage(file);
}

// Pictures are shared by the whole process: a page opened again, or a list of like tiles, neither parses
// an SVG nor renders one a second time. Paint can run on a render thread, hence the lock.
struct ThemedImageCache
{
    QMutex lock;
    // Limited by cost in bytes, here 12 MiB. The entries are shared pointers, so an evicted asset
    // lives on while an item still holds it.
    QCache<QString, std::shared_ptr<const ThemedImageAsset>> assets{12 << 20};
    QCache<QString, QImage> rendered{16 << 20};
};

ThemedImageCache& themedImageCache()
{
    static ThemedImageCache cache;
    return cache;
}

// Emptied when the application goes: a parsed SVG may hold fonts, which must not outlive it. Called
// where pictures are loaded, on the GUI thread.
void emptyCacheWithTheApplication()
{
    // Remembers the application the clean-up was added for, so later loads under it do not add it
    // again.
    static QCoreApplication* emptiedWith = nullptr;
    if (!QCoreApplication::instance() || emptiedWith == QCoreApplication::instance())
        return;
    emptiedWith = QCoreApplication::instance();
    qAddPostRoutine([] {
        ThemedImageCache& c = themedImageCache();
        QMutexLocker locked(&c.lock);
        c.assets.clear();
        c.rendered.clear();
    });
}

// An app resource never changes; a file on disk is known again only while its size and time stand.
QString assetIdentity(const QString& file)
{
    if (file.startsWith(QLatin1Char(':')))
        return file;
    // A file of 2048 bytes changed at time 1000 gets "path|2048|1000". Overwriting it changes the
    // identity, so neither cache returns the old picture.
    const QFileInfo info(file);
    return file + QLatin1Char('|') + QString::number(info.size()) + QLatin1Char('|') +
           QString::number(info.lastModified().toMSecsSinceEpoch());
}

// The parsed picture of a file, or null when it is missing or no picture.
std::shared_ptr<const ThemedImageAsset> loadAsset(const QString& file)
{
    emptyCacheWithTheApplication();
    const QString id = assetIdentity(file);
    ThemedImageCache& cache = themedImageCache();
    {
        // Held for the lookup only: reading and parsing below run unlocked, so a slow load does
        // not hold up painting.
        QMutexLocker locked(&cache.lock);
        // The cache owns the object behind this pointer, so the shared pointer is copied while the
        // lock is still held.
        if (auto* known = cache.assets.object(id))
            return *known;
    }
    // Asked only for a file not yet known: every picture of a page would look its path up twice.
    if (!QFile::exists(file))
        return nullptr;
    auto asset = std::make_shared<ThemedImageAsset>();
    asset->id = id;
    if (file.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return nullptr;
        asset->svgData = f.readAll();
        asset->renderer = std::make_unique<QSvgRenderer>(asset->svgData);
        // A file that fails to parse is not cached, so the next load tries it again.
        if (!asset->renderer->isValid())
            return nullptr;
        asset->isSvg = true;
        asset->natural = asset->renderer->defaultSize();
    } else {
        const QImage img = readRaster(file);
        if (img.isNull())
            return nullptr;
        asset->raster = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        asset->natural = asset->raster.size();
    }
    // The cost is the bytes held, and the 1 keeps it above zero. A 100 × 50 raster costs 100 × 50
    // × 4 + 1 = 20001; an SVG counts its text, not its parsed form.
    const qsizetype cost = asset->svgData.size() + asset->raster.sizeInBytes() + 1;
    std::shared_ptr<const ThemedImageAsset> shared = std::move(asset);
    QMutexLocker locked(&cache.lock);
    // QCache deletes an object at once when its cost exceeds the whole limit. The caller's own
    // shared pointer keeps the asset alive in that case.
    cache.assets.insert(id, new std::shared_ptr<const ThemedImageAsset>(shared), cost);
    return shared;
}

} // namespace

ThemedImage::ThemedImage(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, [this]() { updateImplicitSize(); update(); });
    // The target rectangle and the rendered pixel size both follow the item's size.
    connect(this, &QQuickItem::heightChanged, this, [this]() { update(); });
}

// Turns a path into one that QFile can open. "assets/a.svg" becomes ":/assets/a.svg", and
// "qrc:/a.svg" loses three letters to become ":/a.svg".
QString ThemedImage::resourcePath(const QString& path)
{
    if (path.startsWith(QStringLiteral("assets/")))
        return QStringLiteral(":/") + path;
    if (path.startsWith(QStringLiteral("qrc:")))
        return path.mid(3);
    if (path.startsWith(QStringLiteral("file:")))
        return QUrl(path).toLocalFile();
    return path;
}

// Tells only that the file is there, not that it can be decoded.
bool ThemedImage::assetExists(const QString& path)
{
    return !path.isEmpty() && QFile::exists(resourcePath(path));
}

void ThemedImage::setSource(const QString& source)
{
    if (updateProperty(this, _source, source, &ThemedImage::sourceChanged))
        reload();
}

void ThemedImage::setFallbackSource(const QString& source)
{
    if (updateProperty(this, _fallback, source, &ThemedImage::sourceChanged))
        reload();
}

void ThemedImage::setTint(const QColor& tint)
{
    // A fully transparent tint would hide the picture; it means "own colours".
    const QColor t = tint.isValid() && tint.alpha() > 0 ? tint : QColor();
    if (updateProperty(this, _tint, t, &ThemedImage::tintChanged))
        update();
}

void ThemedImage::setRecolor(const QVariantMap& recolor)
{
    // The parsed asset stays as it is: the colours are part of the paint key, so the next paint
    // finds or renders a matching image.
    if (updateProperty(this, _recolor, recolor, &ThemedImage::tintChanged))
        update();
}

void ThemedImage::setFit(const QString& fit)
{
    if (updateProperty(this, _fit, fit, &ThemedImage::fitChanged))
        update();
}

void ThemedImage::setImage(const ExImage& image)
{
    // Without the _fromImage test, a first entry equal to a default ExImage would be skipped and
    // its size rules never applied.
    if (_fromImage && image == _image)
        return;
    _image = image;
    _fromImage = true;
    setTint(image.tint);
    setFit(image.fitName());
    // Both paths are set directly, not through their setters, so that reload() runs once with the
    // new pair and never with a new source beside an old fallback.
    _source = image.path;
    _fallback = image.fallbackPath;
    Q_EMIT imageChanged();
    Q_EMIT sourceChanged();
    reload();
}

void ThemedImage::reload()
{
    // Kept to tell at the end whether the outcome changed.
    const Status before = _status;
    const QString loadedBefore = _loaded;
    _asset.reset();
    _natural = QSizeF();
    _loaded.clear();
    _cacheKey.clear();
    // Null means that nothing was asked for. Otherwise Error stands until a candidate loads.
    _status = _source.isEmpty() && _fallback.isEmpty() ? Null : Error;
    for (const QString& candidate : {_source, _fallback}) {
        if (candidate.isEmpty())
            continue;
        _asset = loadAsset(resourcePath(candidate));
        if (!_asset)
            continue;
        _isSvg = _asset->isSvg;
        _natural = _asset->natural;
        _loaded = candidate;
        _status = Ready;
        break;
    }
    updateImplicitSize();
    // Going from one loaded path to another leaves the status at Ready, yet loadedPath and
    // naturalSize share this signal, so the path is compared too.
    if (_status != before || _loaded != loadedBefore)
        Q_EMIT statusChanged();
    update();
}

void ThemedImage::updateImplicitSize()
{
    // An entry's size wins; an unset side follows the picture's aspect ratio, or its own size.
    double w = _fromImage ? _image.width : ExImage::unset;
    double h = _fromImage ? _image.height : ExImage::unset;
    const bool hasNatural = _natural.width() > 0 && _natural.height() > 0;
    // An infinite size cannot serve as an implicit size, so it counts as unset.
    if (std::isinf(w))
        w = ExImage::unset;
    if (std::isinf(h))
        h = ExImage::unset;
    if (w < 0 && h < 0) {
        w = hasNatural ? _natural.width() : 0;
        h = hasNatural ? _natural.height() : 0;
    } else if (w < 0) {
        // A 40 × 20 picture with a height of 10 gets a width of 10 × 40 / 20 = 20. With no natural
        // size the item becomes a square.
        w = hasNatural ? h * _natural.width() / _natural.height() : h;
    } else if (h < 0) {
        h = hasNatural ? w * _natural.height() / _natural.width() : w;
    }
    // A picture set by path takes no room unless it is loaded, while an entry keeps its size so
    // that the layout does not jump.
    if (_status != Ready && !_fromImage) {
        w = 0;
        h = 0;
    }
    setImplicitSize(w, h);
}

// Where the whole picture goes, centred in the item. A 100 × 50 picture in a 200 × 200 item has sx
// 2 and sy 4: contain gives 200 × 100 and cover 400 × 200. A fit name not listed acts as contain,
// as does scaleDown for an SVG, which may be enlarged without loss.
QRectF ThemedImage::targetRect() const
{
    const QRectF box(0, 0, width(), height());
    if (_natural.isEmpty() || box.isEmpty())
        return box;
    const double sx = box.width() / _natural.width();
    const double sy = box.height() / _natural.height();
    double s = std::min(sx, sy);
    QSizeF size;
    if (_fit == QLatin1String("fill"))
        size = box.size();
    else if (_fit == QLatin1String("cover"))
        size = _natural * std::max(sx, sy);
    else if (_fit == QLatin1String("fitWidth"))
        size = _natural * sx;
    else if (_fit == QLatin1String("scaleDown") && !_isSvg)
        size = _natural * std::min(1.0, s);
    else
        size = _natural * s;
    // For cover the corner can be negative, (-100, 0) in that example; paint() clips what sticks
    // out.
    return QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

void ThemedImage::paint(QPainter* painter)
{
    // Ready also guarantees that _asset is set, which the code below relies on.
    if (_status != Ready || width() <= 0 || height() <= 0)
        return;
    const QRectF target = targetRect();
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Rounded up to whole device pixels and at least 1, as an image needs: 24.5 units at a ratio
    // of 1.5 are 36.75, so 37.
    const QSize px(std::max(1, int(std::ceil(target.width() * dpr))), std::max(1, int(std::ceil(target.height() * dpr))));
    QString recolored;
    // The map iterates in key order, so equal recolourings always give the same text. Invalid
    // colours and rasters add nothing.
    for (auto it = _recolor.constBegin(); it != _recolor.constEnd(); ++it) {
        const QColor to = it.value().value<QColor>();
        if (_isSvg && to.isValid())
            recolored += it.key() + QLatin1Char('=') + to.name(QColor::HexRgb);
    }
    // A plain 24 × 24 SVG at ratio 2 gets "48x48@2/0/|:/assets/image/svg/x.svg". The fit is absent
    // because it shows only in the pixel size. Whatever else comes to affect render() must be
    // added here, or a stale image is drawn.
    const QString key = QStringLiteral("%1x%2@%3/%4/%5|")
                            .arg(px.width())
                            .arg(px.height())
                            .arg(dpr)
                            .arg(_tint.isValid() ? _tint.rgba() : 0)
                            .arg(recolored) +
                        _asset->id;
    if (key != _cacheKey) {
        ThemedImageCache& cache = themedImageCache();
        // Held through render() as well, because items on different threads may share one
        // QSvgRenderer.
        QMutexLocker locked(&cache.lock);
        if (const QImage* known = cache.rendered.object(key)) {
            // A QImage copy shares its pixels, so this item keeps them even if the cache drops the
            // entry.
            _cache = *known;
        } else {
            _cache = render(px, recolored.isEmpty());
            _cache.setDevicePixelRatio(dpr);
            cache.rendered.insert(key, new QImage(_cache), qsizetype(_cache.sizeInBytes()));
        }
        _cacheKey = key;
    }
    painter->save();
    // Keeps a cover or fitWidth picture that is larger than the item inside its bounds.
    painter->setClipRect(QRectF(0, 0, width(), height()));
    painter->drawImage(target, _cache);
    painter->restore();
}

// Fills the whole pixel size, so any change of aspect ratio was already decided by targetRect().
// ownColours is true when no valid recolouring applies, and the shared renderer can then be used
// without parsing again.
QImage ThemedImage::render(const QSize& px, bool ownColours) const
{
    QImage img(px, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF all(QPointF(0, 0), QSizeF(px));
    if (_isSvg && ownColours) {
        _asset->renderer->render(&p, all);
    } else if (_isSvg) {
        // A copy, so the replacements below leave the shared asset's text untouched.
        QByteArray svg = _asset->svgData;
        for (auto it = _recolor.constBegin(); it != _recolor.constEnd(); ++it) {
            const QColor to = it.value().value<QColor>();
            if (!to.isValid())
                continue;
            // Written as #RRGGBB, which drops any alpha.
            const QByteArray name = to.name(QColor::HexRgb).toLatin1();
            // The key is replaced as given, in lower case and in upper case, so "#17c186" also
            // finds "#17C186" in the file.
            svg.replace(it.key().toLatin1(), name);
            svg.replace(it.key().toLower().toLatin1(), name);
            svg.replace(it.key().toUpper().toLatin1(), name);
        }
        // This renderer is used once; the image it draws is what gets cached.
        QSvgRenderer(svg).render(&p, all);
    } else {
        p.drawImage(all, _asset->raster);
    }
    if (_tint.isValid()) {
        // SourceIn keeps the alpha already drawn and takes the colour from the fill: a
        // half-transparent pixel stays half transparent under an opaque tint.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(img.rect(), _tint);
    }
    p.end();
    return img;
}
