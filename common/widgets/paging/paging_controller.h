#pragma once
// Page-key paging: the items loaded so far, the key of the next page and the last failure, with a
// status derived from them. Reading an item through itemList() near the end of the list asks the
// page-request listeners for the next page, after the current frame.
#include "platform/core/clock.h"

#include <QDebug>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace paging {

/// Declaration order matters: the list view compares statuses by it.
enum class PagingStatus { init, completed, noItemsFound, loadingFirstPage, ongoing, firstPageError, subsequentPageError };

/// "ongoing".
QString statusName(PagingStatus status);
/// "PagingStatus.ongoing".
QString toString(PagingStatus status);

/// The failure of one page; carries the key that was asked for (null for the first page).
class PageLoadError : public std::runtime_error
{
public:
    explicit PageLoadError(QVariant pageKey)
        : std::runtime_error("page could not be loaded"), _pageKey(std::move(pageKey))
    {
    }
    const QVariant& pageKey() const { return _pageKey; }

private:
    QVariant _pageKey;
};

using PagingError = std::shared_ptr<const std::exception>;

template<class K, class T>
struct PagingState
{
    std::shared_ptr<const QList<T>> itemList; // absent: nothing loaded
    PagingError error;
    std::optional<K> nextPageKey; // absent: the listing is complete
    bool isInit = false;

    std::optional<qsizetype> itemCount() const
    {
        return itemList ? std::optional<qsizetype>(itemList->size()) : std::nullopt;
    }

    PagingStatus status() const
    {
        const bool hasItems = itemList && !itemList->isEmpty();
        const bool unfinished = hasItems && nextPageKey.has_value();
        if (isInit)
            return PagingStatus::init;
        if (unfinished && !error)
            return PagingStatus::ongoing;
        if (hasItems && !nextPageKey)
            return PagingStatus::completed;
        if (!itemList && !error)
            return PagingStatus::loadingFirstPage;
        if (unfinished && error)
            return PagingStatus::subsequentPageError;
        if (itemList && itemList->isEmpty())
            return PagingStatus::noItemsFound;
        return PagingStatus::firstPageError;
    }

    /// Same list object, same error object, equal keys; isInit takes no part.
    friend bool operator==(const PagingState& a, const PagingState& b)
    {
        return a.itemList == b.itemList && a.error == b.error && a.nextPageKey == b.nextPageKey;
    }

    QString toString() const
    {
        QString items = QStringLiteral("null");
        if (itemList) {
            QString text;
            QDebug dbg(&text);
            dbg.nospace().noquote() << *itemList;
            items = text;
        }
        QString err = error ? QString::fromUtf8(error->what()) : QStringLiteral("null");
        QString key = QStringLiteral("null");
        if (nextPageKey) {
            QString text;
            QDebug(&text).nospace().noquote() << *nextPageKey;
            key = text;
        }
        return QStringLiteral("PagingState(itemList: \u2524%1\u251C, error: %2, nextPageKey: %3)").arg(items, err, key);
    }
};

/// One loaded page as a loader returns it.
template<class K, class T>
struct PagingData
{
    QList<T> itemList;
    std::optional<K> nextPageKey;
};

template<class K, class T>
class PagingController;

/// A view over an item list that reports element reads to its controller.
template<class K, class T>
class PagingList
{
public:
    PagingList(std::shared_ptr<const QList<T>> items, PagingController<K, T>* controller)
        : _items(std::move(items)), _controller(controller)
    {
    }

    const T& operator[](qsizetype index) const { return elementAt(index); }
    const T& elementAt(qsizetype index) const
    {
        if (_controller)
            _controller->fetchIndex(int(index));
        return _items->at(index);
    }
    qsizetype length() const { return _items->size(); }
    qsizetype size() const { return _items->size(); }
    bool isEmpty() const { return _items->isEmpty(); }
    typename QList<T>::const_iterator begin() const { return _items->cbegin(); }
    typename QList<T>::const_iterator end() const { return _items->cend(); }
    const QList<T>& list() const { return *_items; }

private:
    std::shared_ptr<const QList<T>> _items;
    PagingController<K, T>* _controller;
};

/// Listener collections keyed by id. Notification walks a snapshot and skips listeners removed
/// meanwhile; listeners added meanwhile wait for the next notification.
template<class... Args>
class ListenerList
{
public:
    using Fn = std::function<void(Args...)>;

