#pragma once
// A switch of the asset screens that is kept across launches.
#include "common/utils/storage/key_value_storage.h"

#include <QString>

namespace stored_switch {

/// Sets field to on and stores it under key; false, with nothing stored, when it already was.
inline bool set(bool& field, bool on, const QString& key)
{
    if (field == on)
        return false;
    field = on;
    KeyValueStorage::instance().putBool(key, on);
    return true;
}

} // namespace stored_switch
