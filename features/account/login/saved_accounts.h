#pragma once
// The accounts this device has signed in with, for the account switcher: "saved_accounts", a JSON
// array, most recent sign-in first, at most 8 entries, one per "userId". Each entry:
//   {"userId": int, "userName": text, "avatar": text, "authToken": {the stored authorisation},
//    "lastLoginTime": epoch ms}
// The entries carry tokens, so the key-value store keeps the list in the secret store only.
#include "platform/core/ordered_json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class UserService;

class SavedAccounts
{
public:
    static inline const QString key = QStringLiteral("saved_accounts");
    static constexpr int maxAccounts = 8;

    /// The stored list; empty when absent or not a JSON array (logged).
    static QJsonArray read();

    /// Puts the signed-in account of the user service at the front (replacing its older entry),
    /// keeps the first 8 and stores the list. False when it could not be built or stored (logged;
    /// the stored list is then unchanged).
    static bool saveCurrentUser(UserService& user);

    /// The same for an explicit account: nowMs becomes "lastLoginTime".
    static bool save(qint64 userId, const QString& userName, const QString& avatar, const QJsonObject& authToken,
                     qint64 nowMs);

    /// Drops the entry of userId, if any.
    static void remove(qint64 userId);

private:
    static bool saveEntry(qint64 userId, const QString& userName, const QString& avatar, OrderedJson authToken,
                          qint64 nowMs);
};
