#pragma once
// A hand signature: strokes of points, each point with the width the pen had there (1 to 10
// logical pixels, thinner the faster the pen moves), kept in the coordinates of the pad that
// recorded them. Any number of views draw one control: the pad that records, read-only previews
// scaled into their own boxes, and images painted by their owners.
#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

class QPainter;

class SignatureControl : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(int strokeCount READ strokeCount NOTIFY changed)

public:
    static constexpr double minWidth = 1.0;
    static constexpr double maxWidth = 10.0;

    struct Point
    {
        QPointF pos;
        double width = maxWidth;
    };
    using Stroke = QList<Point>;

    explicit SignatureControl(QObject* parent = nullptr);

    /// Pen down at pos (pad coordinates) at timeMs; the pad's size sets the recording's frame.
    Q_INVOKABLE void beginStroke(QPointF pos, qint64 timeMs, QSizeF padSize = QSizeF());
    /// Pen moved while down; ignored without a stroke begun.
    Q_INVOKABLE void extendStroke(QPointF pos, qint64 timeMs);
    Q_INVOKABLE void endStroke();
    Q_INVOKABLE void clear();

    bool isEmpty() const { return _strokes.isEmpty(); }
    int strokeCount() const { return int(_strokes.size()); }
    const QList<Stroke>& strokes() const { return _strokes; }
    /// The frame the strokes were recorded in (the bounds of the points when no pad size was given).
    QSizeF canvasSize() const;

    /// The pen width at a speed in logical pixels per millisecond.
    static double widthForSpeed(double pixelsPerMs);

    /// Draws the strokes scaled into target (aspect kept, centred) as filled variable-width shapes.
    void paint(QPainter& painter, const QRectF& target, const QColor& color) const;

Q_SIGNALS:
    /// Every stroke begun, extended, ended and every clear.
    void changed();

private:
    QList<Stroke> _strokes;
    QSizeF _padSize;
    qint64 _lastTime = 0;
    bool _drawing = false;
};

/// The pad and the preview: draws a control's strokes; records new ones unless readOnly.
class SignaturePad : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SignatureControl* control READ control WRITE setControl NOTIFY controlChanged)
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor NOTIFY penColorChanged)
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly NOTIFY readOnlyChanged)

public:
    explicit SignaturePad(QQuickItem* parent = nullptr);

    SignatureControl* control() const { return _control; }
    void setControl(SignatureControl* control);
    QColor penColor() const { return _color; }
    void setPenColor(const QColor& color);
    bool readOnly() const { return _readOnly; }
    void setReadOnly(bool readOnly);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void controlChanged();
    void penColorChanged();
    void readOnlyChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

private:
    void applyInput();
    QPointer<SignatureControl> _control;
    QMetaObject::Connection _changed;
    QColor _color = Qt::black;
    bool _readOnly = false;
};
