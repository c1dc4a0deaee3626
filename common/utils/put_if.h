#pragma once
// Optional entries of a query, a body or a map for QML: a value that is there goes in under its key,
// a missing one leaves the key out (the back end reads a missing key as "any").
#include <optional>

template <class Map, class Key, class T>
void putIf(Map& map, const Key& key, const std::optional<T>& value)
{
    if (value)
        map.insert(key, *value);
}
