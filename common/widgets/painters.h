#pragma once
// Small self-drawn pieces: the countdown ring, dashed circles and dashed underlines.
#include "platform/core/clock.h"

#include <QColor>
#include <QLineF>
#include <QRectF>
#include <QObject>
#include <QQmlParserStatus>
#include <QQuickPaintedItem>
#include <vector>

/// The countdown's clock: value runs linearly from 1 to 0 over `seconds` seconds from creation,
/// and finished() is emitted once when it reaches 0 (never when it is destroyed before).
class CountdownTimerCircularWidgetState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int seconds READ seconds WRITE setSeconds NOTIFY secondsChanged)
    Q_PROPERTY(double value READ value NOTIFY valueChanged)
    Q_PROPERTY(QString remainSecondsString READ remainSecondsString NOTIFY valueChanged)

public:
    static constexpr int tickMs = 16;

    explicit CountdownTimerCircularWidgetState(QObject* parent = nullptr) : QObject(parent) {}

    int seconds() const { return _seconds; }
    void setSeconds(int seconds);
    /// 1 at the start, 0 at the end; read from the clock, so it is exact between ticks too.
    double value() const;
    /// The whole seconds left, rounded up, and "s".
    QString remainSecondsString() const;

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void finished();
    void secondsChanged();
    void valueChanged();

private:
    void tick();

    int _seconds = 0;
    double _value = 1;
    qint64 _startMs = 0;
    bool _started = false;
    bool _done = false;
    Timer _ticker;
};

class CountdownTimerCircularPainter : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double animation READ animation WRITE setAnimation NOTIFY changed)
    Q_PROPERTY(QColor backgroundColor MEMBER _background WRITE setBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor trackColor MEMBER _track WRITE setTrackColor NOTIFY changed)
    Q_PROPERTY(QColor progressColor MEMBER _progress WRITE setProgressColor NOTIFY changed)
    Q_PROPERTY(double strokeWidth MEMBER _strokeWidth WRITE setStrokeWidth NOTIFY changed)
    Q_PROPERTY(double inset MEMBER _inset WRITE setInset NOTIFY changed)

public:
    explicit CountdownTimerCircularPainter(QQuickItem* parent = nullptr);

    double animation() const { return _value; }
    void setAnimation(double v);
    void setBackgroundColor(const QColor& c);
    void setTrackColor(const QColor& c);
    void setProgressColor(const QColor& c);
    void setStrokeWidth(double w);
    void setInset(double i);

    /// The progress arc for a painted size and value: its bounding square, start and sweep angle
    /// in degrees (clockwise positive, as the design draws them).
    struct Arc
    {
        QRectF bounds;
        double startDegrees;
        double sweepDegrees;
    };
    static Arc progressArc(QSizeF size, double value, double strokeWidth, double inset);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    double _value = 1;
    QColor _background;
    QColor _track;
    QColor _progress;
    double _strokeWidth = 8;
    double _inset = 7;
};

class DashedCirclePainter : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER _color NOTIFY changed)
    Q_PROPERTY(double strokeWidth MEMBER _strokeWidth NOTIFY changed)
    Q_PROPERTY(double dashLength MEMBER _dash NOTIFY changed)
    Q_PROPERTY(double gapLength MEMBER _gap NOTIFY changed)

public:
    explicit DashedCirclePainter(QQuickItem* parent = nullptr);

    /// The dashes as chords spread evenly round the circle; none when a dash and gap do not fit.
    static std::vector<QLineF> dashes(QSizeF size, double strokeWidth, double dashLength, double gapLength);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    QColor _color = QColor::fromRgba(0xFFB3E5FC);
    double _strokeWidth = 2;
    double _dash = 8;
    double _gap = 4;
};

/// A dashed line in one scene node, for underlines under tappable titles and dividers. Dashes start
/// at the line's start and repeat every dash + space; the last is cut at the end. With count set,
/// exactly that many whole dashes are drawn and the implicit length fits them.
class DashedUnderlinePainter : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER _color NOTIFY changed)
    Q_PROPERTY(double dashWidth MEMBER _dashWidth NOTIFY changed)
    Q_PROPERTY(double dashSpace MEMBER _dashSpace NOTIFY changed)
    Q_PROPERTY(double thickness MEMBER _thickness NOTIFY changed)
    Q_PROPERTY(bool vertical MEMBER _vertical NOTIFY changed)
    /// Whole dashes to draw; -1 fills the item's length.
    Q_PROPERTY(int count MEMBER _count NOTIFY changed)

public:
    explicit DashedUnderlinePainter(QQuickItem* parent = nullptr);

    struct Style
    {
        double dash = 4;
        double space = 2;
        double thickness = 1;
        bool vertical = false;
        int count = -1;
    };
    /// The dashes for a size: along the bottom edge (or the left edge when vertical), each cut at
    /// the end of the item.
    static std::vector<QRectF> dashes(QSizeF size, const Style& style);
    /// The length that holds count whole dashes; 0 without a count.
    static double lengthFor(const Style& style);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    Style style() const { return {_dashWidth, _dashSpace, _thickness, _vertical, _count}; }
    void fitImplicitSize();

    QColor _color;
    double _dashWidth = 4;
    double _dashSpace = 2;
    double _thickness = 1;
    bool _vertical = false;
    int _count = -1;
};
