/*
 * Breaks children into lines greedily, on plain sizes first and then on a live item. Changes to
 * properties, children or width request a polish; the polish measures the children, runs the
 * layout and writes size, position and visibility back to them. A dry pass finds the same box size
 * without placing anything. All passes share one width cap and one break rule, so their lines
 * agree.
 */
#include "common/widgets/shrink_wrap.h"

#include "platform/core/clock.h"
#include "platform/core/property_update.h"

#include <algorithm>
#include <cmath>

// A minimum above the maximum wins: limits 50 and 30 give 50. Raising the upper bound also keeps
// std::clamp defined, which needs ordered bounds.
QSizeF ShrinkWrapConstraints::constrain(QSizeF size) const
{
    return {std::clamp(size.width(), minWidth, std::max(minWidth, maxWidth)),
            std::clamp(size.height(), minHeight, std::max(minHeight, maxHeight))};
}

namespace {

// A child wider than the limit is narrowed to it, so it fits on a line of its own. maxWidth must
// not be negative, or the clamp bounds are out of order.
double childWidth(const QSizeF& s, const ShrinkWrapConstraints& c)
{
    return std::clamp(s.width(), 0.0, c.maxWidth);
}

// Whether a child of width w starts a new line after a line of width lineWidth with count children.
bool breaksLine(double lineWidth, int count, double w, double spacing, double limit)
{
    // The first child of a line stays whatever its width, so no line is empty. With limit 100,
    // spacing 10 and 60 already used, a child of 30 gives exactly 100 and stays; one of 31 breaks.
    return count > 0 && lineWidth + spacing + w > limit;
}

} // namespace

// Counts without regard to maxLines, so hidden children are included. Widths 40, 40, 40 with
// spacing 10 and limit 100: the line grows to 40, then 90; the third child would make 140, so the
// result is 2.
int ShrinkRenderWrap::_getLineCount(const std::vector<QSizeF>& children, const ShrinkWrapConstraints& constraints,
                                    double spacing)
{
    if (children.empty())
        return 0;
    int lines = 1;
    double lineWidth = 0;
    int count = 0;
    for (const QSizeF& s : children) {
        const double w = childWidth(s, constraints);
        if (breaksLine(lineWidth, count, w, spacing, constraints.maxWidth)) {
            ++lines;
            lineWidth = 0;
            count = 0;
        }
        lineWidth += w + (count > 0 ? spacing : 0);
        ++count;
    }
    return lines;
}

// Works in two passes: the first gives each child a line and measures the lines, the second sets
// offsets. They can't be merged, because right-to-left placement starts from the final box width.
// Entry i of the result belongs to child i.
ShrinkRenderWrap::Layout ShrinkRenderWrap::performLayout(const std::vector<QSizeF>& children,
                                                         const ShrinkWrapConstraints& constraints, int maxLines,
                                                         double spacing, double runSpacing, bool rightToLeft)
{
    Layout out;
    out.lineCount = _getLineCount(children, constraints, spacing);
    out.children.resize(children.size());
    if (children.empty()) {
        // Without children the box still takes its minimum size.
        out.size = constraints.constrain({0, 0});
        return out;
    }
    int lineNumber = 1;
    double widest = 0, total = 0;
    double lineWidth = 0, lineHeight = 0;
    int lineChildren = 0;
    std::vector<QSizeF> sizes(children.size());
    // The gap is added before the push, while an empty runs list still marks the first line. Only
    // the child count is reset here; a caller that opens another line must reset width and height
    // itself.
    auto closeLine = [&]() {
        widest = std::max(widest, lineWidth);
        total += lineHeight + (out.runs.empty() ? 0 : runSpacing);
        out.runs.push_back({lineWidth, lineHeight, lineChildren});
        lineChildren = 0;
    };
    for (size_t i = 0; i < children.size(); ++i) {
        ShrinkWrapParentData& data = out.children[i];
        // Once the limit is passed every later child is hidden, even one narrow enough for space
        // left on the last line.
        if (maxLines > 0 && lineNumber > maxLines) {
            data.hidden = true;
            continue;
        }
        const double w = childWidth(children[i], constraints);
        const double h = children[i].height();
        if (breaksLine(lineWidth, lineChildren, w, spacing, constraints.maxWidth)) {
            closeLine();
            // This child would open the first line past the limit. The line before it is already
            // closed and the child count is 0, so the check after the loop adds no further line.
            if (maxLines > 0 && ++lineNumber > maxLines) {
                data.hidden = true;
                lineWidth = 0;
                lineHeight = 0;
                continue;
            }
            lineWidth = 0;
            lineHeight = 0;
        }
        lineWidth += w + (lineChildren > 0 ? spacing : 0);
        lineHeight = std::max(lineHeight, h);
        ++lineChildren;
        // The open line is pushed only when it closes, so the number of closed lines is its index.
        data.lineIndex = int(out.runs.size());
        sizes[i] = QSizeF(w, h);
    }
    if (lineChildren > 0)
        closeLine();
    out.size = constraints.constrain({widest, total});

    double y = 0;
    for (int k = 0; k < int(out.runs.size()); ++k) {
        // Right to left, x is the right edge of the next child. In a box 100 wide with spacing 10,
        // widths 30 and 20 land at 70 and 40. Children of one line share the same top, whatever
        // their heights.
        double x = rightToLeft ? out.size.width() : 0;
        for (size_t i = 0; i < children.size(); ++i) {
            ShrinkWrapParentData& data = out.children[i];
            if (data.hidden || data.lineIndex != k)
                continue;
            if (rightToLeft)
                x -= sizes[i].width();
            data.offset = QPointF(x, y);
            x += rightToLeft ? -spacing : sizes[i].width() + spacing;
        }
        y += out.runs[size_t(k)].crossAxisExtent + runSpacing;
    }
    return out;
}

