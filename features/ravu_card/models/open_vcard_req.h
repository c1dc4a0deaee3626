#pragma once
// The virtual card's identity request; only ever written. The issuer's envelope keys go out as null.
#include "platform/core/ordered_json.h"

#include <QByteArray>
#include <QString>

struct OpenVcardReq
{
    QString merOrderNo; ///< null when the route carried none
    QString businessScene;
    QString cardArea;
    QString cardHeader;
    QString firstName;
    QString lastName;
    QString email;
    QString birthday; ///< yyyy-MM-dd

    /// The record in its key order: appKey, nonce, sign, timestamp, merOrderNo, notifyUrl,
    /// businessScene, cardArea, cardHeader, firstName, lastName, email, birthday.
    OrderedJson toJson() const;
    /// The body as sent: toJson() written compactly.
    QByteArray toOrderedJson() const;
};
