#pragma once
// Where the tab indicators draw, for a tab rectangle (insets already resolved for the text
// direction: left, top, right, bottom). The QML indicators place themselves with these.
#include <QMarginsF>
#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

class TabIndicatorGeometry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TabIndicatorGeometry(QObject* parent = nullptr);

    /// The underline: indicatorWidth wide (at most the tab) and centred, or the full width when
    /// it is 0 or less; the side's width high, on the bottom edge.
    static QRectF underlineRect(const QRectF& tab, const QMarginsF& insets, double indicatorWidth, double sideWidth);
    /// The fixed-width underline of TabSizeIndicator (22 when not given); not limited to the tab.
    static QRectF sizeIndicatorRect(const QRectF& tab, const QMarginsF& insets, double indicatorWidth, double sideWidth);
    /// A bar height thick, raised half its thickness off the bottom, across the tab.
    static QRectF roundedUnderlineRect(const QRectF& tab, double height);
    /// width by height, centred, on the bottom edge; empty for a tab without a size.
    static QRectF fixedWidthRect(const QRectF& tab, double width, double height);

    Q_INVOKABLE QRectF underline(const QRectF& tab, double left, double top, double right, double bottom,
                                 double indicatorWidth, double sideWidth) const
    {
        return underlineRect(tab, QMarginsF(left, top, right, bottom), indicatorWidth, sideWidth);
    }
    Q_INVOKABLE QRectF sizeIndicator(const QRectF& tab, double left, double top, double right, double bottom,
                                     double indicatorWidth, double sideWidth) const
    {
        return sizeIndicatorRect(tab, QMarginsF(left, top, right, bottom), indicatorWidth, sideWidth);
    }
    Q_INVOKABLE QRectF roundedUnderline(const QRectF& tab, double height) const { return roundedUnderlineRect(tab, height); }
    Q_INVOKABLE QRectF fixedWidth(const QRectF& tab, double width, double height) const
    {
        return fixedWidthRect(tab, width, height);
    }
};
