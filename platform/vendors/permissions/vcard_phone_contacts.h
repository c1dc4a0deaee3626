#pragma once
// An address book kept as a vCard file (versions 2.1, 3.0 and 4.0), the desktop's stand-in for the
// phone's contacts: each card's name and phone numbers, nothing else.
#include "platform/vendors/permissions/phone_contacts.h"

#include <QByteArray>

/// The cards of a vCard text: the formatted name (else the structured name's given and family
/// parts), the TEL values with their first type as label. Folded lines are joined and escapes
/// undone; lines of other properties and text outside cards are passed over.
QList<PhoneContact> parseVCards(const QByteArray& text);

/// Reads the file at each request; a file that is missing, unreadable or larger than 8 MiB fails
/// with PlatformException "unavailable".
class VCardPhoneContacts : public PhoneContacts
{
public:
    explicit VCardPhoneContacts(QString path) : _path(std::move(path)) {}

    QCoro::Task<QList<PhoneContact>> getContacts() override;

private:
    QString _path;
};