    int add(Fn fn)
    {
        if (!_entries)
            return 0;
        _entries->push_back({++_lastId, std::move(fn)});
        return _lastId;
    }
    void remove(int id)
    {
        if (_entries)
            _entries->erase(std::remove_if(_entries->begin(), _entries->end(), [id](const auto& e) { return e.first == id; }),
                            _entries->end());
    }
    void notify(Args... args)
    {
        if (!_entries || _entries->empty())
            return;
        const auto snapshot = *_entries;
        for (const auto& [id, fn] : snapshot) {
            if (!_entries)
                return;
            const bool stillThere = std::any_of(_entries->begin(), _entries->end(), [id = id](const auto& e) { return e.first == id; });
            if (stillThere)
                fn(args...);
        }
    }
    void dispose() { _entries.reset(); }
    bool isDisposed() const { return !_entries; }
    int count() const { return _entries ? int(_entries->size()) : 0; }

private:
    std::optional<std::vector<std::pair<int, Fn>>> _entries{std::in_place};
    int _lastId = 0;
};

template<class K, class T>
class PagingController
{
public:
    using State = PagingState<K, T>;
    using PageKey = std::optional<K>;

    PagingController() { _value.isInit = true; }
    PagingController(const PagingController&) = delete;
    PagingController& operator=(const PagingController&) = delete;

    const State& value() const { return _value; }

    /// Clears the next-page flag; tells a new status; stores and announces an unequal state.
    void setValue(State next)
    {
        _nextPageRequested = false;
        const PagingStatus newStatus = next.status();
        if (newStatus != _value.status())
            notifyStatusListeners(newStatus);
        if (next == _value)
            return;
        _value = std::move(next);
        _valueListeners.notify();
    }

    PagingList<K, T> itemList()
    {
        return PagingList<K, T>(_value.itemList ? _value.itemList : std::make_shared<const QList<T>>(), this);
    }
    PageKey nextPageKey() const { return _value.nextPageKey; }

    void setError(PagingError error)
    {
        State next;
        next.error = std::move(error);
        next.nextPageKey = _value.nextPageKey;
        // Items already loaded stay; with none loaded the list stays absent, so a failed first
        // page reads as firstPageError (and the refresh indicator shows a failure).
        next.itemList = _value.itemList;
        setValue(std::move(next));
    }

    void appendPage(const QList<T>& newItems, PageKey nextPageKey)
    {
        auto items = std::make_shared<QList<T>>(_value.itemList ? *_value.itemList : QList<T>());
        items->append(newItems);
        State next;
        next.itemList = std::move(items);
        next.nextPageKey = std::move(nextPageKey);
        setValue(std::move(next));
    }

    void refresh() { setValue(State{}); }

    /// Reading item index: the third item from the end asks for the next page after this frame.
    void fetchIndex(int index)
    {
        if (_nextPageRequested)
            return;
        const qsizetype n = _value.itemList ? _value.itemList->size() : 0;
        if (!_value.nextPageKey || index != std::max<qsizetype>(0, n - 3))
            return;
        _nextPageRequested = true;
        Clock::instance().afterNextFrame(
            [this]() {
                // A refresh in the meantime dropped the key: the first page is already asked for.
                if (_value.nextPageKey)
                    notifyPageRequestListeners(_value.nextPageKey);
            },
            _context.get());
    }

    int addPageRequestListener(std::function<void(const PageKey&)> fn) { return _pageRequestListeners.add(std::move(fn)); }
    int addStatusListener(std::function<void(PagingStatus)> fn) { return _statusListeners.add(std::move(fn)); }
    void removeStatusListener(int id) { _statusListeners.remove(id); }
    /// Value listeners: told after a new state is stored.
    int addListener(std::function<void()> fn) { return _valueListeners.add(std::move(fn)); }
    void removeListener(int id) { _valueListeners.remove(id); }

    void notifyPageRequestListeners(const PageKey& pageKey) { _pageRequestListeners.notify(pageKey); }
    void notifyStatusListeners(PagingStatus status)
    {
        if (status == PagingStatus::loadingFirstPage)
            notifyPageRequestListeners(std::nullopt);
        _statusListeners.notify(status);
    }

    /// Drops every listener and any request still waiting for its frame.
    void dispose()
    {
        _pageRequestListeners.dispose();
        _statusListeners.dispose();
        _valueListeners.dispose();
        _context.reset();
    }
    bool isDisposed() const { return _valueListeners.isDisposed(); }

private:
    State _value;
    bool _nextPageRequested = false;
    ListenerList<const PageKey&> _pageRequestListeners;
    ListenerList<PagingStatus> _statusListeners;
    ListenerList<> _valueListeners;
    std::unique_ptr<QObject> _context = std::make_unique<QObject>();
};

} // namespace paging
