#pragma once
// Sign-in with an outside provider (Apple, Google) on the platform. The local recorder stands for a
// desktop without either: Google reports "not supported" and both sign-ins fail with
// ThirdPartySignInError("not_supported").
#include "platform/vendors/recording/recording_vendor.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>
#include <stdexcept>

class ThirdPartySignInError : public std::runtime_error
{
public:
    ThirdPartySignInError(const QString& code, const QString& message, const QString& details = {})
        : std::runtime_error(message.toStdString()), _code(code), _details(details)
    {
    }
    const QString& code() const { return _code; }
    const QString& details() const { return _details; }

private:
    QString _code;
    QString _details;
};

class ThirdPartySignIn
{
public:
    virtual ~ThirdPartySignIn() = default;
    virtual bool isGoogleSupported() = 0;
    /// The identity token of an Apple ID credential asked with the e-mail scope and hashedNonce;
    /// nothing when the credential has none. Fails when the user cancels.
    virtual QCoro::Task<std::optional<QString>> appleIdentityToken(QString hashedNonce) = 0;
    /// Signs out of a previous Google sign-in, signs in interactively and answers the ID token of
    /// the account's credential; nothing when the user chose no account.
    virtual QCoro::Task<std::optional<QString>> googleIdToken() = 0;

    static ThirdPartySignIn& instance();
    static ThirdPartySignIn* setInstance(ThirdPartySignIn* signIn);
};

class RecordingThirdPartySignIn : public ThirdPartySignIn, public RecordingVendor
{
public:
    RecordingThirdPartySignIn() : RecordingVendor(QStringLiteral("third_party_sign_in")) {}
    bool isGoogleSupported() override;
    QCoro::Task<std::optional<QString>> appleIdentityToken(QString hashedNonce) override;
    QCoro::Task<std::optional<QString>> googleIdToken() override;
};
