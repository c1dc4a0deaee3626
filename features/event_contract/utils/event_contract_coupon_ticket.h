#pragma once
// One panel of the coupon ticket: a rectangle rounded on its outer side, with half-circle notches
// cut at the two corners of the seam, so that the two panels side by side read as one ticket.
// Mirrored for right-to-left by putting the seam on the other side. Paints only when a property
// changes. Registered for QML with the other event-contract types.
#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>

class EventContractCouponTicketPanel : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(bool seamOnRight READ seamOnRight WRITE setSeamOnRight NOTIFY shapeChanged)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY shapeChanged)
    Q_PROPERTY(qreal notchRadius READ notchRadius WRITE setNotchRadius NOTIFY shapeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY shapeChanged)
    /// A second colour makes a diagonal gradient from the top-left corner to the bottom-right one.
    Q_PROPERTY(QColor gradientEnd READ gradientEnd WRITE setGradientEnd NOTIFY shapeChanged)

public:
    explicit EventContractCouponTicketPanel(QQuickItem* parent = nullptr);

    /// The panel's outline in its own box. Corner radius at most half the smaller side, notch radius
    /// at most 0.45 x height and 0.5 x width; an empty box gives an empty path.
    static QPainterPath panelPath(const QSizeF& size, qreal cornerRadius, qreal notchRadius, bool seamOnRight);
    /// Whether a clipper with these radii must clip again after one with the old radii.
    static bool shouldReclip(qreal oldCorner, qreal oldNotch, qreal corner, qreal notch)
    {
        return oldCorner != corner || oldNotch != notch;
    }

    bool seamOnRight() const { return _seamOnRight; }
    void setSeamOnRight(bool v);
    qreal cornerRadius() const { return _corner; }
    void setCornerRadius(qreal v);
    qreal notchRadius() const { return _notch; }
    void setNotchRadius(qreal v);
    QColor color() const { return _color; }
    void setColor(const QColor& c);
    QColor gradientEnd() const { return _gradientEnd; }
    void setGradientEnd(const QColor& c);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void shapeChanged();

private:
    bool _seamOnRight = true;
    qreal _corner = 4;
    qreal _notch = 5;
    QColor _color = Qt::white;
    QColor _gradientEnd;
};

/// The ticket's left panel (the seam on its right, on its left when mirrored).
class EventContractCouponTicketBluePanelClipper : public EventContractCouponTicketPanel
{
    Q_OBJECT

public:
    explicit EventContractCouponTicketBluePanelClipper(QQuickItem* parent = nullptr) : EventContractCouponTicketPanel(parent)
    {
        setSeamOnRight(true);
    }
};

/// The ticket's right panel (the seam on its left, on its right when mirrored).
class EventContractCouponTicketWhitePanelClipper : public EventContractCouponTicketPanel
{
    Q_OBJECT

public:
    explicit EventContractCouponTicketWhitePanelClipper(QQuickItem* parent = nullptr)
        : EventContractCouponTicketPanel(parent)
    {
        setSeamOnRight(false);
    }
};