// Follows the same breaks and limit as performLayout but keeps only totals, so the two must be
// changed together.
QSizeF ShrinkRenderWrap::_computeDryLayout(const std::vector<QSizeF>& children, const ShrinkWrapConstraints& constraints,
                                           int maxLines, double spacing, double runSpacing)
{
    int lines = 0;
    double widest = 0, heights = 0, lineWidth = 0, lineHeight = 0;
    int count = 0;
    for (const QSizeF& s : children) {
        const double w = childWidth(s, constraints);
        if (breaksLine(lineWidth, count, w, spacing, constraints.maxWidth)) {
            ++lines;
            widest = std::max(widest, lineWidth);
            heights += lineHeight;
            if (maxLines > 0 && lines >= maxLines) {
                // The last allowed line is already added; a zero count stops the block after the
                // loop from adding it again.
                count = 0;
                break;
            }
            lineWidth = 0;
            lineHeight = 0;
            count = 0;
        }
        lineWidth += w + (count > 0 ? spacing : 0);
        lineHeight = std::max(lineHeight, s.height());
        ++count;
    }
    if (count > 0) {
        ++lines;
        widest = std::max(widest, lineWidth);
        heights += lineHeight;
    }
    // Gaps lie only between lines: heights 20 and 30 with runSpacing 8 give 58.
    const double total = heights + (lines > 1 ? runSpacing * (lines - 1) : 0);
    return constraints.constrain({widest, total});
}

// At the width of the widest child, no child has to be narrowed.
double ShrinkRenderWrap::computeMinIntrinsicWidth(const std::vector<QSizeF>& children)
{
    double w = 0;
    for (const QSizeF& s : children)
        w = std::max(w, s.width());
    return w;
}

double ShrinkRenderWrap::computeMaxIntrinsicWidth(const std::vector<QSizeF>& children)
{
    double w = 0;
    for (const QSizeF& s : children)
        w += s.width();
    return w;
}

// The width serves only as the line limit; the minimums stay 0, so nothing raises the height above
// what the lines need.
double ShrinkRenderWrap::computeIntrinsicHeight(const std::vector<QSizeF>& children, double width, int maxLines,
                                                double spacing, double runSpacing)
{
    ShrinkWrapConstraints c;
    c.maxWidth = width;
    return _computeDryLayout(children, c, maxLines, spacing, runSpacing).height();
}

// ---- ShrinkWrap -------------------------------------------------------------------------------------

ShrinkWrap::ShrinkWrap(QQuickItem* parent) : QQuickItem(parent) {}

