#pragma once
// Lays children out like words in a paragraph, up to maxLines lines (0 or less: no limit).
// Children past the limit take no space and are hidden. After every layout it reports, after the
// frame, how many lines all children would need without the limit (lineCount), so a screen can
// offer "more" only when something is hidden.
//   ShrinkWrap { maxLines: 2; spacing: 6; runSpacing: 8; onLineCount: (count) => ... }
#include <QQuickItem>
#include <QSizeF>
#include <limits>
#include <vector>

/// A child's place: its offset from the box's top left and its line.
struct ShrinkWrapParentData
{
    QPointF offset;
    int lineIndex = 0;
    bool hidden = false; ///< past the line limit: zero size
};

/// One line of the last layout.
struct _RunMetrics
{
    double mainAxisExtent = 0;
    double crossAxisExtent = 0;
    int childCount = 0;
};

struct ShrinkWrapConstraints
{
    double minWidth = 0;
    double maxWidth = std::numeric_limits<double>::infinity();
    double minHeight = 0;
    double maxHeight = std::numeric_limits<double>::infinity();

    QSizeF constrain(QSizeF size) const;
};

/// The layout itself, on plain sizes, so it can be checked without a window.
class ShrinkRenderWrap
{
public:
    struct Layout
    {
        QSizeF size;
        std::vector<ShrinkWrapParentData> children;
        std::vector<_RunMetrics> runs;
        int lineCount = 0; ///< lines all children need, whatever maxLines
    };

    /// Children's sizes are their natural sizes; widths are capped at the maximum width.
    static int _getLineCount(const std::vector<QSizeF>& children, const ShrinkWrapConstraints& constraints, double spacing);
    static Layout performLayout(const std::vector<QSizeF>& children, const ShrinkWrapConstraints& constraints, int maxLines,
                                double spacing, double runSpacing, bool rightToLeft);
    static QSizeF _computeDryLayout(const std::vector<QSizeF>& children, const ShrinkWrapConstraints& constraints,
                                    int maxLines, double spacing, double runSpacing);
    static double computeMinIntrinsicWidth(const std::vector<QSizeF>& children);
    static double computeMaxIntrinsicWidth(const std::vector<QSizeF>& children);
    static double computeIntrinsicHeight(const std::vector<QSizeF>& children, double width, int maxLines, double spacing,
                                         double runSpacing);
};

class ShrinkWrap : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int maxLines READ maxLines WRITE setMaxLines NOTIFY maxLinesChanged)
    Q_PROPERTY(double spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
    Q_PROPERTY(double runSpacing READ runSpacing WRITE setRunSpacing NOTIFY runSpacingChanged)
    Q_PROPERTY(Qt::LayoutDirection layoutDirection READ layoutDirection WRITE setLayoutDirection NOTIFY layoutDirectionChanged)
    Q_PROPERTY(int measuredLineCount READ measuredLineCount NOTIFY layoutDone)

public:
    explicit ShrinkWrap(QQuickItem* parent = nullptr);

    int maxLines() const { return _maxLines; }
    void setMaxLines(int maxLines);
    double spacing() const { return _spacing; }
    void setSpacing(double spacing);
    double runSpacing() const { return _runSpacing; }
    void setRunSpacing(double runSpacing);
    Qt::LayoutDirection layoutDirection() const { return _direction; }
    void setLayoutDirection(Qt::LayoutDirection direction);
    int measuredLineCount() const { return _lineCount; }
    /// Layouts run so far; a setting that changes nothing runs none.
    int layoutCount() const { return _layouts; }

Q_SIGNALS:
    /// After the frame of a layout: the lines all children need.
    void lineCount(int count);
    void maxLinesChanged();
    void spacingChanged();
    void runSpacingChanged();
    void layoutDirectionChanged();
    void layoutDone();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void markNeedsLayout() { polish(); }

    int _maxLines = 0;
    double _spacing = 0;
    double _runSpacing = 0;
    Qt::LayoutDirection _direction = Qt::LeftToRight;
    int _lineCount = 0;
    int _layouts = 0;
    bool _inLayout = false;
};
