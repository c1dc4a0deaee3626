#include "common/widgets/tag_debouncer.h"

TagDebouncer& TagDebouncer::instance()
{
    static TagDebouncer debouncer;
    return debouncer;
}

void TagDebouncer::debounce(const QString& tag, qint64 ms, std::function<void()> fn)
{
    auto timer = std::make_shared<Timer>();
    _timers.insert(tag, timer); // replaces (and so cancels) the pending one
    std::weak_ptr<Timer> weak = timer;
    *timer = Timer::singleShot(ms, [this, tag, weak, fn = std::move(fn)]() {
        const auto current = _timers.value(tag);
        if (!current || current != weak.lock())
            return;
        const auto run = fn; // removing the timer may free this callback
        _timers.remove(tag);
        run();
    });
}

void TagDebouncer::cancel(const QString& tag)
{
    _timers.remove(tag);
}

bool TagDebouncer::isPending(const QString& tag) const
{
    const auto t = _timers.value(tag);
    return t && t->isActive();
}
