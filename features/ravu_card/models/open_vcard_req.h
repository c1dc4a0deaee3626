#pragma once
// The virtual card's identity request; only ever written. The issuer's envelope keys go out as null.
#include <QByteArray>
#include <QJsonObject>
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

    QJsonObject toJson() const;
    /// The body as sent: appKey, nonce, sign, timestamp, merOrderNo, notifyUrl, businessScene,
    /// cardArea, cardHeader, firstName, lastName, email, birthday.
    QByteArray toOrderedJson() const;
};
