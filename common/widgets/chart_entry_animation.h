#pragma once
// The entry animation of a chart on the app clock: progress runs from 0 to 1 over duration
// (eased out) while active, that is while the chart is on screen. Hidden, it pauses; finished, it
// schedules nothing, so a chart at rest draws no frames.
//   ChartEntryAnimation { id: entry; active: chart.visible && Window.window !== null }
//   onValuesChanged: entry.restart()
#include "platform/core/clock.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class ChartEntryAnimation : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    static constexpr int frameMs = 16;

    explicit ChartEntryAnimation(QObject* parent = nullptr) : QObject(parent) {}

    int duration() const { return _duration; }
    void setDuration(int ms);
    bool active() const { return _active; }
    void setActive(bool active);
    double progress() const { return _progress; }
    bool running() const { return _timer.isActive(); }

    /// Starts again from nothing (new data to grow in).
    Q_INVOKABLE void restart();

    /// 0..1 of the time run, eased out (cubic).
    static double eased(double t);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void durationChanged();
    void activeChanged();
    void progressChanged();
    void runningChanged();

private:
    void update();
    void tick();
    void setProgress(double p);

    int _duration = 1500;
    bool _active = false;
    bool _complete = false;
    qint64 _ran = 0;       // ms of the animation already shown
    qint64 _lastTick = 0;  // clock's elapsed time at the last tick
    double _progress = 0;
    Timer _timer;
};
