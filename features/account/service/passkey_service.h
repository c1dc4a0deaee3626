#pragma once
// The app's one entry to passkeys: support check, the pre-check of a user name, passkey sign-in,
// the signed-in user's passkey list and deletion, and assertions for business verification.
// Holds the platform authenticator (platform/vendors/passkey).
#include "platform/core/ordered_json.h"
#include "platform/vendors/passkey/passkey_authenticator.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

class PasskeyAuthenticator;

/// One passkey of the signed-in user as the list call gives it; absent or null keys stay empty.
struct PasskeyModel
{
    std::optional<qint64> id;
    std::optional<QString> username;
    std::optional<QString> deviceId;
    std::optional<qint64> userId;
    std::optional<QString> displayName;
    std::optional<QString> credentialId;
    std::optional<QString> handle;
    std::optional<QString> publicKey;
    std::optional<qint64> createTime; // ms since the epoch, UTC
    std::optional<qint64> updateTime;
    /// Throws std::invalid_argument when a key holds a value of another type.
    static PasskeyModel fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

class PasskeyService
{
public:
    static PasskeyService& instance();

    QCoro::Task<bool> isPasskeySupported();
    /// "success", else the server's raw message ("uaa_1007", "uaa_1008"), empty when none. Silent.
    QCoro::Task<QString> checkPasskey(QString userName);
    /// The options' data; throws with "Request failed, please try again".
    QCoro::Task<QJsonObject> getLoginOptions(QString userName);
    /// Signs in; shows its own snack bars; true on success.
    QCoro::Task<bool> loginWithPasskey(QString userName);
    /// Sends the assertion as the credential; the token fields, or throws with "Passkey login failed".
    QCoro::Task<QJsonObject> completeLogin(PasskeyAssertionResponse response, QString userName);
    /// An assertion of userName as JSON text, for a two-factor request; nothing after a failure (its
    /// snack bar shown).
    QCoro::Task<std::optional<QString>> getPasskeyCredentialString(QString userName);
    /// Creates a passkey for userName and stores it on the server; shows its own snack bars.
    QCoro::Task<bool> registerPasskey(QString userName);
    /// The registration options; throws with "Request failed, please try again".
    QCoro::Task<QJsonObject> getRegisterOptions(QString userName);
    /// Stores the new credential; throws with "Passkey registration failed".
    QCoro::Task<bool> completeRegister(PasskeyRegistrationResponse response, QString userName);
    /// In server order; empty on any failure, a malformed record included.
    QCoro::Task<QList<PasskeyModel>> getPasskeys();
    QCoro::Task<bool> deletePasskey(qint64 id);

    static QString _normalizeRpId(const QString& text);

private:
    PasskeyService() = default;
    /// emptyRpId: the failure's text when the options name no relying party (sign-in and
    /// verification word it apart).
    QCoro::Task<PasskeyAssertionResponse> _assert(QString userName, const char* emptyRpId);
};
