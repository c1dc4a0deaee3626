/*
 * Each tag owns at most one pending timer and one throttle window, held in two separate maps, so
 * debouncing a tag does not throttle it. The maps hold the owning pointers, and dropping an entry
 * is what cancels it.
 */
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
    // A shared pointer captured here would make the timer's callback own its own timer.
    std::weak_ptr<Timer> weak = timer;
    *timer = Timer::singleShot(ms, [this, tag, weak, fn = std::move(fn)]() {
        const auto current = _timers.value(tag);
        if (!current || current != weak.lock())
            return;
        const auto run = fn; // removing the timer may free this callback
        // Removed before running, so fn may debounce the same tag again without losing its new
        // timer.
        _timers.remove(tag);
        run();
    });
}

bool TagDebouncer::throttle(const QString& tag, qint64 ms, const std::function<void()>& fn)
{
    if (isThrottled(tag))
        return false;
    auto window = std::make_shared<Timer>();
    // Opened before fn runs, so a nested throttle of the tag is refused.
    _windows.insert(tag, window);
    std::weak_ptr<Timer> weak = window;
    *window = Timer::singleShot(ms, [this, tag, weak]() {
        if (_windows.value(tag) == weak.lock())
            _windows.remove(tag);
    });
    fn();
    return true;
}

void TagDebouncer::cancel(const QString& tag)
{
    _timers.remove(tag);
    _windows.remove(tag);
}

void TagDebouncer::cancelAll()
{
    _timers.clear();
    _windows.clear();
}

bool TagDebouncer::isThrottled(const QString& tag) const
{
    const auto t = _windows.value(tag);
    return t && t->isActive();
}

bool TagDebouncer::isPending(const QString& tag) const
{
    const auto t = _timers.value(tag);
    return t && t->isActive();
}
