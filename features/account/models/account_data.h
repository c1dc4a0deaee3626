#pragma once
// One entry of the saved accounts ("saved_accounts") as the account switcher reads it.
#include "common/models/authorize_token.h"

#include <QJsonObject>
#include <QString>
#include <optional>

struct AccountData
{
    qint64 userId = 0;
    QString userName;
    QString avatar;
    /// The stored sign-in the switcher signs in with.
    AuthorizeToken authToken;

    /// Nothing when the entry is unreadable: a "userId" or "lastLoginTime" that is not a number, or
    /// a "userName" or "avatar" that is not a text. Missing fields read as 0 and empty texts.
    static std::optional<AccountData> fromMap(const QJsonObject& json);
};
