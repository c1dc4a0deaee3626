#pragma once
// The message centre's phone contacts: the address book's first numbers, normalised, checked in one
// request against the registered users; registered ones first (to say hello), then the others (to
// invite). Records are maps with "headImg", "mobile", "nickName" and "userId".
#include "platform/vendors/permissions/phone_contacts.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace message_contacts {

/// Digits and "+" only; a number given with "+" becomes its national significant number (no
/// country code, no trunk prefix); one that cannot be parsed keeps its "+" (and is then dropped).
QString stripCountryCode(const QString& number);

/// The local records (in address-book order) and the numbers to check, joined by ",".
struct Local
{
    QList<QVariantMap> records;
    QStringList numbers;
};
/// Normalises each contact's first number; contacts without one, or whose number is not 5 to 15
/// digits, are skipped.
Local localRecords(const QList<PhoneContact>& contacts);

/// The returned records in their order, then each local record whose number none of them has.
QList<QVariantMap> merge(const QJsonArray& registered, const QList<QVariantMap>& local);

} // namespace message_contacts
