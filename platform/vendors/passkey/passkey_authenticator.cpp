/*
 * Calls are recorded before their outcome is decided, so refused attempts show up in the recording
 * too.
 */
#include "platform/vendors/passkey/passkey_authenticator.h"

PasskeyAuthenticator& PasskeyAuthenticator::instance()
{
    return VendorSlot<PasskeyAuthenticator, RecordingPasskeyAuthenticator>::get();
}

PasskeyAuthenticator* PasskeyAuthenticator::setInstance(PasskeyAuthenticator* authenticator)
{
    return VendorSlot<PasskeyAuthenticator, RecordingPasskeyAuthenticator>::set(authenticator);
}

QCoro::Task<bool> RecordingPasskeyAuthenticator::isSupported()
{
    record(QStringLiteral("isSupported"));
    co_return false;
}

QCoro::Task<PasskeyAssertionResponse> RecordingPasskeyAuthenticator::authenticate(PasskeyAssertionRequest request)
{
    // Only the relying party id is recorded; the challenge and the credential list are left out.
    record(QStringLiteral("authenticate"), {{QStringLiteral("rpId"), request.rpId}});
    throw PasskeyError(PasskeyError::Kind::notSupported, QStringLiteral("not_supported"),
                       QStringLiteral("passkeys are not supported on this device"));
    // Never reached, but the co_return makes this function a coroutine. Without it the error would
    // be thrown by the call itself instead of being held in the task and rethrown to whoever
    // awaits it.
    co_return PasskeyAssertionResponse{};
}

QCoro::Task<PasskeyRegistrationResponse> RecordingPasskeyAuthenticator::create(PasskeyRegistrationRequest request)
{
    record(QStringLiteral("create"), {{QStringLiteral("rpId"), request.rpId}, {QStringLiteral("userName"), request.userName}});
    throw PasskeyError(PasskeyError::Kind::notSupported, QStringLiteral("not_supported"),
                       QStringLiteral("passkeys are not supported on this device"));
    // Needed for the same reason as in authenticate(): it keeps the refusal inside the returned
    // task.
    co_return PasskeyRegistrationResponse{};
}
