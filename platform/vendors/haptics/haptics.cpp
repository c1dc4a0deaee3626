/*
 * Both accessors go through the same VendorSlot pairing, with RecordingHaptics as its
 * implementation type.
 */
#include "platform/vendors/haptics/haptics.h"

Haptics& Haptics::instance()
{
    return VendorSlot<Haptics, RecordingHaptics>::get();
}

Haptics* Haptics::setInstance(Haptics* haptics)
{
    return VendorSlot<Haptics, RecordingHaptics>::set(haptics);
}
