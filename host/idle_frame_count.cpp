#include "host/idle_frame_count.h"

#include <QMetaMethod>
#include <QQuickItem>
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

namespace {

QString itemPath(const QObject* o)
{
    QStringList parts;
    for (int depth = 0; o && depth < 6; o = o->parent(), ++depth) {
        QString name = o->objectName();
        if (name.isEmpty())
            name = QString::fromUtf8(o->metaObject()->className()).section(u'_', 0, 0);
        parts.prepend(name);
    }
    return parts.join(u'/');
}

} // namespace

// Every notifying property of every item under the window reports to changed().
void IdleFrameCount::watchItems()
{
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("changed()"));
    std::function<void(QQuickItem*)> watch = [&](QQuickItem* item) {
        const QMetaObject* mo = item->metaObject();
        for (int i = 0; i < mo->propertyCount(); ++i) {
            const QMetaProperty prop = mo->property(i);
            if (prop.hasNotifySignal())
                connect(item, prop.notifySignal(), this, slot, Qt::UniqueConnection);
        }
        for (QQuickItem* child : item->childItems())
            watch(child);
    };
    if (_window)
        watch(_window->contentItem());
}

void IdleFrameCount::changed()
{
    const QObject* from = sender();
    const int signal = senderSignalIndex();
    if (!from || signal < 0)
        return;
    _changes << itemPath(from) + u'.' + QString::fromLatin1(from->metaObject()->method(signal).name());
}

void IdleFrameCount::start()
{
    disconnect(&_timer, nullptr, this, nullptr);
    _trace = qEnvironmentVariableIntValue("RAVU_IDLE_TRACE") == 1;
    if (_trace)
        watchItems();
    if (_window)
        _frameConnection = connect(_window, &QQuickWindow::frameSwapped, this, [this] {
            ++_frames;
            if (_trace) {
                _changes.removeDuplicates();
                std::fprintf(stderr, "frame %d: %s\n", _frames, qPrintable(_changes.join(QStringLiteral(", "))));
                _changes.clear();
                watchItems(); // items made since
            }
        });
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
