/*
 * Plain structs carry the WebAuthn fields between a caller and the installed PasskeyAuthenticator.
 * authenticate() proves possession of an existing credential and create() registers a new one.
 * Failures arrive as a PasskeyError, so the response structs have no error field. The structs hold
 * strings as given and neither encode nor check them.
 */
#pragma once
// The platform's passkey (WebAuthn) authenticator: a support check and assertions. The local
// recorder stands for a device without passkeys: it reports "not supported" and refuses every
// assertion with PasskeyError::Kind::notSupported.
#include "platform/vendors/recording/recording_vendor.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

// Names one known credential; used both to allow credentials in an assertion and to exclude them
// in a registration.
struct PasskeyCredentialDescriptor
{
    QString type;
    QString id;
    QStringList transports;
};

struct PasskeyAssertionRequest
{
    QString rpId;
    QString challenge;
    // In milliseconds, so one minute unless changed. The registration request has no such default.
    int timeoutMs = 60000;
    QString userVerification = QStringLiteral("preferred");
    // Unset and empty are distinct states: unset means that no list was given at all.
    std::optional<QList<PasskeyCredentialDescriptor>> allowCredentials;
    QString mediation = QStringLiteral("optional");
    bool preferImmediatelyAvailableCredentials = true;
};

struct PasskeyAssertionResponse
{
    QString id;
    QString rawId;
    QString clientDataJSON;
    QString authenticatorData;
    QString signature;
    // WebAuthn lets an assertion come without a user handle, so do not count on it being filled.
    QString userHandle;
};

struct PasskeyRegistrationRequest
{
    QString challenge;
    QString rpName;
    QString rpId;
    QString userId;
    QString userName;
    QString userDisplayName;
    // In WebAuthn the algorithm is a COSE number, which can be negative, so the int must stay
    // signed.
    QList<std::pair<QString, int>> pubKeyCredParams; // type, alg
    std::optional<int> timeoutMs;
    // Credentials the account already has, so that an authenticator holding one of them does not
    // register again.
    QList<PasskeyCredentialDescriptor> excludeCredentials;
    QString authenticatorAttachment = QStringLiteral("platform");
    // WebAuthn expresses this wish in two fields; true here belongs with "required" in
    // residentKey, so change both together.
    bool requireResidentKey = true;
    QString residentKey = QStringLiteral("required");
    QString userVerification = QStringLiteral("required");
    QString attestation = QStringLiteral("none");
};

struct PasskeyRegistrationResponse
{
    QString id;
    QString rawId;
    QString clientDataJSON;
    QString attestationObject;
    QStringList transports;
};

// Carries the message as UTF-8 in what(), with the kind and the code beside it. Branch on kind()
// rather than on the message text.
class PasskeyError : public std::runtime_error
{
public:
    enum class Kind { cancelled, noCredentials, notSupported, other };
    PasskeyError(Kind kind, const QString& code, const QString& message)
        : std::runtime_error(message.toStdString()), _kind(kind), _code(code)
    {
    }
    Kind kind() const { return _kind; }
    const QString& code() const { return _code; }

private:
    Kind _kind;
    QString _code;
};

class PasskeyAuthenticator
{
public:
    virtual ~PasskeyAuthenticator() = default;
    /// Whether the device offers passkeys.
    virtual QCoro::Task<bool> isSupported() = 0;
    /// An assertion; fails with PasskeyError.
    virtual QCoro::Task<PasskeyAssertionResponse> authenticate(PasskeyAssertionRequest request) = 0;
    /// A new credential; fails with PasskeyError.
    virtual QCoro::Task<PasskeyRegistrationResponse> create(PasskeyRegistrationRequest request) = 0;

    static PasskeyAuthenticator& instance();
    static PasskeyAuthenticator* setInstance(PasskeyAuthenticator* authenticator);
};

class RecordingPasskeyAuthenticator : public PasskeyAuthenticator, public RecordingVendor
{
public:
    RecordingPasskeyAuthenticator() : RecordingVendor(QStringLiteral("passkey")) {}
    QCoro::Task<bool> isSupported() override;
    QCoro::Task<PasskeyAssertionResponse> authenticate(PasskeyAssertionRequest request) override;
    QCoro::Task<PasskeyRegistrationResponse> create(PasskeyRegistrationRequest request) override;
};
