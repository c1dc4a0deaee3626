/*
 * Runs the last two sign-up steps: checking the code sent to the account, then creating the
 * account with a password. One RegisterReq travels through both as a route argument: the code step
 * writes the checked code into it, and the password step adds the encrypted password and its key
 * id before sending it. Both controllers start coroutines and callbacks that can outlive their
 * page, so each shares an _alive flag with them, and they read that flag before touching the
 * controller again. Fields are changed first and announced afterwards through publish().
 */
#include "features/account/controller/register_controller.h"
#include "platform/core/property_update.h"
#include "features/account/controller/code_countdown.h"

#include "common/config/flavors.h"
#include "common/jsbridge/web_origin_policy.h"
#include "common/base/page_controller_binding.h"
#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/network/submit_failure.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/analytics_service.h"
#include "common/service/attribution_services.h"
#include "common/service/init_service.h"
#include "common/utils/login_history_util.h"
#include "common/utils/navigation.h"
#include "common/utils/validate_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/apis/user_repository.h"
#include "features/account/controller/account_flow.h"
#include "features/account/controller/captcha_controller.h"
#include "features/account/controller/login_controller.h"
#include "features/account/controller/registered_user_id.h"
#include "features/account/login/authorize_controller.h"
#include "features/account/service/passkey_service.h"
#include "common/navigation/tab_shell.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/third_party_sign_in/third_party_sign_in.h"

#include "features/account/controller/register_flow_internal.h"

#include <algorithm>

// ---- code step ------------------------------------------------------------------------------------

RegisterVerificationController::RegisterVerificationController(QObject* parent) : BaseController(parent) {}

// Waiting coroutines and captcha callbacks hold their own reference to the flag, so they can still
// read it once this object is gone.
RegisterVerificationController::~RegisterVerificationController()
{
    *_alive = false;
}

void RegisterVerificationController::onInit()
{
    BaseController::onInit();
    // The captcha is looked up by this controller: resend() asks with the same owner, and
    // onClose() releases it.
    CaptchaController::of(this);
}

void RegisterVerificationController::onClose()
{
    CaptchaController::releaseOf(this);
    BaseController::onClose();
    // The timer has to stop with the page, or a later tick would go on publishing for a closed
    // step.
    resetCountdown();
}

// Only "email" selects the e-mail text; every other type, an unset one included, gets the phone
// text.
QString RegisterVerificationController::toastTips() const
{
    return _registerType == QStringLiteral("email") ? lt(QStringLiteral("tips_email_verification_code_sent"))
                                                    : lt(QStringLiteral("tips_phone_verification_sent_toast"));
}

// Takes over what the route carries. A missing registerType or an unusable request leaves the
// stored value as it was.
void RegisterVerificationController::setArguments(const QVariantMap& arguments)
{
    if (arguments.contains(QStringLiteral("registerType")))
        _registerType = arguments.value(QStringLiteral("registerType")).toString();
    const QVariant req = arguments.value(QStringLiteral("registerReq"));
    // value<RegisterReq>() on a variant of another type would give a default request that looks
    // real but has empty fields. The type test keeps _registerReq unset in that case.
    if (req.metaType() == QMetaType::fromType<RegisterReq>())
        _registerReq = req.value<RegisterReq>();
    publish();
    // The countdown starts on arrival without sending anything; on this step a code goes out only
    // through handleSendCode().
    startTimer();
}

void RegisterVerificationController::startTimer()
{
    startCodeCountdown({_countdown, _canResend, _counting, _timer}, this, [this] { publish(); });
}

// Puts the countdown back to 60 with resending locked. The timer is cancelled first so that no
// tick works on the values written after it.
void RegisterVerificationController::resetCountdown()
{
    _timer.cancel();
    _countdown = 60;
    _canResend = false;
    publish();
}

// Sends a new code with the captcha's token and restarts the countdown. The result is true only
// when an answer came back; false also means that another send was still running.
QCoro::Task<bool> RegisterVerificationController::handleSendCode(QString passToken)
{
    // The hold lives as long as this coroutine, awaits included, so a second call meanwhile
    // returns false instead of sending a second code.
    const auto hold = _send.tryHold();
    if (!hold)
        co_return false;
    // Copied before the await: after it, reading the member could mean reading a destroyed
    // controller.
    const std::shared_ptr<bool> alive = _alive;
    // Built before the await: GCC 12 destroys temporaries of a conditional inside co_await twice.
    const QString userName = _registerReq ? _registerReq->userName : QString();
    const QString countryCode = _registerReq ? _registerReq->countryCode : QString();
    // The last argument picks the channel: "mobile" makes msgType 0, any other type makes it 2.
    const std::optional<SendCodeResp> sent =
        co_await register_flow::sendSignUpCode(userName, countryCode, passToken, _registerType == QStringLiteral("mobile"));
    if (*alive)
        startTimer();
    co_return sent.has_value();
}

