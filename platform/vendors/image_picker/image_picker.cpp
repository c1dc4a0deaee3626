/*
 * Both pick methods record their arguments, take the next queued choice and pass the chosen files
 * through prepare(), which returns a path untouched or writes a resized, re-encoded copy under the
 * temp folder. They share _choices and _failure, so picks use these up in call order, whichever
 * method is called.
 */
#include "platform/vendors/image_picker/image_picker.h"

#include "platform/core/app_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonObject>
#include <QUuid>
#include <algorithm>

namespace {

QJsonObject optionsJson(const ImagePickOptions& o)
{
    // Quality is recorded as the caller gave it, before prepare() clamps it; a bound appears only
    // when it was set.
    QJsonObject j{{QStringLiteral("imageQuality"), o.imageQuality}};
    if (o.maxWidth)
        j.insert(QStringLiteral("maxWidth"), *o.maxWidth);
    if (o.maxHeight)
        j.insert(QStringLiteral("maxHeight"), *o.maxHeight);
    return j;
}

} // namespace

ImagePicker& ImagePicker::instance()
{
    return VendorSlot<ImagePicker, LocalImagePicker>::get();
}

ImagePicker* ImagePicker::setInstance(ImagePicker* picker)
{
    return VendorSlot<ImagePicker, LocalImagePicker>::set(picker);
}

QStringList LocalImagePicker::nextChoice()
{
    // The error is cleared before the throw, so it fails one pick only and leaves the queued
    // choices for later picks.
    if (_failure) {
        PlatformException e = std::move(*_failure);
        _failure.reset();
        throw e;
    }
    // With nothing queued, the pick reads as cancelled, just like a supplied empty list.
    return _choices.isEmpty() ? QStringList() : _choices.takeFirst();
}

QString LocalImagePicker::prepare(const QString& path, const ImagePickOptions& o)
{
    const int quality = std::clamp(o.imageQuality, 0, 100);
    // A bound that is set forces the decode and re-encode below, even when the image already fits.
    if (!o.maxWidth && !o.maxHeight && quality >= 100)
        return path;

    QImageReader reader(path);
    // Applies the stored orientation while reading, so the bounds are measured against the upright
    // image.
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    QImage image = reader.read();
    if (image.isNull())
        throw PlatformException(QStringLiteral("invalid_image"),
                                QStringLiteral("cannot read %1: %2").arg(QFileInfo(path).fileName(), reader.errorString()));

    // Scale down only, keeping the aspect ratio, to fit both bounds.
    double factor = 1.0;
    // For a 4000x3000 image with bounds 1000 and 600, the factor drops to 0.25, then to 0.2,
    // giving 800x600. A zero or negative bound is ignored.
    if (o.maxWidth && *o.maxWidth > 0)
        factor = std::min(factor, *o.maxWidth / image.width());
    if (o.maxHeight && *o.maxHeight > 0)
        factor = std::min(factor, *o.maxHeight / image.height());
    // The floor of 1 keeps a very thin image from losing a side: 5000x2 at factor 0.1 asks for
    // 500x1, not 500x0.
    if (factor < 1.0)
        image = image.scaled(std::max(1, qRound(image.width() * factor)), std::max(1, qRound(image.height() * factor)),
                             Qt::KeepAspectRatio, Qt::SmoothTransformation);

    // PNG input stays PNG, which keeps its transparency; any other format becomes JPEG.
    const bool png = format == "png";
    const QString dir = AppPaths::temp() + QStringLiteral("/image_picker");
    QDir().mkpath(dir);
    const QString out = dir + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces)
        + (png ? QStringLiteral(".png") : QStringLiteral(".jpg"));
    if (!image.save(out, png ? "PNG" : "JPEG", quality))
        throw PlatformException(QStringLiteral("write_failed"), QStringLiteral("cannot write the picked image"));
    return out;
}

QCoro::Task<std::optional<QString>> LocalImagePicker::pickImage(ImageSource source, ImagePickOptions options)
{
    QJsonObject args = optionsJson(options);
    args.insert(QStringLiteral("source"), source == ImageSource::camera ? QStringLiteral("camera") : QStringLiteral("gallery"));
    record(QStringLiteral("pickImage"), args);

    const QStringList choice = nextChoice();
    if (choice.isEmpty())
        co_return std::nullopt;
    // A choice with several paths is used up whole, though only its first file is returned.
    co_return prepare(choice.first(), options);
}

QCoro::Task<QStringList> LocalImagePicker::pickMultiImage(ImagePickOptions options, int limit)
{
    QJsonObject args = optionsJson(options);
    args.insert(QStringLiteral("limit"), limit);
    record(QStringLiteral("pickMultiImage"), args);

    QStringList choice = nextChoice();
    // Cut before preparing, so files over the limit are never decoded or written.
    if (limit > 0 && choice.size() > limit)
        choice = choice.mid(0, limit);
    QStringList out;
    for (const QString& path : choice)
        out.append(prepare(path, options));
    co_return out;
}
