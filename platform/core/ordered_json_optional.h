#pragma once
// Record writers: an optional field written in its place as a value or as null.
#include "ordered_json.h"

#include <optional>
#include <type_traits>

/// An optional record field as a JSON value: null when absent, a text as UTF-8.
template <typename T>
OrderedJson orderedOrNull(const std::optional<T>& value)
{
    if (!value)
        return nullptr;
    if constexpr (std::is_same_v<T, QString>)
        return value->toStdString();
    else
        return OrderedJson(*value);
}
