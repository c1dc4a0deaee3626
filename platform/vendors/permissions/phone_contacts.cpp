/*
 * Reading the address book records the request, then either throws the error set by failNext() or
 * answers with the contacts list.
 */
#include "platform/vendors/permissions/phone_contacts.h"

PhoneContacts& PhoneContacts::instance()
{
    return VendorSlot<PhoneContacts, RecordingPhoneContacts>::get();
}

PhoneContacts* PhoneContacts::setInstance(PhoneContacts* contacts)
{
    return VendorSlot<PhoneContacts, RecordingPhoneContacts>::set(contacts);
}

QCoro::Task<QList<PhoneContact>> RecordingPhoneContacts::getContacts()
{
    record(QStringLiteral("getContacts"), {{QStringLiteral("fields"), QStringLiteral("displayName,phones")}});
    // The exchange empties _failure before throwing, so only one read fails.
    if (auto failure = std::exchange(_failure, std::nullopt))
        throw *failure;
    co_return contacts;
}
