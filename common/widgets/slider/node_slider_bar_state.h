#pragma once
// The node slider's rules: five diamond nodes at 0, 25, 50, 75 and 100 per cent, a thumb, and a
// bubble with the amount while the finger is down. Positions are logical pixels from the left edge.
//
// The amount reported is the amount shown: never below the minimum (a fraction of 0 with unit
// "X" shows and reports 1, not 0).
#include "platform/core/clock.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class NodeSliderBarState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY geometryChanged)
    Q_PROPERTY(double nodeSize READ nodeSize WRITE setNodeSize NOTIFY geometryChanged)
    Q_PROPERTY(double thumbSize READ thumbSize WRITE setThumbSize NOTIFY geometryChanged)
    Q_PROPERTY(double maxValue READ maxValue WRITE setMaxValue NOTIFY geometryChanged)
    Q_PROPERTY(double minValue READ minValue WRITE setMinValue NOTIFY geometryChanged)
    Q_PROPERTY(QString unit READ unit WRITE setUnit NOTIFY geometryChanged)
    /// The fraction at creation (later changes come through updateValue).
    Q_PROPERTY(double initialValue READ initialValue WRITE setInitialValue NOTIFY geometryChanged)
    Q_PROPERTY(double value READ value NOTIFY valueChanged)
    Q_PROPERTY(int amount READ shownAmount NOTIFY valueChanged)
    Q_PROPERTY(double bubbleOffset READ bubbleOffset NOTIFY valueChanged)
    Q_PROPERTY(bool showBubble READ showBubble NOTIFY valueChanged)
    Q_PROPERTY(QString bubbleText READ bubbleText NOTIFY valueChanged)
    Q_PROPERTY(double thumbLeft READ thumbLeft NOTIFY valueChanged)
    Q_PROPERTY(double spacing READ spacing NOTIFY geometryChanged)
    Q_PROPERTY(QStringList labels READ labels NOTIFY geometryChanged)

public:
    explicit NodeSliderBarState(QObject* parent = nullptr);

    double width() const { return _width; }
    void setWidth(double v);
    double nodeSize() const { return _nodeSize; }
    void setNodeSize(double v);
    double thumbSize() const { return _thumbSize; }
    void setThumbSize(double v);
    double maxValue() const { return _maxValue; }
    void setMaxValue(double v);
    double minValue() const { return _minValue; }
    void setMinValue(double v);
    QString unit() const { return _unit; }
    void setUnit(const QString& unit);
    double initialValue() const { return _initial; }
    void setInitialValue(double v);

    double value() const { return _value; }
    double dx() const { return _dx; }
    double bubbleOffset() const { return _bubbleOffset; }
    bool showBubble() const { return _showBubble; }
    double spacing() const;
    /// The fraction times the maximum, rounded half up.
    int amount() const;
    /// What the bubble shows and the slider reports: the minimum for amounts up to 1.
    int shownAmount() const;
    QString bubbleText() const;
    /// The five amounts under the track.
    QStringList labels() const;
    double thumbLeft() const;
    Q_INVOKABLE double nodeCenterX(int i) const;
    Q_INVOKABLE double nodeLeft(int i) const;
    /// Node i is reached at amount >= maxValue / 4 * i.
    Q_INVOKABLE bool nodeReached(int i) const;
    /// The node whose drawn diamond spans x (ends included), or -1.
    Q_INVOKABLE int tapIndex(double x) const;
    double valueFromPosition(double dx) const;

    // ---- gestures (x in the control's own coordinates) ---------------------------------------
    Q_INVOKABLE void tapDown(double x);
    Q_INVOKABLE void tapUp();
    Q_INVOKABLE void dragUpdate(double x);
    Q_INVOKABLE void dragEnd();
    /// Sets the fraction from outside; ignored outside 0..1; no bubble, no report.
    Q_INVOKABLE void updateValue(double fraction);

    static int roundHalfUp(double v);

Q_SIGNALS:
    void geometryChanged();
    void valueChanged();
    /// Every change: the amount shown and the fraction.
    void changed(int amount, double fraction);
    /// A drag ended.
    void changeEnd(int amount);

private:
    void updateDx(double x);
    void setValue(bool showBubble);

    double _width = 0;
    double _nodeSize = 8;
    double _thumbSize = 8;
    double _maxValue = 100;
    double _minValue = 1;
    QString _unit;
    double _initial = 0;
    double _dx = 0;
    double _value = 0;
    double _bubbleOffset = 0;
    bool _showBubble = false;
    Timer _hideBubble;
};
