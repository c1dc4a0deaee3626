#pragma once
// The accounts that signed in on this device ("account_login_history" in the platform preferences,
// newest first, at most 8), offered as suggestions on the sign-in form, and the names that signed
// in with a passkey ("passkey_usernames", newest first, at most 10).
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

using LoginHistoryEntry = QMap<QString, QString>;

class LoginHistoryUtil
{
public:
    static inline const QString key = QStringLiteral("account_login_history");
    static inline const QString legacyKey = QStringLiteral("phone_login_history");
    static constexpr int maxEntries = 8;

    /// The stored history; converts the older phone-only list once. Unreadable: empty.
    static QList<LoginHistoryEntry> getAccountLoginHistory();
    /// The entries whose account starts with input, ignoring case.
    static QList<LoginHistoryEntry> matchAccountHistory(const QString& input);
    /// Remembers a valid phone number or e-mail address at the front.
    static void saveLoginHistory(const QString& account, const QString& countryCode);

    /// An entry's account ("account", else the older "phoneNumber") and type.
    static QString accountOf(const LoginHistoryEntry& entry);
    static QString typeOf(const LoginHistoryEntry& entry);
};

class PasskeyUsernameUtil
{
public:
    static inline const QString key = QStringLiteral("passkey_usernames");
    static QStringList getPasskeyUsernames();
    static void savePasskeyUsername(const QString& name);
};

class GoogleSupportService
{
public:
    /// Whether the forms offer Google sign-in: on every device; a device without it fails at the sheet.
    static bool isGoogleLoginSupported();
};