void ShrinkWrap::setMaxLines(int maxLines)
{
    // polish() only schedules work, so several settings changed before the next polish cost one
    // layout.
    if (updateProperty(this, _maxLines, maxLines, &ShrinkWrap::maxLinesChanged))
        markNeedsLayout();
}

void ShrinkWrap::setSpacing(double spacing)
{
    if (updateProperty(this, _spacing, spacing, &ShrinkWrap::spacingChanged))
        markNeedsLayout();
}

void ShrinkWrap::setRunSpacing(double runSpacing)
{
    if (updateProperty(this, _runSpacing, runSpacing, &ShrinkWrap::runSpacingChanged))
        markNeedsLayout();
}

void ShrinkWrap::setLayoutDirection(Qt::LayoutDirection direction)
{
    if (updateProperty(this, _direction, direction, &ShrinkWrap::layoutDirectionChanged))
        markNeedsLayout();
}

void ShrinkWrap::componentComplete()
{
    QQuickItem::componentComplete();
    markNeedsLayout(); // also without children, so the count 0 is reported
}

void ShrinkWrap::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemChildAddedChange && value.item) {
        // Implicit sizes are watched, not actual ones: updatePolish sets the actual sizes itself
        // and would trigger itself again.
        connect(value.item, &QQuickItem::implicitWidthChanged, this, &ShrinkWrap::markNeedsLayout);
        connect(value.item, &QQuickItem::implicitHeightChanged, this, &ShrinkWrap::markNeedsLayout);
        markNeedsLayout();
    } else if (change == ItemChildRemovedChange && value.item) {
        // A removed child may live on under another parent; its size changes must no longer cause
        // layouts here.
        disconnect(value.item, nullptr, this, nullptr);
        markNeedsLayout();
    }
    QQuickItem::itemChange(change, value);
}

void ShrinkWrap::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Height has no part in line breaking, so a change of height alone needs no new layout.
    if (!_inLayout && newGeometry.width() != oldGeometry.width())
        markNeedsLayout();
}

void ShrinkWrap::updatePolish()
{
    // A Repeater sits among the children it makes; it is no chip of a line.
    QList<QQuickItem*> items = childItems();
    items.removeIf([](QQuickItem* c) { return c->inherits("QQuickRepeater"); });
    std::vector<QSizeF> sizes;
    sizes.reserve(size_t(items.size()));
    // Hidden children were set to size 0, so their actual size could not tell whether they fit
    // again. The implicit size still holds their natural one.
    for (QQuickItem* c : items)
        sizes.emplace_back(c->implicitWidth(), c->implicitHeight());
    ShrinkWrapConstraints constraints;
    // A width given from outside is the line limit; otherwise lines are as wide as they need.
    if (widthValid())
        constraints.maxWidth = width();
    const ShrinkRenderWrap::Layout layout =
        ShrinkRenderWrap::performLayout(sizes, constraints, _maxLines, _spacing, _runSpacing, _direction == Qt::RightToLeft);
    // Without a width from outside, setting the implicit size also changes the item's width. The
    // flag keeps geometryChange from requesting another layout for that.
    _inLayout = true;
    for (qsizetype i = 0; i < items.size(); ++i) {
        QQuickItem* c = items[i];
        const ShrinkWrapParentData& d = layout.children[size_t(i)];
        if (d.hidden) {
            c->setSize(QSizeF(0, 0));
            c->setVisible(false);
            continue;
        }
        // Brings back a child that an earlier layout hid, for instance after maxLines was raised.
        c->setVisible(true);
        // The same cap as in childWidth, so the child is as wide as the layout assumed.
        c->setSize(QSizeF(std::min(c->implicitWidth(), constraints.maxWidth), c->implicitHeight()));
        c->setPosition(d.offset);
    }
    setImplicitSize(layout.size.width(), layout.size.height());
    _inLayout = false;
    // Stored before layoutDone, which is the notify signal of measuredLineCount; bindings read the
    // new value.
    _lineCount = layout.lineCount;
    ++_layouts;
    Q_EMIT layoutDone();
    // Reported after the frame, with the count in force then, so a handler may change maxLines.
    Clock::instance().afterNextFrame([this]() { Q_EMIT lineCount(_lineCount); }, this);
}
