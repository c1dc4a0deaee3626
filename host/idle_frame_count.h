#pragma once
// What an idle window costs: once the start has settled, the frames a window draws over a span of
// wall-clock time and the CPU time the process spends meanwhile, printed as one line
//   idle-frames frames=<n> seconds=<s> cpu_ms=<ms>
// A screen that changes nothing should draw no frame at all. Used by the idle bench.
// With RAVU_IDLE_TRACE=1 it also prints, for each frame counted, the item properties that changed
// since the previous one (to stderr): what made the frame, with " (hidden)" after an item not shown.
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QQuickWindow>
#include <QTimer>
#include <functional>

class IdleFrameCount : public QObject
{
    Q_OBJECT

public:
    /// finish gets 0 once the line is printed. The settling time covers the splash (about 4 s), the
    /// first screen's loads and its tour fading in.
    IdleFrameCount(QQuickWindow* window, int seconds, std::function<void(int)> finish, int settleMs = 12000);

    /// CPU time (user and system) of this process so far, in milliseconds.
    static double processCpuMs();

private:
    void start();
    void watchItems();
private Q_SLOTS:
    void changed();

private:
    void stop();

    QPointer<QQuickWindow> _window;
    int _seconds;
    std::function<void(int)> _finish;
    QTimer _timer;
    int _frames = 0;
    double _cpuAtStart = 0;
    QMetaObject::Connection _frameConnection;
    bool _trace = false;
    QStringList _changes;
};
