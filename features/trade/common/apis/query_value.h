#pragma once
// An optional query parameter as the request's map takes it: a null QVariant when it is unset.
#include <QVariant>
#include <optional>

template <class T>
QVariant queryValue(const std::optional<T>& value)
{
    return value ? QVariant(*value) : QVariant();
}