// Asks the server whether the code fits the stored account. Without a stored request it asks with
// an empty name and country code.
QCoro::Task<bool> RegisterVerificationController::checkVerificationCode(QString code)
{
    // This guard is separate from the one for sending, so a resend in progress does not block a
    // check, while two checks never overlap.
    const auto hold = _check.tryHold();
    if (!hold)
        co_return false;
    // Built before the await: GCC 12 destroys temporaries of a conditional inside co_await twice.
    const QString userName = _registerReq ? _registerReq->userName : QString();
    const QString countryCode = _registerReq ? _registerReq->countryCode : QString();
    co_return co_await UserRepository::checkCode(userName, countryCode, code);
}

// Stores the code in the request and returns a copy of it for the password step; nothing is stored
// or returned when no request arrived.
std::optional<RegisterReq> RegisterVerificationController::setDynamicCode(const QString& code)
{
    if (!_registerReq)
        return std::nullopt;
    _registerReq->dynamicCode = code;
    return _registerReq;
}

void RegisterVerificationController::showSentDialog()
{
    OkDialogOptions options;
    options.title = lt(QStringLiteral("warm_tips"));
    options.content = toastTips();
    options.contentTextAlign = Qt::AlignLeft;
    options.twoButtons = false;
    options.okText = lt(QStringLiteral("i_see"));
    account_flow::start(showOkDialog(this, std::move(options)));
}

// Leads from the tap through the captcha to handleSendCode(). A tap before the countdown has
// unlocked resending is dropped before it is logged.
void RegisterVerificationController::resend()
{
    if (!_canResend)
        return;
    AnalyticsService::instance().logEvent(QStringLiteral("register_code_resend_click"));
    const std::shared_ptr<bool> alive = _alive;
    // The captcha may answer after the page has closed, so the callback tests its own copy of the
    // flag before using this.
    account_flow::start(CaptchaController::of(this)->verify([this, alive](const QVariantMap& result) {
        if (!*alive)
            return;
        // The coroutine lambda captures nothing and takes its state as parameters. Parameters are
        // copied into the coroutine frame, while captures would vanish with the temporary lambda
        // at the first suspension.
        account_flow::start([](RegisterVerificationController* self, std::shared_ptr<bool> alive,
                               QString token) -> QCoro::Task<> {
            // The flag is read after the await, so a page closed during the send shows no success
            // message.
            if (co_await self->handleSendCode(token) && *alive)
                CommonSnackBar::showSuccess(lt(QString::fromLatin1("tips_verification_code_sent")));
        }(this, alive, result.value(QStringLiteral("pass_token")).toString()));
    }));
}

// Checks the typed code and, when the server accepts it, opens the password step with the
// completed request.
void RegisterVerificationController::verify(const QString& code)
{
    // Shorter input is ignored without a message or a log entry: "12345" stops here, "123456" goes
    // on to the server.
    if (code.size() < 6)
        return;
    AnalyticsService::instance().logEvent(QStringLiteral("register_code_next_click"));
    account_flow::start([](RegisterVerificationController* self, std::shared_ptr<bool> alive,
                           QString code) -> QCoro::Task<> {
        try {
            const bool ok = co_await self->checkVerificationCode(code);
            // A false result covers both a code that was not accepted and a check already running;
            // in both cases the user stays on this step.
            if (!*alive || !ok)
                co_return;
            AnalyticsService::instance().logEvent(
                QString::fromLatin1("register_code_submit"),
                {{QString::fromLatin1("type"),
                  self->_registerType == QString::fromLatin1("email") ? QString::fromLatin1("email") : QString::fromLatin1("phone")}});
            // When there is no request, the argument below becomes an invalid QVariant, and the
            // type test in the password step's setArguments() leaves its request unset.
            const std::optional<RegisterReq> req = self->setDynamicCode(code);
            // A password controller left from an earlier visit is dropped first, so its request,
            // share data and error texts do not show up in the new step.
            Get::remove<RavuRegisterPasswordController>();
            Get::put(new RavuRegisterPasswordController());
            QVariantMap args;
            args.insert(QString::fromLatin1("registerReq"), req ? QVariant::fromValue(*req) : QVariant());
            // Awaited inside the try, so a failure while opening the page is also reported by the
            // handler below.
            co_await Navigation::to(QString::fromLatin1("/register/password"), args);
        } catch (...) {
            // Whatever broke after the tap is said; the code stays typed and the next tap checks it again.
            const std::exception_ptr failure = std::current_exception();
            // The log entry is written even when the page is gone; only the message on screen
            // depends on the flag.
            logger.w(QStringLiteral("register: code step failed: ") + AppError::fromException(failure).text);
            if (*alive)
                submit_failure::show(submit_failure::text(failure));
        }
    }(this, _alive, code));
}

