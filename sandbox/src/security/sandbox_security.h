#pragma once
// The sandbox's security centre: password change, binding and switching the security items, the
// authenticator secret (codes are checked as real time-based one-time codes), withdrawal locks and
// the QR web sign-in with one signing key per step. The accounts themselves stay with
// sandbox/src/accounts; these routes reach them through SecurityAccounts.
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <functional>
#include <optional>

class SandboxServer;
struct SandboxRequest;

struct SecurityAccounts
{
    /// The signed-in user of a request, by its bearer token.
    std::function<std::optional<qint64>(const SandboxRequest&)> userOf;
    /// Takes a two-factor result id; the user it was granted to.
    std::function<std::optional<qint64>(const QString& faResultId)> takeResult;
    /// The same, only for a result of a check of that business (faBizType).
    std::function<std::optional<qint64>(const QString& faResultId, int bizType)> takeResultFor;
    /// "email", "mobile", "countryCode", "authenticator" (bool), "passkey" (bool).
    std::function<QJsonObject(qint64 userId)> items;
    /// Sets any of the keys of items().
    std::function<void(qint64 userId, const QJsonObject& changes)> update;
    /// The decrypted password the app sent under the sandbox's key, or nothing.
    std::function<std::optional<QString>(const QString& encrypted, const QString& passwdId)> decrypt;
    std::function<bool(qint64 userId, const QString& password)> passwordIs;
    std::function<void(qint64 userId, const QString& password)> setPassword;
    /// Ends every session of the user (after a password or account change).
    std::function<void(qint64 userId)> signOutEverywhere;
    /// Whether a code sent to the address (or the always-accepted one) matches.
    std::function<bool(const QString& channel, const QString& address, const QString& code)> codeOk;
    /// Removes the account (it can no longer sign in).
    std::function<void(qint64 userId)> closeAccount;
    /// The user whose e-mail address or mobile number this is, plain or as the check items mask it.
    std::function<std::optional<qint64>(const QString& emailOrMobile)> findUser;
};

namespace sandbox_security {
/// The time-based one-time code (6 digits, 30-second steps, HMAC-SHA1) of a Base32 secret at the
/// given Unix time.
QString totp(const QString& base32Secret, qint64 unixSeconds);
QByteArray base32Decode(const QString& text);
/// A QR key the sandbox refuses as expired (code 921).
inline const QString kExpiredQrKey = QStringLiteral("expired-qr-key");
} // namespace sandbox_security

/// Whether a code is the current one of the user's authenticator (the bound one, or the one being
/// bound).
using AuthenticatorCodeCheck = std::function<bool(qint64 userId, const QString& code)>;

/// Adds the security routes; fresh state with every call (a server reset calls it again).
AuthenticatorCodeCheck installSecurityRoutes(SandboxServer& server, SecurityAccounts accounts);

/// The authenticator-reset requests (items, the questionnaire's option lists and submission, the
/// pending-review check) and passkey registration; called by installSecurityRoutes.
void installSecurityResetRoutes(SandboxServer& server, const SecurityAccounts& accounts);
