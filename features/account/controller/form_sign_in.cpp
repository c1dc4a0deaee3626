/*
 * Runs a sign-in by passkey, Apple or Google for whichever form calls it, and reports failures
 * through snack bars. The Apple and Google coroutines fetch an identity token from the platform,
 * then hand it to the caller's thirdPartyLogin callback, which can lead to
 * signInWithProviderToken, where the back end's answer picks the next page. The coroutines can
 * outlive the form, so they carry a shared alive flag and test it after an await before touching
 * the form's Busy. Busy and signInWithProviderToken both work the same loading overlay, so their
 * show and dismiss calls can overlap within one sign-in.
 */
#include "features/account/controller/form_sign_in.h"

#include "common/config/flavors.h"
#include "common/log/logger.h"
#include "common/network/api_exception.h"
#include "common/network/submit_failure.h"
#include "common/service/analytics_service.h"
#include "common/utils/login_history_util.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/login/authorize_controller.h"
#include "features/account/service/passkey_service.h"
#include "l10n/lt_text.h"
#include "platform/router/router.h"
#include "platform/vendors/passkey/passkey_authenticator.h"
#include "platform/vendors/third_party_sign_in/third_party_sign_in.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStringDecoder>

namespace form_sign_in {

namespace {

// The name goes out only as login_method in the analytics events; the back end gets the number
// itself. A value such as 3 is reported as "third_party".
QString providerName(int oauthType)
{
    return oauthType == 1 ? QStringLiteral("google") : oauthType == 2 ? QStringLiteral("apple") : QStringLiteral("third_party");
}

/// A passkey sign-in that ended in a throw: a dismissed sheet or a dropped request is nobody's
/// failure; anything else is logged and told, else the tap would seem to do nothing.
void passkeyFailed(const std::exception_ptr& failure)
{
    // The exception is rethrown only to learn its type. The text gathered here goes to the log,
    // while the user sees the server's own message or, without one, the translated fallback.
    QString what = QStringLiteral("an unknown failure");
    try {
        std::rethrow_exception(failure);
    } catch (const PasskeyError& e) {
        if (e.kind() == PasskeyError::Kind::cancelled)
            return;
        what = QString::fromUtf8(e.what());
    } catch (const std::exception& e) {
        what = QString::fromUtf8(e.what());
    } catch (...) {
        // what stays "an unknown failure"
    }
    // Tested before anything is logged or shown, so this code ends as quietly as a cancelled
    // sheet.
    if (ApiException::from(failure).code == -100)
        return;
    logger.e(QStringLiteral("passkey sign-in failed: ") + what);
    CommonSnackBar::showError(submit_failure::serverText(failure).value_or(lt(QStringLiteral("passkey_login_failed"))));
}

/// Base64, then UTF-8: the provider answer's e-mail and phone numbers. A text that is not both is a
/// malformed answer, never a garbled address.
QString decodeBase64Text(const QString& text)
{
    // Aborting on errors matters because Qt's default skips characters outside the base64 alphabet
    // and would return altered bytes. For example "YUBi" gives "a@b", while "YU*Bi" is refused.
    // Empty text decodes to an empty string without a throw.
    const QByteArray::FromBase64Result bytes =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        throw std::runtime_error("the answer holds a text that is not base64");
    // Stateless makes a sequence cut off at the end count as an error; a stateful decoder would
    // keep the partial bytes for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The result is stored as a QString so that the conversion has run before hasError is asked;
    // the call operator by itself returns a lazy object.
    QString decoded = utf8(*bytes);
    if (utf8.hasError())
        throw std::runtime_error("the answer holds a text that is not UTF-8");
    return decoded;
}

} // namespace

void Busy::show()
{
    _on = true;
    // A release timer from a dismiss less than two seconds ago may still be pending. Left running,
    // it would clear the flag in the middle of the new sign-in.
    _release.cancel();
    _changed();
    Loading::show(LoadingMaskType::clear);
}

void Busy::dismiss()
{
    Loading::dismiss();
    // The flag outlasts the overlay until the timer fires, so on() still answers true for two
    // seconds after this call. The lambda uses this Busy, hence the owner that bounds the timer.
    _release = Timer::singleShot(2000, [this] {
        _on = false;
        _changed();
    }, _owner);
}

bool offersAppleSignIn()
{
    return F::currentFlavor != Flavor::prodOfficial;
}

QCoro::Task<> signInWithPasskey(std::shared_ptr<bool> alive, Busy& busy)
{
    PasskeyService& passkeys = PasskeyService::instance();
    if (!co_await passkeys.isPasskeySupported()) {
        CommonSnackBar::showError(lt(QStringLiteral("device_not_support_passkey")));
        co_return;
    }
    // Only a single saved name can be used without asking. With zero or, say, three names the user
    // goes to the username page, and this coroutine ends there without having set the busy flag.
    const QStringList names = PasskeyUsernameUtil::getPasskeyUsernames();
    if (names.size() != 1) {
        (void)co_await Navigation::to(QStringLiteral("/account/passkeyUsername"));
        co_return;
    }
    if (!*alive)
        co_return;
    busy.show();
    try {
        // The back end is asked about the name before loginWithPasskey runs, so an unusable
        // account gets its own message and no passkey login is tried.
        const QString answer = co_await passkeys.checkPasskey(names.first());
        if (answer == QStringLiteral("success")) {
            // The name is saved only after a login that returned true; a false result shows
            // nothing from here.
            if (co_await passkeys.loginWithPasskey(names.first()))
                PasskeyUsernameUtil::savePasskeyUsername(names.first());
        } else if (answer == QStringLiteral("uaa_1007")) {
            CommonSnackBar::showError(lt(QStringLiteral("account_no_passkey")));
        } else if (answer == QStringLiteral("uaa_1008")) {
            CommonSnackBar::showError(lt(QStringLiteral("account_not_registered")));
        } else {
            CommonSnackBar::showError(lt(QStringLiteral("query_failed_use_alternative")));
        }
    } catch (...) {
        passkeyFailed(std::current_exception());
    }
    if (*alive)
        busy.dismiss();
}

QCoro::Task<QVariantMap> signInWithProviderToken(std::shared_ptr<bool> alive, QString idToken, int oauthType)
{
    Loading::show(LoadingMaskType::clear);
    // Shared between this coroutine and the error callback: the callback replaces the general text
    // with the server's, and the empty-answer branch below reads it afterwards. A server error
    // without text leaves "request_failed" in place.
    auto failure = std::make_shared<QString>(lt(QStringLiteral("request_failed")));
    const QString method = providerName(oauthType);
    QVariantMap out;
    try {
        const ApiErrorCallback onError = [failure, method](const ApiException& e) {
            const QString text = e.displayText();
            if (!text.isEmpty())
                *failure = text;
            AnalyticsService::instance().logEvent(QStringLiteral("login_fail"),
                                                  {{QStringLiteral("login_method"), method},
                                                   {QStringLiteral("fail_reason"), *failure}});
            return true;
        };
        // The answer is sorted in a fixed order: no response, a token that completes the login, no
        // e-mail, then the step number. An oauthStep other than 1 or 2 matches no branch and
        // returns an empty map.
        const std::optional<ThirdLoginResp> resp = co_await AuthorizeRepository::thirdLogin(idToken, oauthType, onError);
        if (!resp) {
            if (*alive)
                out = {{QStringLiteral("success"), false}, {QStringLiteral("msg"), *failure}};
        } else if (const std::optional<AuthorizeToken> token = resp->toAuthorizeToken()) {
            co_await AuthorizeController::instance().login(*token);
            AnalyticsService::instance().logEvent(QStringLiteral("login_success"), {{QStringLiteral("login_method"), method}});
            // Runs only after login has been awaited, so the home screen appears with the session
            // set up.
            Router::instance().popUntil(QStringLiteral("/"));
            out = {{QStringLiteral("success"), true}};
        } else if (!resp->email || resp->email->isEmpty()) {
            if (*alive)
                out = {{QStringLiteral("success"), false}, {QStringLiteral("msg"), lt(QStringLiteral("get_email_failed"))}};
        } else {
            // A malformed text throws here and ends in the catch below as a "request_failed"
            // result, so no page opens with a broken address.
            const QString email = decodeBase64Text(*resp->email);
            if (resp->oauthStep == 1 && !email.isEmpty()) {
                Navigation::open(QString::fromLatin1("/register/form/b"), QVariantMap{{QString::fromLatin1("isFromThirdLogin"), true},
                                             {QString::fromLatin1("thirdLoginEmail"), email}});
                if (*alive)
                    CommonSnackBar::showWarn(lt(QStringLiteral("email_not_reginter")));
                // Success here means that the user has been led on to another page, not that they
                // are signed in; the phone merge branch reports it in the same sense.
                out = {{QStringLiteral("success"), true}};
            } else if (resp->oauthStep == 2) {
                if (!resp->mobiles)
                    throw std::runtime_error("the answer names no phone numbers");
                const QString mobiles = decodeBase64Text(*resp->mobiles);
                QVariantMap args{{QStringLiteral("showMobiles"), resp->showMobiles},
                                 {QStringLiteral("decodedMobiles"), mobiles},
                                 {QStringLiteral("decodedEmail"), email},
                                 {QStringLiteral("oauthType"), oauthType},
                                 {QStringLiteral("thirdLoginIdToken"), idToken},
                                 {QStringLiteral("thirdLoginOauthType"), oauthType}};
                Navigation::open(QString::fromLatin1("/login/phoneMerge"), args);
                out = {{QStringLiteral("success"), true}};
            }
        }
    } catch (const std::exception& e) {
        AnalyticsService::instance().logEvent(QStringLiteral("login_fail"),
                                              {{QStringLiteral("login_method"), method},
                                               {QStringLiteral("fail_reason"), QString::fromUtf8(e.what())}});
        if (*alive)
            out = {{QStringLiteral("success"), false}, {QStringLiteral("msg"), lt(QStringLiteral("request_failed"))}};
    }
    // Runs whether or not the form is still alive, because the overlay was shown here and a form
    // closed meanwhile will not take it down.
    Loading::dismiss();
    co_return out;
}

QString _generateNonce()
{
    static const QString alphabet =
        QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._");
    QString nonce;
    // The system generator draws from the operating system's secure source, and bounded excludes
    // its upper limit, so the index runs from 0 to 63.
    for (int i = 0; i < 32; ++i)
        nonce.append(alphabet.at(static_cast<int>(QRandomGenerator::system()->bounded(alphabet.size()))));
    return nonce;
}

QString _sha256ofString(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// The sheet receives the hash of a fresh nonce, and a returned token goes on with type 2. A
// missing token is told to the user, but a throw from the sheet or from thirdPartyLogin is
// swallowed.
QCoro::Task<> signInWithApple(std::shared_ptr<bool> alive, Busy& busy, ThirdPartyLogin thirdPartyLogin)
{
    busy.show();
    try {
        const std::optional<QString> token = co_await ThirdPartySignIn::instance().appleIdentityToken(_sha256ofString(_generateNonce()));
        if (!*alive)
            co_return;
        if (!token) {
            CommonSnackBar::showError(lt(QStringLiteral("apple_login_failed")));
        } else {
            const QVariantMap result = co_await thirdPartyLogin(*token, 2);
            if (!*alive)
                co_return;
            // An empty map, meaning that the answer led nowhere, stays silent because of the
            // contains test; signInWithGoogle shows an error for the same result.
            if (result.contains(QStringLiteral("success")) && !result.value(QStringLiteral("success")).toBool())
                CommonSnackBar::showError(result.value(QStringLiteral("msg")).toString());
        }
    } catch (...) {
        // The user closing the sheet, or a device without the service: nothing to tell.
    }
    if (*alive)
        busy.dismiss();
}

// Unlike the Apple path there is no common dismiss at the end: each exit on a live form calls
// busy.dismiss itself, before its message if it has one. An added exit must do the same or the
// flag stays on.
QCoro::Task<> signInWithGoogle(std::shared_ptr<bool> alive, Busy& busy, ThirdPartyLogin thirdPartyLogin)
{
    busy.show();
    if (!GoogleSupportService::isGoogleLoginSupported()) {
        busy.dismiss();
        CommonSnackBar::showError(lt(QStringLiteral("device_not_support_google")));
        co_return;
    }
    try {
        const std::optional<QString> token = co_await ThirdPartySignIn::instance().googleIdToken();
        if (!*alive)
            co_return;
        // No account chosen: nothing to send.
        if (!token || token->isEmpty()) {
            busy.dismiss();
            co_return;
        }
        const QVariantMap result = co_await thirdPartyLogin(token->trimmed(), 1);
        if (!*alive)
            co_return;
        busy.dismiss();
        // The empty map is tested first because value("success") on it would also read as false,
        // and the message shown would then be blank.
        if (result.isEmpty())
            CommonSnackBar::showError(lt(QStringLiteral("google_login_failed")));
        else if (!result.value(QStringLiteral("success")).toBool())
            CommonSnackBar::showError(result.value(QStringLiteral("msg")).toString());
    } catch (const ThirdPartySignInError& e) {
        if (!*alive)
            co_return;
        busy.dismiss();
        // Both marks must be present for the milder cancelled notice; an error with only one of
        // them is shown as a failed login.
        if (QString::fromUtf8(e.what()).contains(QStringLiteral("com.google.GIDSignIn"))
            && e.details().contains(QStringLiteral("access_denied")))
            CommonSnackBar::showWarn(lt(QStringLiteral("google_login_cancelled")));
        else
            CommonSnackBar::showError(lt(QStringLiteral("google_login_failed")));
    } catch (...) {
        if (!*alive)
            co_return;
        busy.dismiss();
        CommonSnackBar::showError(lt(QStringLiteral("google_login_failed")));
    }
}

} // namespace form_sign_in
