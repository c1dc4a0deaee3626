#pragma once
// Draws an SVG or raster asset with a fit and an optional tint (every visible pixel in the tint
// colour, keeping the picture's alpha). Paths such as "assets/image/svg/x.svg" are read from the
// app's resources. A missing file draws nothing (or the fallback path, when set) and sets status
// to Error; it never logs a warning of its own.
#include "common/theme/ex_images.h"

#include <QImage>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QVariantMap>
#include <memory>

struct ThemedImageAsset;

class ThemedImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString fallbackSource READ fallbackSource WRITE setFallbackSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged)
    Q_PROPERTY(QString fit READ fit WRITE setFit NOTIFY fitChanged)
    /// Colours of an SVG drawn in others: {"#17C186": AppTheme.colors.positive}. Keys are the colour
    /// texts as the file writes them (case does not matter); values are opaque colours.
    Q_PROPERTY(QVariantMap recolor READ recolor WRITE setRecolor NOTIFY tintChanged)
    Q_PROPERTY(ExImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString loadedPath READ loadedPath NOTIFY statusChanged)
    Q_PROPERTY(QSizeF naturalSize READ naturalSize NOTIFY statusChanged)

public:
    enum Status { Null, Ready, Error };
    Q_ENUM(Status)

    explicit ThemedImage(QQuickItem* parent = nullptr);

    QString source() const { return _source; }
    void setSource(const QString& source);
    QString fallbackSource() const { return _fallback; }
    void setFallbackSource(const QString& source);
    QColor tint() const { return _tint; }
    void setTint(const QColor& tint);
    QString fit() const { return _fit; }
    void setFit(const QString& fit);
    QVariantMap recolor() const { return _recolor; }
    void setRecolor(const QVariantMap& recolor);
    /// Takes path, fallback, tint, fit and the logical size of a built entry.
    ExImage image() const { return _image; }
    void setImage(const ExImage& image);
    Status status() const { return _status; }
    QString loadedPath() const { return _loaded; }
    QSizeF naturalSize() const { return _natural; }

    /// ":/assets/..." for an app asset path; other URLs and paths as they are.
    static QString resourcePath(const QString& path);
    static bool assetExists(const QString& path);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void sourceChanged();
    void tintChanged();
    void fitChanged();
    void imageChanged();
    void statusChanged();

private:
    void reload();
    void updateImplicitSize();
    QRectF targetRect() const;
    /// The picture at a pixel size with its tint; called under the shared cache's lock.
    QImage render(const QSize& px, bool ownColours) const;

    QString _source;
    QString _fallback;
    QColor _tint;
    QVariantMap _recolor;
    QString _fit = QStringLiteral("contain");
    ExImage _image;
    bool _fromImage = false;
    Status _status = Null;
    QString _loaded;
    bool _isSvg = false;
    std::shared_ptr<const ThemedImageAsset> _asset;
    QSizeF _natural;
    QImage _cache;
    QString _cacheKey;
};
