#pragma once
// A blurred shadow of one line of text (the card faces' number): the text drawn in the shadow's
// colour, offset, and blurred as a box shadow is (sigma = 0.57735 × blur + 0.5). Place it behind the
// text with the same font; it covers the text's box grown by `extent` on every side.
#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class RavuCardTextShadow : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal blurRadius READ blurRadius WRITE setBlurRadius NOTIFY blurRadiusChanged)
    Q_PROPERTY(qreal offsetX READ offsetX WRITE setOffsetX NOTIFY offsetXChanged)
    Q_PROPERTY(qreal offsetY READ offsetY WRITE setOffsetY NOTIFY offsetYChanged)
    Q_PROPERTY(qreal extent READ extent NOTIFY extentChanged)

public:
    explicit RavuCardTextShadow(QQuickItem* parent = nullptr);

    QString text() const { return _text; }
    void setText(const QString& t);
    QFont font() const { return _font; }
    void setFont(const QFont& f);
    QColor color() const { return _color; }
    void setColor(const QColor& c);
    qreal blurRadius() const { return _blur; }
    void setBlurRadius(qreal r);
    qreal offsetX() const { return _dx; }
    void setOffsetX(qreal d);
    qreal offsetY() const { return _dy; }
    void setOffsetY(qreal d);
    /// How far the shadow reaches beyond the text's box.
    qreal extent() const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void textChanged();
    void fontChanged();
    void colorChanged();
    void blurRadiusChanged();
    void offsetXChanged();
    void offsetYChanged();
    void extentChanged();

private:

    QString _text;
    QFont _font;
    QColor _color = Qt::black;
    qreal _blur = 0;
    qreal _dx = 0;
    qreal _dy = 0;
};
