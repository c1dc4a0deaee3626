#pragma once
// The setter of a notifying property: a value equal to the held one changes nothing and is not
// announced, so bindings do not draw again for it.
#include <utility>

/// Takes value into field unless they are equal; true when field changed.
template <class T, class V>
bool assignIfChanged(T& field, V&& value)
{
    if (field == value)
        return false;
    field = std::forward<V>(value);
    return true;
}

/// Takes value into field and emits object's changed signal, unless they are equal; true when
/// field changed, for a setter with more to do then.
template <class Object, class Sender, class T, class V>
bool updateProperty(Object* object, T& field, V&& value, void (Sender::*changed)())
{
    if (!assignIfChanged(field, std::forward<V>(value)))
        return false;
    (object->*changed)();
    return true;
}
