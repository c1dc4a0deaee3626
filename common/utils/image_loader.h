#pragma once
// Placeholders shown while a coin, currency, flag, avatar or function icon is missing or loading,
// and small image helpers. A placeholder is an asset (tinted or not) or a plain filled square;
// sizes are in logical pixels, design units already scaled to the screen width.
#include <QByteArray>
#include <QColor>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

struct PlaceholderImage
{
    Q_GADGET
    QML_VALUE_TYPE(placeholderImage)
    /// Asset path ("assets/images/..."); empty for a filled square.
    Q_PROPERTY(QString source MEMBER source)
    Q_PROPERTY(double width MEMBER width)
    Q_PROPERTY(double height MEMBER height)
    /// Fill of a square, or the colour that replaces the asset's own colours; invalid for none.
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(bool isVector MEMBER isVector)

public:
    QString source;
    double width = 0;
    double height = 0;
    QColor color;
    bool isVector = false;

    bool operator==(const PlaceholderImage&) const = default;
};

class ImageLoader
{
public:
    /// The empty coin icon for the context's theme; 24 x 24 scaled, or the given sizes as they are.
    static PlaceholderImage emptyCoin(const QObject* context, std::optional<double> width = std::nullopt,
                                      std::optional<double> height = std::nullopt);
    static PlaceholderImage defaultCurrency();
    static PlaceholderImage emptyCountry(const QObject* context);
    static PlaceholderImage emptyUserHomeHead(const QObject* context);
    static PlaceholderImage emptyImg(const QObject* context);
};

class ImageUtils
{
public:
    /// Writes the bytes to the documents folder under name (replacing a file of that name) and gives
    /// the path. name must be a plain file name: one with a folder part, or "." / "..", is refused.
    /// Throws when the name is refused or the write fails.
    static QCoro::Task<QString> saveImageByByte(QByteArray bytes, QString name);
    /// The bytes of a base64 text or data URL ("data:image/png;base64,..."); nothing for an empty
    /// text or one that does not decode.
    static std::optional<QByteArray> getBase64U8List(const std::optional<QString>& text);
};

/// The placeholders for QML: Image { source: "qrc:/" + ImageLoader.emptyCoin(this).source }.
class ImageLoaderQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ImageLoader)
    QML_SINGLETON

public:
    explicit ImageLoaderQml(QObject* parent = nullptr) : QObject(parent) {}

    /// width and height: numbers, or undefined for the defaults.
    Q_INVOKABLE PlaceholderImage emptyCoin(QObject* context, const QVariant& width = {}, const QVariant& height = {}) const;
    Q_INVOKABLE PlaceholderImage defaultCurrency() const { return ImageLoader::defaultCurrency(); }
    Q_INVOKABLE PlaceholderImage emptyCountry(QObject* context) const { return ImageLoader::emptyCountry(context); }
    Q_INVOKABLE PlaceholderImage emptyUserHomeHead(QObject* context) const { return ImageLoader::emptyUserHomeHead(context); }
    Q_INVOKABLE PlaceholderImage emptyImg(QObject* context) const { return ImageLoader::emptyImg(context); }
};
