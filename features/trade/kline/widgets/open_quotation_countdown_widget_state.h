#pragma once
// The opening countdown shown instead of the chart until a market opens. It counts on the app clock
// corrected by the server's clock (the K-line page publishes the server time with every opening
// check), finishes at once when the time has already come, and reports the end once.
#include "platform/core/clock.h"
#include "platform/get/subscription.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// The server's clock as the opening check read it: its time and how far it is ahead of the device.
struct SystemTimeNotification
{
    qint64 serverTime = 0;
    qint64 offsetMs = 0;
};

class OpenQuotationCountdownWidgetState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 openTime READ openTime WRITE setOpenTime NOTIFY openTimeChanged)
    Q_PROPERTY(qint64 seconds READ seconds NOTIFY secondsChanged)
    /// Days, hours, minutes and seconds, each as two digits ("99" at most).
    Q_PROPERTY(QStringList boxes READ boxes NOTIFY secondsChanged)
    Q_PROPERTY(QString openTimeText READ openTimeText NOTIFY openTimeChanged)
    Q_PROPERTY(bool finished READ finished NOTIFY secondsChanged)

public:
    explicit OpenQuotationCountdownWidgetState(QObject* parent = nullptr);
    ~OpenQuotationCountdownWidgetState() override;

    qint64 openTime() const { return _openTime; }
    void setOpenTime(qint64 ms);
    qint64 seconds() const { return _seconds; }
    QStringList boxes() const;
    QString openTimeText() const;
    bool finished() const { return _finished; }
    bool timerRunning() const { return _timer.isActive(); }

    /// 99 at most, two digits below ten.
    static QString format(qint64 n);

Q_SIGNALS:
    void openTimeChanged();
    void secondsChanged();
    /// Once, when the opening time has come.
    void finish();

private:
    void startTimer();
    void recount();

    qint64 _openTime = 0;
    qint64 _seconds = 0;
    qint64 _offset = 0;
    bool _finished = false;
    Timer _timer;
    Subscription _serverTime;
};
