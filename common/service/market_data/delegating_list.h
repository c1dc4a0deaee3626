#pragma once
// A list wrapper that forwards every operation to the list it holds; lists with extra state (a
// name index, paging) derive from it and add only what they need.
#include <QList>
#include <algorithm>
#include <functional>

template<class T>
class DelegatingList
{
public:
    DelegatingList() = default;
    explicit DelegatingList(QList<T> items) : _items(std::move(items)) {}

    const QList<T>& items() const { return _items; }

    qsizetype length() const { return _items.size(); }
    qsizetype size() const { return _items.size(); }
    bool isEmpty() const { return _items.isEmpty(); }
    bool isNotEmpty() const { return !_items.isEmpty(); }
    const T& operator[](qsizetype i) const { return _items[i]; }
    T& operator[](qsizetype i) { return _items[i]; }
    const T& first() const { return _items.first(); }
    const T& last() const { return _items.last(); }
    const T& elementAt(qsizetype i) const { return _items.at(i); }
    void add(T item) { _items.append(std::move(item)); }
    void addAll(const QList<T>& items) { _items.append(items); }
    void insert(qsizetype i, T item) { _items.insert(i, std::move(item)); }
    bool remove(const T& item) { return _items.removeOne(item); }
    T removeAt(qsizetype i) { return _items.takeAt(i); }
    T removeLast() { return _items.takeLast(); }
    void removeWhere(const std::function<bool(const T&)>& test) { _items.removeIf(test); }
    void clear() { _items.clear(); }
    void sort(const std::function<bool(const T&, const T&)>& less) { std::stable_sort(_items.begin(), _items.end(), less); }
    qsizetype indexOf(const T& item) const { return _items.indexOf(item); }
    qsizetype indexWhere(const std::function<bool(const T&)>& test) const
    {
        const auto it = std::find_if(_items.cbegin(), _items.cend(), test);
        return it == _items.cend() ? -1 : qsizetype(it - _items.cbegin());
    }
    bool contains(const T& item) const { return _items.contains(item); }
    bool any(const std::function<bool(const T&)>& test) const { return std::any_of(_items.cbegin(), _items.cend(), test); }
    bool every(const std::function<bool(const T&)>& test) const { return std::all_of(_items.cbegin(), _items.cend(), test); }
    QList<T> where(const std::function<bool(const T&)>& test) const
    {
        QList<T> out;
        for (const T& item : _items)
            if (test(item))
                out.append(item);
        return out;
    }
    QList<T> sublist(qsizetype start, qsizetype end = -1) const { return _items.mid(start, end < 0 ? -1 : end - start); }
    QList<T> toList() const { return _items; }
    void forEach(const std::function<void(const T&)>& fn) const { std::for_each(_items.cbegin(), _items.cend(), fn); }

    auto begin() const { return _items.cbegin(); }
    auto end() const { return _items.cend(); }

protected:
    QList<T> _items;
};
