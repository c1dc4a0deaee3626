/*
 * Keeps its elements in one QList, so copies of the wrapper share storage until one of them is
 * written to. Methods that return a QList, set or map hand out a separate result, while the
 * element accessors return references into the held list. No method is virtual and none reports a
 * change, so a derived class with state computed from the elements, such as a name index, has to
 * keep that state in step itself. Index arguments are passed on mostly unchecked, so the caller
 * keeps them in range.
 */
#pragma once
// A list wrapper that forwards every operation to the list it holds; lists with extra state (a
// name index, paging) derive from it and add only what they need.
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>

template<class T>
class DelegatingList
{
public:
    DelegatingList() = default;
    explicit DelegatingList(QList<T> items) : _items(std::move(items)) {}

    const QList<T>& items() const { return _items; }

    qsizetype length() const { return _items.size(); }
    /// Shortens the list, or grows it with default values.
    void setLength(qsizetype n) { _items.resize(n); }
    qsizetype size() const { return _items.size(); }
    bool isEmpty() const { return _items.isEmpty(); }
    bool isNotEmpty() const { return !_items.isEmpty(); }
    const T& operator[](qsizetype i) const { return _items[i]; }
    // Writing access detaches the list first if its storage is shared, for example after toList(),
    // so earlier references and iterators may no longer point into it.
    T& operator[](qsizetype i) { return _items[i]; }
    const T& first() const { return _items.first(); }
    const T& last() const { return _items.last(); }
    // Needs at least one element, as first() and last() do: it overwrites and does not append.
    void setLast(T item) { _items.last() = std::move(item); }
    /// The one element; throws when there is not exactly one.
    const T& single() const
    {
        if (_items.size() != 1)
            throw std::logic_error("DelegatingList::single: not exactly one element");
        return _items.first();
    }
    const T& elementAt(qsizetype i) const { return _items.at(i); }
    void add(T item) { _items.append(std::move(item)); }
    void addAll(const QList<T>& items) { _items.append(items); }
    void insert(qsizetype i, T item) { _items.insert(i, std::move(item)); }
    // Inserting at i + k keeps the order of items: x, y inserted at 1 into a, b, c gives a, x, y,
    // b, c.
    void insertAll(qsizetype i, const QList<T>& items)
    {
        for (qsizetype k = 0; k < items.size(); ++k)
            _items.insert(i + k, items[k]);
    }
    // Removes only the first equal element and tells whether there was one.
    bool remove(const T& item) { return _items.removeOne(item); }
    T removeAt(qsizetype i) { return _items.takeAt(i); }
    T removeLast() { return _items.takeLast(); }
    void removeWhere(const std::function<bool(const T&)>& test) { _items.removeIf(test); }
    /// Removes the elements from start up to, not including, end.
    void removeRange(qsizetype start, qsizetype end) { _items.remove(start, end - start); }
    // An end beyond the list is cut off: 2 to 5 on four elements gives the last two.
    QList<T> getRange(qsizetype start, qsizetype end) const { return _items.mid(start, end - start); }
    /// Overwrites the elements from start up to end with the first ones of items.
    void setRange(qsizetype start, qsizetype end, const QList<T>& items)
    {
        // The length stays the same, so the range must already exist and items must hold at least
        // end - start elements. With start 1 and end 3, places 1 and 2 take items 0 and 1.
        for (qsizetype i = start; i < end; ++i)
            _items[i] = items.at(i - start);
    }
    // The replacement may differ in length from the range: replacing 1 to 3 of a, b, c, d with x
    // gives a, x, d.
    void replaceRange(qsizetype start, qsizetype end, const QList<T>& replacement)
    {
        removeRange(start, end);
        insertAll(start, replacement);
    }
    void clear() { _items.clear(); }
    // Elements that compare equal keep their order. less must be a strict ordering, false for an
    // element against itself.
    void sort(const std::function<bool(const T&, const T&)>& less) { std::stable_sort(_items.begin(), _items.end(), less); }
    qsizetype indexOf(const T& item) const { return _items.indexOf(item); }
    qsizetype indexWhere(const std::function<bool(const T&)>& test) const
    {
        const auto it = std::find_if(_items.cbegin(), _items.cend(), test);
        return it == _items.cend() ? -1 : qsizetype(it - _items.cbegin());
    }
    bool contains(const T& item) const { return _items.contains(item); }
    bool any(const std::function<bool(const T&)>& test) const { return std::any_of(_items.cbegin(), _items.cend(), test); }
    // True on an empty list, where any() is false.
    bool every(const std::function<bool(const T&)>& test) const { return std::all_of(_items.cbegin(), _items.cend(), test); }
    QList<T> where(const std::function<bool(const T&)>& test) const
    {
        QList<T> out;
        for (const T& item : _items)
            if (test(item))
                out.append(item);
        return out;
    }
    // A negative end means through to the end, which mid() takes as length -1; sublist(1, 3) gives
    // the two elements at 1 and 2.
    QList<T> sublist(qsizetype start, qsizetype end = -1) const { return _items.mid(start, end < 0 ? -1 : end - start); }
    QList<T> toList() const { return _items; }
    // Drops duplicates and the order; T needs equality and a qHash overload.
    QSet<T> toSet() const { return QSet<T>(_items.cbegin(), _items.cend()); }
    QMap<qsizetype, T> asMap() const
    {
        QMap<qsizetype, T> out;
        for (qsizetype i = 0; i < _items.size(); ++i)
            out.insert(i, _items[i]);
        return out;
    }
    QList<T> reversed() const { return QList<T>(_items.crbegin(), _items.crend()); }
    QList<T> skip(qsizetype n) const { return _items.mid(std::min(n, _items.size())); }
    // first() requires a count within the list, hence the limit: take(5) of three elements gives
    // all three.
    QList<T> take(qsizetype n) const { return _items.first(std::min(n, _items.size())); }
    QList<T> operator+(const QList<T>& other) const { return _items + other; }
    template<class U>
    QList<U> cast() const
    {
        QList<U> out;
        for (const T& item : _items)
            out.append(static_cast<U>(item));
        return out;
    }
    template<class U>
    QList<U> whereType() const
    {
        QList<U> out;
        // The choice is made at compile time from T and not from an element's dynamic type, so the
        // result holds either every element or none.
        for (const T& item : _items)
            if constexpr (std::is_convertible_v<T, U>)
                out.append(U(item));
        return out;
    }
    template<class F>
    auto map(F fn) const
    {
        // The decay lets fn return a reference or const value and still gives a list of plain
        // values.
        QList<std::decay_t<std::invoke_result_t<F, const T&>>> out;
        for (const T& item : _items)
            out.append(fn(item));
        return out;
    }
    /// Each element's list, one after the other.
    template<class F>
    auto expand(F fn) const
    {
        // The result has the type fn returns, which must be a list whose append() takes another
        // such list whole.
        std::decay_t<std::invoke_result_t<F, const T&>> out;
        for (const T& item : _items)
            out.append(fn(item));
        return out;
    }
    template<class A, class F>
    A fold(A initial, F combine) const
    {
        // The running value is moved into combine and replaced by what it returns; an empty list
        // gives initial back.
        for (const T& item : _items)
            initial = combine(std::move(initial), item);
        return initial;
    }
    /// Combines the elements from the first; throws on an empty list.
    template<class F>
    T reduce(F combine) const
    {
        if (_items.isEmpty())
            throw std::logic_error("DelegatingList::reduce: no element");
        T value = _items.first();
        // Starts at 1 because the first element is the starting value, so a single element comes
        // back without a call to combine.
        for (qsizetype i = 1; i < _items.size(); ++i)
            value = combine(value, _items[i]);
        return value;
    }
    std::optional<T> firstWhere(const std::function<bool(const T&)>& test) const
    {
        // Returns a copy, so the result stays valid when the list changes; no match gives nullopt.
        const auto it = std::find_if(_items.cbegin(), _items.cend(), test);
        return it == _items.cend() ? std::nullopt : std::optional<T>(*it);
    }
    std::optional<T> lastWhere(const std::function<bool(const T&)>& test) const
    {
        // Walks from the back, so the match nearest the end is found without testing those before
        // it.
        const auto it = std::find_if(_items.crbegin(), _items.crend(), test);
        return it == _items.crend() ? std::nullopt : std::optional<T>(*it);
    }
    /// The elements' texts joined by the separator.
    template<class F>
    QString join(const QString& separator, F toText) const
    {
        QStringList parts;
        for (const T& item : _items)
            parts.append(toText(item));
        return parts.join(separator);
    }
    void forEach(const std::function<void(const T&)>& fn) const { std::for_each(_items.cbegin(), _items.cend(), fn); }

    // Only const iterators are handed out: a range-for neither detaches the list nor changes its
    // elements, and the list must not be modified while it runs.
    auto iterator() const { return _items.cbegin(); }
    auto begin() const { return _items.cbegin(); }
    auto end() const { return _items.cend(); }

protected:
    QList<T> _items;
};