void RegisterVerificationController::back()
{
    AnalyticsService::instance().logEvent(QStringLiteral("register_code_back_click"));
    Router::instance().back();
}

// ---- password step --------------------------------------------------------------------------------

namespace {

/// App messages: a finished sign-up is home (no data); the home screen shows a shared page.
constexpr int kRegisteredMessage = 230;
constexpr int kOpenSharePageMessage = 226;

/// The device's attribution id for the sign-up request's "label"; empty when there is none.
QCoro::Task<QString> attributionLabel()
{
    // The service is optional: without it the sign-up goes on with an empty label.
    AppsflyerService* attribution = AppsflyerService::find();
    if (!attribution) {
        logger.w(QStringLiteral("register: no attribution service, no label"));
        co_return QString();
    }
    // handleRegister() awaits this before it creates the account. An exception let through here
    // would end in its handler, and no account would be made for want of a label.
    try {
        const std::optional<QString> id = co_await attribution->getAppsFlyerId();
        co_return id.value_or(QString());
    } catch (const std::exception& e) {
        logger.w(QStringLiteral("register: attribution id failed: ") + QString::fromUtf8(e.what()));
        co_return QString();
    }
}

/// Tells attribution of the new account; a failure never stops the sign-up.
QCoro::Task<> reportRegistered(QString method, QString userId)
{
    AppsflyerService* attribution = AppsflyerService::find();
    if (!attribution) {
        logger.w(QStringLiteral("register: no attribution service to report to"));
        co_return;
    }
    try {
        const QVariantMap extra{{QStringLiteral("username_type"), method}};
        if (!co_await attribution->trackUserRegistered(extra, method, userId))
            logger.w(QStringLiteral("register: attribution did not take the sign-up"));
    } catch (const std::exception& e) {
        logger.w(QStringLiteral("register: attribution report failed: ") + QString::fromUtf8(e.what()));
    }
}

} // namespace

// Announces the finished sign-up one second after the call and, when it began from a shared page,
// opens that page after the same delay.
void backHomeAfterRegister(bool isFromShare, const std::optional<QString>& shareUrl)
{
    // On the clock without a context: the page that asked is gone by then.
    Clock::instance().singleShot(1000, [] { eventBus().fire(MessageEvent{kRegisteredMessage, {}}); });
    // Both parts are needed: the flag without an address, or an address without the flag, opens
    // nothing.
    if (!isFromShare || !shareUrl)
        return;
    // Copied because the timer fires after this function has returned, when the caller's reference
    // may no longer be valid.
    const QString url = *shareUrl;
    // The address may come from a link's arguments: only a page of the app's own sites opens.
    if (!WebOriginPolicy::isTrusted(QUrl(url))) {
        logger.w(QStringLiteral("register: the shared page is not on the app's sites; not opened"));
        return;
    }
    Clock::instance().singleShot(1000, [url] {
        // Asked when the timer fires, not when it is set, since the shell may come up within that
        // second. With the shell up, the home screen gets a message to show the page; otherwise
        // the web view replaces the current route.
        if (TabShell::isUp()) {
            const QVariantMap data{{QStringLiteral("isFromShare"), true}, {QStringLiteral("shareUrl"), url}};
            eventBus().fire(MessageEvent{kOpenSharePageMessage, data});
        } else {
            Router::instance().replace(QStringLiteral("/webView"),
                                       QVariantMap{{QStringLiteral("url"), url}, {QStringLiteral("title"), QString()}});
        }
    });
}

