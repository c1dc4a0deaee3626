#pragma once
// The authenticator-reset application: the verification result id and the owner's answers.
#include "platform/core/ordered_json.h"

#include <QString>
#include <QStringList>
#include <optional>

struct FaResetGoogleReq
{
    QString faResultId;
    int faBizType = 33;
    std::optional<qint64> lastLoginCountryId;
    std::optional<QString> lastLoginDevice; // "MOBILE" / "COMPUTER"
    QStringList ownedCoins;
    QStringList spotFavoriteSymbols;
    QString applyReason;
    QStringList tradeTypes;
    QStringList depositHashValues;
    QString kycName;
    QString kycIdNumber;

    /// Every key, in the order the back end reads them; nulls written as null.
    OrderedJson toJson() const;
};
