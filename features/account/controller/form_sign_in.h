#pragma once
// What the sign-in and sign-up forms share around a sign-in by passkey or provider: the form's busy
// flag, the passkey road and the two provider roads.
#include "platform/core/clock.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>

#include <functional>
#include <memory>

class QObject;

namespace form_sign_in {

/// The busy flag of a form while a passkey or provider sign-in runs: on with the loading overlay,
/// off two seconds after the overlay goes, so a tap in between starts nothing.
class Busy
{
public:
    /// changed runs each time the flag is set or released; owner bounds the release timer.
    Busy(QObject* owner, std::function<void()> changed) : _owner(owner), _changed(std::move(changed)) {}
    bool on() const { return _on; }
    void show();
    void dismiss();

private:
    QObject* _owner;
    std::function<void()> _changed;
    bool _on = false;
    Timer _release;
};

/// Whether the form offers the provider sign-in of the other platform (not in the official store build).
bool offersAppleSignIn();

/// Signs in with the one saved passkey name (the picker page when there are none or several); busy
/// belongs to the form and is touched only while alive holds.
QCoro::Task<> signInWithPasskey(std::shared_ptr<bool> alive, Busy& busy);

/// Signs in with a provider's identity token (oauthType 1 Google, 2 Apple): the home screen, the
/// sign-up form for an unknown e-mail or the phone merge page. {"success": bool, "msg"?}; an empty
/// map when the answer led nowhere. A failure is left untold while alive does not hold.
QCoro::Task<QVariantMap> signInWithProviderToken(std::shared_ptr<bool> alive, QString idToken, int oauthType);

/// The back-end half of a provider sign-in: the form's thirdPartyLogin.
using ThirdPartyLogin = std::function<QCoro::Task<QVariantMap>(QString idToken, int oauthType)>;

/// The Apple sheet, then thirdPartyLogin with its token; busy as for signInWithPasskey.
QCoro::Task<> signInWithApple(std::shared_ptr<bool> alive, Busy& busy, ThirdPartyLogin thirdPartyLogin);
/// The Google sheet, then thirdPartyLogin with its token; busy as for signInWithPasskey.
QCoro::Task<> signInWithGoogle(std::shared_ptr<bool> alive, Busy& busy, ThirdPartyLogin thirdPartyLogin);

/// The nonce the Apple sheet is made from: 32 characters of a 64-character alphabet, drawn securely.
QString _generateNonce();
/// SHA-256 of the text's UTF-8 bytes as 64 lower-case hexadecimal digits.
QString _sha256ofString(const QString& text);

} // namespace form_sign_in
