#include "host/idle_frame_count.h"

#include <cstdio>
#include <sys/resource.h>

IdleFrameCount::IdleFrameCount(QQuickWindow* window, int seconds, std::function<void(int)> finish, int settleMs)
    : _window(window), _seconds(seconds), _finish(std::move(finish))
{
    _timer.setSingleShot(true);
    connect(&_timer, &QTimer::timeout, this, &IdleFrameCount::start);
    _timer.start(settleMs);
}

double IdleFrameCount::processCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void IdleFrameCount::start()
{
    disconnect(&_timer, nullptr, this, nullptr);
    if (_window)
        _frameConnection = connect(_window, &QQuickWindow::frameSwapped, this, [this] { ++_frames; });
    _cpuAtStart = processCpuMs();
    connect(&_timer, &QTimer::timeout, this, &IdleFrameCount::stop);
    _timer.start(_seconds * 1000);
}

void IdleFrameCount::stop()
{
    disconnect(_frameConnection);
    std::printf("idle-frames frames=%d seconds=%d cpu_ms=%.1f\n", _frames, _seconds, processCpuMs() - _cpuAtStart);
    std::fflush(stdout);
    if (_finish)
        _finish(0);
}