RavuRegisterPasswordController::RavuRegisterPasswordController(QObject* parent) : BaseController(parent) {}

RavuRegisterPasswordController::~RavuRegisterPasswordController()
{
    *_alive = false;
}

void RavuRegisterPasswordController::onInit()
{
    BaseController::onInit();
}

// Keeps the request and the share data for handleRegister(). Keys that are absent leave the
// earlier values, and nothing is published because no announced property depends on these fields.
void RavuRegisterPasswordController::setArguments(const QVariantMap& arguments)
{
    const QVariant req = arguments.value(QStringLiteral("registerReq"));
    if (req.metaType() == QMetaType::fromType<RegisterReq>())
        _registerReq = req.value<RegisterReq>();
    if (arguments.contains(QStringLiteral("fromShare")))
        _isFromShare = arguments.value(QStringLiteral("fromShare")).toBool();
    if (arguments.contains(QStringLiteral("shareUrl")))
        _shareUrl = arguments.value(QStringLiteral("shareUrl")).toString();
}

// Updates the strength only; the match flag and the error texts stay as they are.
void RavuRegisterPasswordController::validatePassword(const QString& text)
{
    _passwordStrength = PasswordStrength::validate(text);
    publish();
}

// Recomputes strength and match from both fields on each call. Two empty fields count as matching,
// so a match alone does not mean that there is a password.
void RavuRegisterPasswordController::onTextsChanged(const QString& password, const QString& confirm, bool confirmEdited)
{
    _passwordStrength = PasswordStrength::validate(password);
    _passwordsMatch = password == confirm;
    // Only an edit of the confirm field clears the messages; while just the first field changes,
    // the last error stays visible.
    if (confirmEdited) {
        _serverError.clear();
        _confirmError.clear();
    }
    publish();
}

// Receives a single password and so relies on the match flag left by the last onTextsChanged(),
// which must have seen the current texts. Both local checks put their message under the confirm
// field and stop before any request.
void RavuRegisterPasswordController::submit(const QString& password)
{
    // Cleared up front so that a message from the previous attempt never stands beside the new
    // one.
    _serverError.clear();
    _confirmError.clear();
    if (!_passwordsMatch) {
        _confirmError = lt(QStringLiteral("password_not_match"));
        publish();
        return;
    }
    if (!ValidateUtil::isValidPassword(password)) {
        _confirmError = lt(QStringLiteral("ACCOUNT_1006"));
        publish();
        return;
    }
    // Takes the old messages off the screen before the wait for the server begins.
    publish();
    AnalyticsService::instance().logEvent(QStringLiteral("create_password_next"));
    const std::shared_ptr<bool> alive = _alive;
    account_flow::start([](RavuRegisterPasswordController* self, std::shared_ptr<bool> alive,
                           QString password) -> QCoro::Task<> {
        // The server may refuse after the page has closed, so the callback carries the flag and
        // writes the error only while the controller lives.
        const ApiErrorCallback onError = [self, alive](const ApiException& e) {
            if (*alive) {
                self->_serverError = e.displayText();
                self->publish();
            }
            return true;
        };
        // The returned token is not needed here, because handleRegister() itself signs in and
        // moves on to the next page.
        co_await self->handleRegister(password, onError);
    }(this, alive, password));
}

void RavuRegisterPasswordController::back()
{
    AnalyticsService::instance().logEvent(QStringLiteral("create_password_prev"));
    Router::instance().back();
}

