#pragma once
// What the commission page's two ring charts draw: slices, legend cards, tooltips and the centre
// label. Slices take the real amounts, so earnings below 1 still colour the ring, and the tooltip's
// share comes from the same amounts as the legend's.
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// One ring: whether it has nothing to draw, the centre's total and its slices, each a row of
/// "name", "value", "color", "legend", "tooltip" (and "count" on the rebate ring).
struct InviteRingChart
{
    Q_GADGET
    QML_VALUE_TYPE(inviteRingChart)
    Q_PROPERTY(bool empty MEMBER empty)
    Q_PROPERTY(QString total MEMBER total)
    Q_PROPERTY(QVariantList slices MEMBER slices)

public:
    bool empty = true;
    QString total;
    QVariantList slices;
    bool operator==(const InviteRingChart&) const = default;
};

namespace invite_charts {
/// The direct, indirect and level-difference earnings.
InviteRingChart commission(double direct, double indirect, double tier);
/// How a rebate slice's tooltip joins count and share: "Count 3 (60%)" on the commission page,
/// "Count 3,60%" on the rebate page.
enum class RebateTip { bracketed, comma };
/// The same for the first- and second-level invitees.
InviteRingChart rebate(qint64 first, qint64 second, qint64 total, RebateTip tip = RebateTip::bracketed);
/// value with the given decimals, halves away from zero, no grouping.
QString fixed(double value, int decimals);
} // namespace invite_charts
