/*
 * Declares two painted items whose properties are bound straight to members, so a QML write that
 * alters a value emits the class's one changed signal, which its constructor ties to a repaint.
 */
#pragma once
// The tour's drawing: the darkened screen with a rounded hole over the target, and the small
// arrow between the card and the target.
#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class IntroMask : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor maskColor MEMBER _maskColor NOTIFY changed)
    Q_PROPERTY(qreal holeX MEMBER _holeX NOTIFY changed)
    Q_PROPERTY(qreal holeY MEMBER _holeY NOTIFY changed)
    Q_PROPERTY(qreal holeWidth MEMBER _holeWidth NOTIFY changed)
    Q_PROPERTY(qreal holeHeight MEMBER _holeHeight NOTIFY changed)
    Q_PROPERTY(qreal holeRadius MEMBER _holeRadius NOTIFY changed)

public:
    explicit IntroMask(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    // Black with an alpha of 76 out of 255, so roughly 30 percent dark.
    QColor _maskColor = QColor(0, 0, 0, 0x4C);
    // The zero size stands for no hole: until both holeWidth and holeHeight are positive, the mask
    // covers the whole item.
    qreal _holeX = 0, _holeY = 0, _holeWidth = 0, _holeHeight = 0, _holeRadius = 4;
};

class IntroArrowShape : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER _color NOTIFY changed)
    Q_PROPERTY(bool pointsDown MEMBER _down NOTIFY changed)

public:
    explicit IntroArrowShape(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    QColor _color = Qt::white;
    bool _down = false;
};
