#pragma once
// The phone's address book, read only: each contact's display name and phone numbers (nothing
// else is asked for). Reading needs the contacts permission (DevicePermissions); a platform error
// reaches the caller as PlatformException.
#include "platform/channels/method_channel.h"
#include "platform/vendors/recording/recording_vendor.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

struct PhoneContactNumber
{
    QString number;
    QString label;
};

struct PhoneContact
{
    QString displayName;
    QList<PhoneContactNumber> phones;
};

class PhoneContacts
{
public:
    virtual ~PhoneContacts() = default;

    virtual QCoro::Task<QList<PhoneContact>> getContacts() = 0;

    static PhoneContacts& instance();
    static PhoneContacts* setInstance(PhoneContacts* contacts);
};

/// The local address book: what a test (or a host) put in it. Desktops have none, so it starts empty.
class RecordingPhoneContacts : public PhoneContacts, public RecordingVendor
{
public:
    RecordingPhoneContacts() : RecordingVendor(QStringLiteral("contacts")) {}

    QCoro::Task<QList<PhoneContact>> getContacts() override;

    QList<PhoneContact> contacts;
    /// The next read fails with this error.
    void failNext(PlatformException error) { _failure = std::move(error); }

private:
    std::optional<PlatformException> _failure;
};
