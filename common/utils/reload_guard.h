#pragma once
// What a list that pages by hand needs to keep a late page out of a reloaded list. Each reload (a
// pull-down, a filter change, an event) starts a new generation, and an answer asked for under an
// older one belongs to the old list and is dropped. No next page is asked for while a reload's first
// page is on its way: its cursor, or its page number, is the old list's.
#include <QtGlobal>

class ReloadGuard
{
public:
    /// A reload starts; the generation its answer carries.
    quint64 start()
    {
        _reloading = true;
        return ++_generation;
    }
    /// The generation a next page carries (asked for only when not reloading()).
    quint64 current() const { return _generation; }
    bool reloading() const { return _reloading; }
    /// Whether an answer asked for under generation still belongs to the list.
    bool isCurrent(quint64 generation) const { return generation == _generation; }
    /// The reload of generation has its answer or its failure; an older one changes nothing.
    void ended(quint64 generation)
    {
        if (generation == _generation)
            _reloading = false;
    }
    /// Every answer on its way is dropped (a sign-out, a new filter before its reload).
    void dropAll()
    {
        ++_generation;
        _reloading = false;
    }

private:
    quint64 _generation = 0;
    bool _reloading = false;
};
