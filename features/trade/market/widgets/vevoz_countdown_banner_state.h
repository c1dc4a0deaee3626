#pragma once
// The countdown of the flash-sale card: for a session not started yet, the whole seconds from the
// server's time of the answer to the session's start (a part of a second counts), one off every
// second; at zero it stops and announces the end, at once when nothing is left to count. Every new
// activity or status starts it again, so each fresh answer resynchronises it with the server.
#include "platform/core/clock.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class VevozCountdownBannerState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    /// The activity as a map (SeckillActivityModel::toMap): startTime and nowTime drive the count.
    Q_PROPERTY(QVariantMap activity READ activity WRITE setActivity NOTIFY activityChanged)
    /// 0 not started, 1 ongoing, 2 sold out, 3 ended (SeckillActivityStatus).
    Q_PROPERTY(int saleStatus READ saleStatus WRITE setSaleStatus NOTIFY saleStatusChanged)
    Q_PROPERTY(qint64 remaining READ remaining NOTIFY remainingChanged)
    Q_PROPERTY(QString hoursText READ hoursText NOTIFY remainingChanged)
    Q_PROPERTY(QString minutesText READ minutesText NOTIFY remainingChanged)
    Q_PROPERTY(QString secondsText READ secondsText NOTIFY remainingChanged)
    Q_PROPERTY(bool counting READ counting NOTIFY remainingChanged)
    /// False while the card is off screen: the count pauses, and on return it goes on from the
    /// time that passed meanwhile.
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)

public:
    explicit VevozCountdownBannerState(QObject* parent = nullptr);

    QVariantMap activity() const { return _activity; }
    void setActivity(const QVariantMap& activity);
    int saleStatus() const { return _saleStatus; }
    void setSaleStatus(int status);
    /// Seconds left.
    qint64 remaining() const { return _remaining; }
    bool counting() const { return _countdownTimer.isActive(); }
    bool running() const { return _running; }
    void setRunning(bool running);
    /// Two digits each; hours stop at 99. "00" while ongoing, "--" when sold out or ended.
    QString hoursText() const;
    QString minutesText() const;
    QString secondsText() const;

    /// Starts counting (QML: once both inputs are set).
    void start();
    void classBegin() override {}
    void componentComplete() override { start(); }

    void _initCountdown();
    void _updateRemainingTime();
    void _triggerCountdownEnd();

Q_SIGNALS:
    void activityChanged();
    void saleStatusChanged();
    void remainingChanged();
    void runningChanged();
    /// The countdown reached zero (the owner fetches fresh activities).
    void countdownEnd();

private:
    QString box(qint64 value) const;
    qint64 secondsLeft() const;
    void _count();

    QVariantMap _activity;
    int _saleStatus = 0;
    qint64 _remaining = 0;
    bool _started = false;
    bool _running = true;
    // The app clock's time (Clock::nowMs) at which the count reaches zero: wall time, so time the
    // device spent asleep counts too.
    qint64 _endsAt = 0;
    Timer _countdownTimer;
};
