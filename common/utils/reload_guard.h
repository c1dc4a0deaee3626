#pragma once
// Keeps a late answer out of what a newer question replaced. Each new question (a reload, a switch
// of symbol, coin or account, a sign-out) starts a new generation, and an answer asked for under an
// older one is dropped. A list that pages by hand also asks for no next page while a reload's first
// page is on its way (start(), reloading(), ended()): its cursor, or its page number, is the old list's;
// nor for a second one while one is on its way (startNextPage()).
#include <QtGlobal>

#include <optional>

class ReloadGuard
{
public:
    /// A reload starts; the generation its answer carries.
    quint64 start()
    {
        _reloading = true;
        _nextPagePending = false;
        return ++_generation;
    }
    /// The generation a next page carries (asked for only when not reloading()).
    quint64 current() const { return _generation; }
    bool reloading() const { return _reloading; }
    /// Whether an answer asked for under generation still belongs to the list.
    bool isCurrent(quint64 generation) const { return generation == _generation; }
    /// The reload, or the next page, of generation has its answer or its failure (the two are never
    /// on their way together); an older one changes nothing.
    void ended(quint64 generation)
    {
        if (generation == _generation) {
            _reloading = false;
            _nextPagePending = false;
        }
    }
    /// Every answer on its way is dropped (a sign-out, a new filter before its reload).
    void dropAll()
    {
        ++_generation;
        _reloading = false;
        _nextPagePending = false;
    }
    /// A new question drops every answer on its way; the generation its own answer carries.
    quint64 supersede()
    {
        dropAll();
        return _generation;
    }

    /// A next page is asked for: the generation it carries (ended() on its answer), or nothing (ask
    /// nothing) while the reload's first page or another next page is on its way.
    std::optional<quint64> startNextPage()
    {
        if (_reloading || _nextPagePending)
            return std::nullopt;
        _nextPagePending = true;
        return _generation;
    }
    bool nextPagePending() const { return _nextPagePending; }

private:
    quint64 _generation = 0;
    bool _reloading = false;
    bool _nextPagePending = false;
};
