#pragma once
// The drawn ticket of a coupon card: the notched outline filled and stroked, and the dashed edge
// of the stub. The layout direction decides which side the stub and the notches are on.
#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class CouponDecorationPainter : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor fillColor MEMBER _fill NOTIFY changed)
    Q_PROPERTY(QColor borderColor MEMBER _border NOTIFY changed)
    Q_PROPERTY(QColor dashColor MEMBER _dash NOTIFY changed)
    Q_PROPERTY(double cornerRadius MEMBER _radius NOTIFY changed)
    Q_PROPERTY(double stubWidth MEMBER _stubWidth NOTIFY changed)
    Q_PROPERTY(bool rightToLeft MEMBER _rtl NOTIFY changed)

public:
    explicit CouponDecorationPainter(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    QColor _fill = Qt::transparent;
    QColor _border = Qt::gray;
    QColor _dash = Qt::gray;
    double _radius = 10;
    double _stubWidth = 110;
    bool _rtl = false;
};
