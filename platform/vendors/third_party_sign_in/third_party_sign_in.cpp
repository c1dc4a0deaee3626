/*
 * Keeps the current sign-in object in a vendor slot and supplies the recorder, which notes each
 * request and then turns it down.
 */
#include "platform/vendors/third_party_sign_in/third_party_sign_in.h"

ThirdPartySignIn& ThirdPartySignIn::instance()
{
    return VendorSlot<ThirdPartySignIn, RecordingThirdPartySignIn>::get();
}

ThirdPartySignIn* ThirdPartySignIn::setInstance(ThirdPartySignIn* signIn)
{
    return VendorSlot<ThirdPartySignIn, RecordingThirdPartySignIn>::set(signIn);
}

bool RecordingThirdPartySignIn::isGoogleSupported()
{
    record(QStringLiteral("isGoogleSupported"));
    return false;
}

QCoro::Task<std::optional<QString>> RecordingThirdPartySignIn::appleIdentityToken(QString hashedNonce)
{
    record(QStringLiteral("appleIdentityToken"), {{QStringLiteral("nonce"), hashedNonce}});
    throw ThirdPartySignInError(QStringLiteral("not_supported"), QStringLiteral("Sign in with Apple is not available"));
    // Never reached, but co_return makes this function a coroutine: the exception is stored in the
    // task and surfaces when the caller awaits it, not at the call itself. googleIdToken relies on
    // the same.
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> RecordingThirdPartySignIn::googleIdToken()
{
    record(QStringLiteral("googleIdToken"));
    throw ThirdPartySignInError(QStringLiteral("not_supported"), QStringLiteral("Google sign-in is not available"));
    co_return std::nullopt;
}