// Fetches the public key, encrypts the password, creates the account, signs in and then leaves the
// sign-up pages. The result is empty for an empty password, a missing key, a failed encryption, a
// refused registration or an exception.
QCoro::Task<std::optional<AuthorizeToken>> RavuRegisterPasswordController::handleRegister(QString password,
                                                                                          ApiErrorCallback onError)
{
    if (password.isEmpty())
        co_return std::nullopt;
    const std::shared_ptr<bool> alive = _alive;
    // Read before the first answer: the page may close while the account is made without it.
    RegisterReq req = _registerReq.value_or(RegisterReq());
    const std::shared_ptr<CancelToken> cancel = cancelToken();
    const bool fromShare = _isFromShare;
    const std::optional<QString> shareUrl = _shareUrl;
    Loading::show(LoadingMaskType::clear);
    std::optional<AuthorizeToken> token;
    try {
        const std::optional<PublicKey> key = co_await AuthorizeRepository::getPublicKey();
        if (!key) {
            // This return skips the dismiss at the end of the method, so the overlay has to come
            // down here or it would stay over the form.
            Loading::dismiss();
            co_return std::nullopt;
        }
        const std::optional<QString> encrypted =
            account_flow::encryptPassword(password, key->publicKey.value_or(QString()), "register");
        if (!encrypted) {
            // Never create an account without its password.
            if (*alive) {
                _serverError = lt(QStringLiteral("request_failed"));
                publish();
            }
            // Also an early return, so the overlay is removed before leaving.
            Loading::dismiss();
            co_return std::nullopt;
        }
        // The encrypted password and the key id come from the same key answer and must stay
        // paired; values from two answers would name a key that did not encrypt this password.
        req.loginPwd = *encrypted;
        req.passwdId = key->passwdId.value_or(QString());
        // Awaited before the request because it is sent along with it; an empty label is accepted.
        const QString label = co_await attributionLabel();
        token = co_await UserRepository::registerUser(req, cancel, std::move(onError), label);
        if (token) {
            // The sign-in is finished before any following page opens.
            co_await AuthorizeController::instance().login(*token);
            // An empty country code marks an e-mail account. With "" both reports say "email";
            // with "44" attribution gets "mobile" while the analytics event below gets "phone".
            const QString method = req.countryCode.isEmpty() ? QStringLiteral("email") : QStringLiteral("mobile");
            // Started without waiting, so a slow attribution service holds back neither the
            // navigation nor the removal of the overlay.
            account_flow::start(reportRegistered(method, register_report::registeredUserId(*token)));
            LoginHistoryUtil::saveLoginHistory(req.userName, req.countryCode);
            AnalyticsService::instance().logEvent(
                QStringLiteral("register_success"),
                {{QStringLiteral("login_method"), req.countryCode.isEmpty() ? QStringLiteral("email") : QStringLiteral("phone")}});
            // With passkey support the binding page comes next and gets the user name; the return
            // home in the other branch does not run here.
            if (co_await PasskeyService::instance().isPasskeySupported()) {
                Navigation::open(QStringLiteral("/account/passkeyBinding"), QVariantMap{{QStringLiteral("userName"), req.userName}});
            } else {
                // The sign-up pages are popped first; the delayed messages then find the root
                // route instead of this step.
                Router::instance().popUntil(QStringLiteral("/"));
                backHomeAfterRegister(fromShare, shareUrl);
            }
        }
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("register: ") + QString::fromUtf8(e.what()));
        token.reset();
    }
    // Reached after success, after a refusal and after an exception; only the early returns above
    // dismiss for themselves.
    Loading::dismiss();
    co_return token;
}

// Hands each property over with its last announced value and its own signal, then emits changed()
// on each call. A property added to this step needs a line here, or its own signal is not raised
// by this method.
void RegisterVerificationController::publish()
{
    updateProperty(this, _announced.registerType, registerType(), &RegisterVerificationController::registerTypeChanged);
    updateProperty(this, _announced.userInfo, userInfo(), &RegisterVerificationController::userInfoChanged);
    updateProperty(this, _announced.countdown, countdown(), &RegisterVerificationController::countdownChanged);
    updateProperty(this, _announced.canResend, canResend(), &RegisterVerificationController::canResendChanged);
    updateProperty(this, _announced.toastTips, toastTips(), &RegisterVerificationController::toastTipsChanged);
    Q_EMIT changed();
}

// The methods that change the strength, the match flag or an error text end with this call;
// without it the bound form would keep showing the old state.
void RavuRegisterPasswordController::publish()
{
    updateProperty(this, _announced.passwordStrength, passwordStrength(), &RavuRegisterPasswordController::passwordStrengthChanged);
    updateProperty(this, _announced.isPasswordValid, isPasswordValid(), &RavuRegisterPasswordController::isPasswordValidChanged);
    updateProperty(this, _announced.passwordsMatch, passwordsMatch(), &RavuRegisterPasswordController::passwordsMatchChanged);
    updateProperty(this, _announced.confirmError, confirmError(), &RavuRegisterPasswordController::confirmErrorChanged);
    updateProperty(this, _announced.serverError, serverError(), &RavuRegisterPasswordController::serverErrorChanged);
    Q_EMIT changed();
}
