#pragma once
// The percentage slider with five diamond nodes at 0, 25, 50, 75 and 100 % and a diamond thumb:
// where the thumb stands, which nodes are reached, whether the value bubble shows, and the whole
// percent it reports. The drawing reads these; gestures come in as positions on the track.
#include "platform/core/clock.h"

#include <QObject>
#include <QString>

class DiamondNodeSlisderState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double trackWidth READ trackWidth WRITE setTrackWidth NOTIFY changed)
    Q_PROPERTY(double thumbPosition READ thumbPosition NOTIFY changed)
    Q_PROPERTY(double value READ value NOTIFY changed)
    Q_PROPERTY(int percent READ percent NOTIFY changed)
    Q_PROPERTY(bool showBubble READ showBubble NOTIFY changed)
    Q_PROPERTY(QString bubbleText READ bubbleText NOTIFY changed)
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum NOTIFY changed)
    Q_PROPERTY(QString suffix READ suffix WRITE setSuffix NOTIFY changed)

public:
    static constexpr double kNodeSize = 12;
    static constexpr int kNodes = 5;
    static constexpr qint64 kBubbleMs = 250;

    explicit DiamondNodeSlisderState(QObject* parent = nullptr);

    double trackWidth() const { return _track; }
    void setTrackWidth(double width);
    double thumbPosition() const { return _thumb; }
    double value() const { return _value; }
    int percent() const;
    bool showBubble() const { return _showBubble; }
    QString bubbleText() const;
    int minimum() const { return _minimum; }
    void setMinimum(int minimum);
    QString suffix() const { return _suffix; }
    void setSuffix(const QString& suffix);

    /// Node i is drawn in the accent colour once the rounded percent reaches 25 × i.
    Q_INVOKABLE bool nodeReached(int i) const { return percent() >= 25 * i; }
    /// Left edge of node i: nodes are spread with equal gaps over the track.
    Q_INVOKABLE double nodeX(int i) const;
    /// For 0 ≤ v ≤ 1: the thumb moves there and nothing is reported; other values are ignored.
    Q_INVOKABLE void updateValue(double v);
    /// Finger down at x: on a node the thumb snaps to the node's place.
    Q_INVOKABLE void press(double x);
    Q_INVOKABLE void drag(double x);
    /// Finger up or drag end.
    Q_INVOKABLE void release();

Q_SIGNALS:
    void changed();
    /// The whole percent, after every press, move and release.
    void percentChanged(int percent);

private:
    void updateDx(double x);
    void setValue();

    double _track = 0, _thumb = 0, _value = 0;
    bool _showBubble = false;
    int _minimum = 0;
    QString _suffix;
    Timer _bubble;
};
