#pragma once
// What the commission page's two ring charts draw: slices, legend cards, tooltips and the centre
// label. Slices take the real amounts, so earnings below 1 still colour the ring, and the tooltip's
// share comes from the same amounts as the legend's.
#include <QString>
#include <QVariantMap>

namespace invite_charts {
/// {"empty", "total", "slices": [{"name", "value", "color", "legend", "tooltip"}]}.
QVariantMap commission(double direct, double indirect, double tier);
/// How a rebate slice's tooltip joins count and share: "Count 3 (60%)" on the commission page,
/// "Count 3,60%" on the rebate page.
enum class RebateTip { bracketed, comma };
/// The same for the first- and second-level invitees.
QVariantMap rebate(qint64 first, qint64 second, qint64 total, RebateTip tip = RebateTip::bracketed);
/// value with the given decimals, halves away from zero, no grouping.
QString fixed(double value, int decimals);
} // namespace invite_charts
