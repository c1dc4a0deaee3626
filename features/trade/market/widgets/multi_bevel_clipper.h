#pragma once
// A rectangle with its top-right and bottom-left corners cut at 45°, and the rising / unchanged /
// falling bar of the market data tab built from three of them inside a rounded outline, so that
// neighbouring segments meet at a slanted notch.
#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

struct MultiBevelClipper
{
    double topRightCut = 0;
    double bottomLeftCut = 0;

    /// (0, 0), (w − t, 0), (w, t), (w, h), (b, h), (0, h − b), closed.
    QPainterPath getClip(const QSizeF& size) const;
    bool shouldReclip(const MultiBevelClipper& old) const
    {
        return old.topRightCut != topRightCut || old.bottomLeftCut != bottomLeftCut;
    }
};

class GainersLosersBar : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double gainersShare MEMBER _gainers WRITE setGainersShare NOTIFY changed)
    Q_PROPERTY(double equalShare MEMBER _equal WRITE setEqualShare NOTIFY changed)
    Q_PROPERTY(double losersShare MEMBER _losers WRITE setLosersShare NOTIFY changed)
    Q_PROPERTY(QColor gainersColor MEMBER _gainersColor NOTIFY changed)
    Q_PROPERTY(QColor equalColor MEMBER _equalColor NOTIFY changed)
    Q_PROPERTY(QColor losersColor MEMBER _losersColor NOTIFY changed)
    Q_PROPERTY(double cut MEMBER _cut NOTIFY changed)
    Q_PROPERTY(double radius MEMBER _radius NOTIFY changed)

public:
    explicit GainersLosersBar(QQuickItem* parent = nullptr);

    void setGainersShare(double v);
    void setEqualShare(double v);
    void setLosersShare(double v);

    /// The three segments' left edge and width for a bar of the given width.
    struct Segment
    {
        double x;
        double width;
        MultiBevelClipper clip;
    };
    static QList<Segment> segments(double width, double gainers, double equal, double losers, double cut);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    double _gainers = 0.45;
    double _equal = 0.45;
    double _losers = 0.10;
    QColor _gainersColor = Qt::green;
    QColor _equalColor = Qt::gray;
    QColor _losersColor = Qt::red;
    double _cut = 5;
    double _radius = 12;
};
