#pragma once
// A blurred box shadow: a rounded rectangle of the shadow's colour, offset, grown by the spread and
// blurred with a Gaussian of the blur radius (sigma = 0.57735 × blur + 0.5, as design tools
// convert a blur radius). The item covers the shadow's whole extent: place it over the box it
// belongs to with anchors.margins: -extent.
#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class BoxShadow : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY shadowChanged)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY shadowChanged)
    Q_PROPERTY(qreal blurRadius READ blurRadius WRITE setBlurRadius NOTIFY shadowChanged)
    Q_PROPERTY(qreal spreadRadius READ spreadRadius WRITE setSpreadRadius NOTIFY shadowChanged)
    Q_PROPERTY(qreal offsetX READ offsetX WRITE setOffsetX NOTIFY shadowChanged)
    Q_PROPERTY(qreal offsetY READ offsetY WRITE setOffsetY NOTIFY shadowChanged)
    /// How far the shadow reaches beyond the box on every side.
    Q_PROPERTY(qreal extent READ extent NOTIFY shadowChanged)

public:
    explicit BoxShadow(QQuickItem* parent = nullptr);

    QColor color() const { return _color; }
    void setColor(const QColor& c);
    qreal cornerRadius() const { return _corner; }
    void setCornerRadius(qreal r);
    qreal blurRadius() const { return _blur; }
    void setBlurRadius(qreal r);
    qreal spreadRadius() const { return _spread; }
    void setSpreadRadius(qreal r);
    qreal offsetX() const { return _dx; }
    void setOffsetX(qreal d);
    qreal offsetY() const { return _dy; }
    void setOffsetY(qreal d);
    qreal extent() const;
    qreal sigma() const { return _blur > 0 ? _blur * 0.57735 + 0.5 : 0; }

    void paint(QPainter* painter) override;

    /// Blurs the alpha of image in place (three box passes each way, close to a Gaussian of sigma).
    static void blurAlpha(QImage& image, qreal sigma);

Q_SIGNALS:
    void shadowChanged();

private:
    void changed();

    QColor _color = QColor(0, 0, 0, 0x1F);
    qreal _corner = 0;
    qreal _blur = 0;
    qreal _spread = 0;
    qreal _dx = 0;
    qreal _dy = 0;
    QImage _cache;
    QSize _cacheSize;
};
