/*
 * Fills a ticket-shaped panel, rounded on its outer side and notched at both ends of its seam,
 * with one colour or a gradient. A setter that changes something emits shapeChanged, which the
 * constructor ties to update(), and paint then builds the path anew from the current fields.
 */
#include "features/event_contract/utils/event_contract_coupon_ticket.h"

#include "platform/core/property_update.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

EventContractCouponTicketPanel::EventContractCouponTicketPanel(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &EventContractCouponTicketPanel::shapeChanged, this, [this] { update(); });
}

QPainterPath EventContractCouponTicketPanel::panelPath(const QSizeF& size, qreal cornerRadius, qreal notchRadius,
                                                       bool seamOnRight)
{
    QPainterPath out;
    const qreal w = size.width(), h = size.height();
    // Written as negations so that NaN sizes also give an empty path, which paint skips.
    if (!(w > 0) || !(h > 0))
        return out;
    const qreal c = std::clamp(cornerRadius, 0.0, std::min(w, h) / 2);
    // The notches are centred on the seam's two ends, so the limit of 0.45 of the height keeps
    // them from meeting: at a height of 100 each reaches at most 45, leaving 10 between them.
    const qreal n = std::clamp(notchRadius, 0.0, std::min(0.45 * h, 0.5 * w));
    // Rounded on the outer side only: a rounded rectangle joined with a square one over the seam half.
    QPainterPath body;
    body.addRoundedRect(QRectF(0, 0, w, h), c, c);
    QPainterPath square;
    square.addRect(seamOnRight ? QRectF(w / 2, 0, w / 2, h) : QRectF(0, 0, w / 2, h));
    body = body.united(square);
    if (n > 0) {
        const qreal x = seamOnRight ? w : 0;
        QPainterPath notches;
        notches.addEllipse(QPointF(x, 0), n, n);
        notches.addEllipse(QPointF(x, h), n, n);
        body = body.subtracted(notches);
    }
    return body.simplified();
}

void EventContractCouponTicketPanel::setSeamOnRight(bool v)
{
    updateProperty(this, _seamOnRight, v, &EventContractCouponTicketPanel::shapeChanged);
}

void EventContractCouponTicketPanel::setCornerRadius(qreal v)
{
    // Both radii go into the decision, so the one that stays the same is passed as old and as new.
    if (shouldReclip(_corner, _notch, v, _notch)) {
        _corner = v;
        Q_EMIT shapeChanged();
    }
}

void EventContractCouponTicketPanel::setNotchRadius(qreal v)
{
    if (shouldReclip(_corner, _notch, _corner, v)) {
        _notch = v;
        Q_EMIT shapeChanged();
    }
}

void EventContractCouponTicketPanel::setColor(const QColor& c)
{
    updateProperty(this, _color, c, &EventContractCouponTicketPanel::shapeChanged);
}

void EventContractCouponTicketPanel::setGradientEnd(const QColor& c)
{
    updateProperty(this, _gradientEnd, c, &EventContractCouponTicketPanel::shapeChanged);
}

void EventContractCouponTicketPanel::paint(QPainter* painter)
{
    const QPainterPath path = panelPath(size(), _corner, _notch, _seamOnRight);
    if (path.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    // An invalid end colour means no gradient; otherwise it runs from the top left to the bottom
    // right corner.
    if (_gradientEnd.isValid()) {
        QLinearGradient g(QPointF(0, 0), QPointF(width(), height()));
        g.setColorAt(0, _color);
        g.setColorAt(1, _gradientEnd);
        painter->setBrush(g);
    } else {
        painter->setBrush(_color);
    }
    painter->drawPath(path);
}
