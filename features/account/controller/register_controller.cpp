#include "features/account/controller/register_controller.h"

#include "app/flavors.h"
#include "common/jsbridge/web_origin_policy.h"
#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/analytics_service.h"
#include "common/service/attribution_services.h"
#include "app/init_service.h"
#include "common/utils/login_history_util.h"
#include "common/utils/navigation.h"
#include "common/utils/validate_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/apis/user_repository.h"
#include "features/account/controller/account_flow.h"
#include "features/account/controller/captcha_controller.h"
#include "features/account/controller/login_controller.h"
#include "features/account/login/authorize_controller.h"
#include "features/account/service/passkey_service.h"
#include "features/home/controller/home_controller.h"
#include "features/trade/common/events/event_bus.h"
#include "features/trade/common/events/message_event.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/third_party_sign_in/third_party_sign_in.h"

#include <algorithm>


namespace {

const bool kRegistered = PageControllerRegistry::add<RegisterController>([] { return new RegisterController(); })
    && PageControllerRegistry::add<RegisterControllerB>([] { return new RegisterControllerB(); })
    && PageControllerRegistry::add<RegisterVerificationController>([] { return new RegisterVerificationController(); })
    && PageControllerRegistry::add<RavuRegisterPasswordController>([] { return new RavuRegisterPasswordController(); })
    && PageControllerRegistry::add<RegisterCountryController>([] { return new RegisterCountryController(); })
    && PageControllerRegistry::add<SelectCountryController>([] { return new SelectCountryController(); });

CaptchaController* ensureCaptcha()
{
    if (CaptchaController* c = Get::tryFind<CaptchaController>())
        return c;
    return Get::put(new CaptchaController());
}

// What the country picker closed with, or nothing when its page is missing.
QCoro::Task<std::optional<QVariant>> pickCountry(std::optional<RegisterCountryResp> countries)
{
    QVariantMap args;
    args.insert(QString::fromLatin1("registerCountryResp"), countries ? QVariant::fromValue(*countries) : QVariant());
    args.insert(QString::fromLatin1("showCountryCode"), true);
    try {
        co_return co_await Router::instance().toNamed(QString::fromLatin1("/register/selectCountry"), args);
    } catch (const RouteNotFoundError&) {
        co_return std::nullopt;
    }
}

} // namespace

PasswordStrength PasswordStrength::validate(const QString& text)
{
    PasswordStrength s;
    s.hasValidLength = text.size() >= 8 && text.size() <= 20;
    for (const QChar c : text) {
        s.hasUppercase = s.hasUppercase || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        s.hasLowercase = s.hasLowercase || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
        s.hasNumber = s.hasNumber || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    }
    s.isValid = s.hasValidLength && s.hasUppercase && s.hasLowercase && s.hasNumber;
    return s;
}

// ---- the form -------------------------------------------------------------------------------------

RegisterController::RegisterController(QObject* parent) : BaseController(parent) {}

RegisterController::~RegisterController()
{
    *_alive = false;
}

void RegisterController::onInit()
{
    BaseController::onInit();
    ensureCaptcha();
    account_flow::start(_getCountryInfo());
    account_flow::start(InitService::instance().applyCaptcha());
    if (!variantB())
        AnalyticsService::instance().logEvent(QStringLiteral("register_page_view"));
}

void RegisterController::onClose()
{
    BaseController::onClose();
    _registerType = QStringLiteral("email");
}

void RegisterControllerB::onClose()
{
    RegisterController::onClose();
    _registerType = QStringLiteral("email");
}

bool RegisterController::showAppleButton() const
{
    return F::currentFlavor != Flavor::prodOfficial;
}

QCoro::Task<> RegisterController::_getCountryInfo()
{
    const std::shared_ptr<bool> alive = _alive;
    const std::optional<RegisterCountryResp> resp = co_await UserRepository::listCountries(false);
    if (!*alive || !resp)
        co_return;
    _registerCountryResp = resp;
    if (const auto preselected = resp->preselected())
        setSelectCountry(preselected);
}

void RegisterController::changeLoginType(RegisterType type)
{
    const QString name = registerTypeName(type);
    if (_registerType == name)
        return;
    _registerType = name;
    Q_EMIT registerTypeChanged();
}

void RegisterController::setSelectCountry(const std::optional<CountryInfo>& country)
{
    if (!country)
        return;
    _selectedCountry = country;
    Q_EMIT selectedCountryChanged();
}

void RegisterController::setIsValid(bool valid)
{
    if (_isValid == valid)
        return;
    _isValid = valid;
    Q_EMIT isValidChanged();
}

void RegisterController::setArguments(const QVariantMap& arguments)
{
    _isFromThirdLogin = arguments.value(QStringLiteral("isFromThirdLogin")).toBool();
    _isFromPasskey = arguments.value(QStringLiteral("isFromPasskey")).toBool();
    const QString email = arguments.value(QStringLiteral("thirdLoginEmail")).toString();
    const QString name = arguments.value(QStringLiteral("passkeyUserName")).toString();
    if (_isFromThirdLogin && !email.isEmpty()) {
        Q_EMIT accountTextRequested(email);
        changeLoginType(RegisterType::email);
        checkIsValid(email);
    }
    if (_isFromPasskey && !name.isEmpty()) {
        Q_EMIT accountTextRequested(name);
        if (ValidateUtil::isValidMobile(name)) {
            changeLoginType(RegisterType::mobile);
            _isPhoneMode = true;
            _showSuggestions = false;
        }
        checkIsValid(name);
    }
    Q_EMIT formChanged();
}

void RegisterController::updateInputType(const QString& text, const QString& account)
{
    if (_isFromThirdLogin)
        return;
    if (text.isEmpty()) {
        _isPhoneMode = false;
        _showSuggestions = false;
        Q_EMIT formChanged();
        return;
    }
    if (account_flow::hasNonDigit(text)) {
        changeLoginType(RegisterType::email);
        _isPhoneMode = false;
        const account_flow::EmailSuggestions s = account_flow::emailSuggestions(text);
        _suggestions = s.list;
        _showSuggestions = s.show;
    } else if (account_flow::startsWithThreeDigits(text)) {
        changeLoginType(RegisterType::mobile);
        _isPhoneMode = true;
        _showSuggestions = false;
    } else {
        _showSuggestions = false;
    }
    Q_EMIT formChanged();
    checkIsValid(account);
}

void RegisterController::checkIsValid(const QString& account)
{
    setIsValid(_agreed && !account.isEmpty());
}

void RegisterController::clearAccountError()
{
    if (_accountError.isEmpty())
        return;
    _accountError.clear();
    Q_EMIT formChanged();
}

void RegisterController::hideSuggestions()
{
    _showSuggestions = false;
    Q_EMIT formChanged();
}

void RegisterController::openAgreement(const QString& title, const QString& path)
{
    Navigation::open(QStringLiteral("/webView"), QVariantMap{{QStringLiteral("url"), SpeedTestDomainManager::instance().getH5Url(path)},
                                 {QStringLiteral("title"), title}});
}

void RegisterController::setAgreed(bool agreed, const QString& account)
{
    _agreed = agreed;
    _termsError = agreed ? QString() : lt(QStringLiteral("ravu_tips_agree_terms_of_service"));
    Q_EMIT formChanged();
    checkIsValid(account);
}

QString RegisterController::validateInput(const QString& text)
{
    const QString key = account_flow::accountErrorKey(text, _registerType);
    _accountError = key.isEmpty() ? QString() : lt(key);
    Q_EMIT formChanged();
    return _accountError;
}

void RegisterController::handleRegister(const QString& account, const QString& referral)
{
    account_flow::start(_handleRegister(account, referral.toUpper()));
}

QCoro::Task<> RegisterController::_handleRegister(QString account, QString referral)
{
    const std::shared_ptr<bool> alive = _alive;
    _accountError.clear();
    if (!validateInput(account).isEmpty())
        co_return;
    if (!_agreed) {
        _termsError = lt(QStringLiteral("ravu_tips_agree_terms_of_service"));
        Q_EMIT formChanged();
        co_return;
    }
    if (!referral.isEmpty()) {
        const int exists = co_await checkReferralCode(referral);
        if (!*alive)
            co_return;
        if (exists == -1) {
            CommonSnackBar::showError(lt(QStringLiteral("network_none_connection")));
            co_return;
        }
        if (exists == 0) {
            CommonSnackBar::showError(lt(QStringLiteral("error_message_not_exist_referral_code")));
            co_return;
        }
    }
    const std::optional<IpInterceptResp> ip = co_await checkCountryIp(account);
    if (!*alive || !ip)
        co_return;
    if (ip->isIntercept) {
        CommonSnackBar::showError(lt(QStringLiteral("tips_ip_blocked")));
        co_return;
    }
    AnalyticsService::instance().logEvent(QStringLiteral("register_next_step"));
    const IpInterceptResp ipResp = *ip;
    const CaptchaController::OnSuccess onSuccess = [this, alive, ipResp, account, referral](const QVariantMap& result) {
        if (!*alive)
            return;
        clearAccountError();
        account_flow::start(_sendCodeAndOpen(ipResp, result.value(QString::fromLatin1("pass_token")).toString(),
                                             referral, account));
    };
    const CaptchaController::ErrorListener onError = [this, alive](const QString& code, int) {
        if (!*alive)
            return;
        _accountError = code == QString::fromLatin1("MaxRetryError")
            ? lt(QString::fromLatin1("register_max_retry_verification_attempts"))
            : QString();
        Q_EMIT formChanged();
    };
    CaptchaController* captcha = ensureCaptcha();
    co_await captcha->verify(onSuccess, onError, false);
}

QCoro::Task<> RegisterController::_sendCodeAndOpen(IpInterceptResp ip, QString token, QString referral, QString account)
{
    const std::shared_ptr<bool> alive = _alive;
    const QVariantMap args = co_await handleSendCode(ip, token, referral, account);
    if (!*alive || args.isEmpty())
        co_return;
    co_await Navigation::to(QStringLiteral("/register/verification"), args);
}

QCoro::Task<int> RegisterController::checkReferralCode(QString code) const
{
    co_return co_await UserRepository::checkReferralCode(code);
}

QCoro::Task<std::optional<IpInterceptResp>> RegisterController::checkCountryIp(QString userName) const
{
    co_return co_await UserRepository::checkCountryIp(userName);
}

QCoro::Task<QVariantMap> RegisterController::handleSendCode(IpInterceptResp ipResp, QString passToken,
                                                            QString recommendCode, QString userName)
{
    Loading::show(LoadingMaskType::clear);
    std::optional<SendCodeResp> sent;
    try {
        SendCodeReq req;
        req.codeType = QStringLiteral("101");
        req.receiveAddress = userName;
        req.countryCode = _selectedCountry ? _selectedCountry->code.value_or(QString()) : QString();
        req.puzzleValidateString = passToken;
        req.msgType = isLoginTypeMobile() ? 0 : 2;
        req.faCheckId = QString();
        sent = co_await UserRepository::doSendCode(std::move(req));
    } catch (const std::exception& e) {
        logger.e(QStringLiteral(">>>>handleSendCode:") + QString::fromUtf8(e.what()));
    }
    Loading::dismiss();
    if (!sent)
        co_return QVariantMap();
    RegisterReq req;
    req.userName = userName;
    req.countryCode = _selectedCountry && _selectedCountry->code ? *_selectedCountry->code
                                                                 : sent->countryCode.value_or(QString());
    req.recommendCode = recommendCode;
    if (isLoginTypeEmail())
        req.dbCountryId = ipResp.countryId;
    else
        req.dbCountryId = _selectedCountry && _selectedCountry->countryId ? *_selectedCountry->countryId : 0;
    co_return QVariantMap{{QStringLiteral("registerType"), _registerType},
                          {QStringLiteral("passToken"), passToken},
                          {QStringLiteral("registerReq"), QVariant::fromValue(req)}};
}

void RegisterController::selectCountry()
{
    account_flow::start([](RegisterController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const std::optional<QVariant> chosen = co_await pickCountry(self->_registerCountryResp);
        if (!chosen || !*alive)
            co_return;
        if (chosen->metaType() == QMetaType::fromType<CountryInfo>())
            self->setSelectCountry(chosen->value<CountryInfo>());
        Q_EMIT self->accountFocusRequested();
    }(this, _alive));
}

void RegisterController::_showLoading()
{
    _isBusy = true;
    _busyRelease.cancel();
    Q_EMIT formChanged();
    Loading::show(LoadingMaskType::clear);
}

void RegisterController::_dismissLoading()
{
    Loading::dismiss();
    _busyRelease = Timer::singleShot(2000, [this] {
        _isBusy = false;
        Q_EMIT formChanged();
    }, this);
}

void RegisterController::handlePasskeyLogin()
{
    if (_isBusy)
        return;
    account_flow::start([](RegisterController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        PasskeyService& passkeys = PasskeyService::instance();
        if (!co_await passkeys.isPasskeySupported()) {
            CommonSnackBar::showError(lt(QString::fromLatin1("device_not_support_passkey")));
            co_return;
        }
        const QStringList names = PasskeyUsernameUtil::getPasskeyUsernames();
        if (names.size() != 1) {
            co_await Navigation::to(QString::fromLatin1("/account/passkeyUsername"));
            co_return;
        }
        if (!*alive)
            co_return;
        self->_showLoading();
        try {
            const QString answer = co_await passkeys.checkPasskey(names.first());
            if (answer == QString::fromLatin1("success")) {
                if (co_await passkeys.loginWithPasskey(names.first()))
                    PasskeyUsernameUtil::savePasskeyUsername(names.first());
            } else if (answer == QString::fromLatin1("uaa_1007")) {
                CommonSnackBar::showError(lt(QString::fromLatin1("account_no_passkey")));
            } else if (answer == QString::fromLatin1("uaa_1008")) {
                CommonSnackBar::showError(lt(QString::fromLatin1("account_not_registered")));
            } else {
                CommonSnackBar::showError(lt(QString::fromLatin1("query_failed_use_alternative")));
            }
        } catch (...) {
        }
        if (*alive)
            self->_dismissLoading();
    }(this, _alive));
}

void RegisterController::handleAppleSignIn()
{
    if (_isBusy)
        return;
    account_flow::start([](RegisterController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        self->_showLoading();
        try {
            const QString nonce = LoginController::_sha256ofString(LoginController::_generateNonce());
            const auto token = co_await ThirdPartySignIn::instance().appleIdentityToken(nonce);
            if (!*alive)
                co_return;
            if (!token) {
                CommonSnackBar::showError(lt(QString::fromLatin1("apple_login_failed")));
            } else {
                LoginController login;
                const QVariantMap result = co_await login.thirdPartyLogin(*token, 2);
                if (result.contains(QString::fromLatin1("success")) && !result.value(QString::fromLatin1("success")).toBool())
                    CommonSnackBar::showError(result.value(QString::fromLatin1("msg")).toString());
            }
        } catch (...) {
        }
        if (*alive)
            self->_dismissLoading();
    }(this, _alive));
}

void RegisterController::handleGoogleSignIn()
{
    if (_isBusy)
        return;
    account_flow::start([](RegisterController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        self->_showLoading();
        if (!GoogleSupportService::isGoogleLoginSupported()) {
            self->_dismissLoading();
            CommonSnackBar::showError(lt(QString::fromLatin1("device_not_support_google")));
            co_return;
        }
        try {
            const auto token = co_await ThirdPartySignIn::instance().googleIdToken();
            if (!*alive)
                co_return;
            if (!token) {
                self->_dismissLoading();
                co_return;
            }
            LoginController login;
            const QString idToken = token->trimmed();
            const QVariantMap result = co_await login.thirdPartyLogin(idToken, 1);
            if (!*alive)
                co_return;
            self->_dismissLoading();
            if (result.contains(QString::fromLatin1("success")) && !result.value(QString::fromLatin1("success")).toBool())
                CommonSnackBar::showError(result.value(QString::fromLatin1("msg")).toString());
        } catch (const ThirdPartySignInError& e) {
            if (!*alive)
                co_return;
            self->_dismissLoading();
            if (QString::fromUtf8(e.what()).contains(QString::fromLatin1("com.google.GIDSignIn"))
                && e.details().contains(QString::fromLatin1("access_denied")))
                CommonSnackBar::showWarn(lt(QString::fromLatin1("google_login_cancelled")));
            else
                CommonSnackBar::showError(lt(QString::fromLatin1("google_login_failed")));
        } catch (...) {
            if (*alive) {
                self->_dismissLoading();
                CommonSnackBar::showError(lt(QString::fromLatin1("google_login_failed")));
            }
        }
    }(this, _alive));
}

void RegisterController::toLogin()
{
    if (!variantB())
        AnalyticsService::instance().logEvent(QStringLiteral("register_login_now"));
    Navigation::replace(QStringLiteral("/login"));
}

void RegisterController::back()
{
    if (!variantB())
        AnalyticsService::instance().logEvent(QStringLiteral("register_back_click"));
    Router::instance().back();
}

// ---- code step ------------------------------------------------------------------------------------

RegisterVerificationController::RegisterVerificationController(QObject* parent) : BaseController(parent) {}

RegisterVerificationController::~RegisterVerificationController()
{
    *_alive = false;
}

void RegisterVerificationController::onInit()
{
    BaseController::onInit();
    ensureCaptcha();
}

void RegisterVerificationController::onClose()
{
    BaseController::onClose();
    resetCountdown();
}

QString RegisterVerificationController::toastTips() const
{
    return _registerType == QStringLiteral("email") ? lt(QStringLiteral("tips_email_verification_code_sent"))
                                                    : lt(QStringLiteral("tips_phone_verification_sent_toast"));
}

void RegisterVerificationController::setArguments(const QVariantMap& arguments)
{
    if (arguments.contains(QStringLiteral("registerType")))
        _registerType = arguments.value(QStringLiteral("registerType")).toString();
    const QVariant req = arguments.value(QStringLiteral("registerReq"));
    if (req.metaType() == QMetaType::fromType<RegisterReq>())
        _registerReq = req.value<RegisterReq>();
    Q_EMIT changed();
    startTimer();
}

void RegisterVerificationController::startTimer()
{
    _timer.cancel();
    _canResend = false;
    _countdown = 60;
    Q_EMIT changed();
    _timer = Timer::periodic(1000, [this] {
        if (_countdown != 0) {
            _canResend = false;
            --_countdown;
        } else {
            _timer.cancel();
            _canResend = true;
            _countdown = 60;
        }
        Q_EMIT changed();
    }, this);
}

void RegisterVerificationController::resetCountdown()
{
    _timer.cancel();
    _countdown = 60;
    _canResend = false;
    Q_EMIT changed();
}

QCoro::Task<bool> RegisterVerificationController::handleSendCode(QString passToken)
{
    const std::shared_ptr<bool> alive = _alive;
    Loading::show(LoadingMaskType::clear);
    std::optional<SendCodeResp> sent;
    try {
        SendCodeReq req;
        req.codeType = QStringLiteral("101");
        req.receiveAddress = _registerReq ? _registerReq->userName : QString();
        req.countryCode = _registerReq ? _registerReq->countryCode : QString();
        req.puzzleValidateString = passToken;
        req.msgType = _registerType == QStringLiteral("mobile") ? 0 : 2;
        req.faCheckId = QString();
        sent = co_await UserRepository::doSendCode(std::move(req));
    } catch (const std::exception& e) {
        logger.e(QStringLiteral(">>>>handleSendCode:") + QString::fromUtf8(e.what()));
    }
    Loading::dismiss();
    if (*alive)
        startTimer();
    co_return sent.has_value();
}

QCoro::Task<bool> RegisterVerificationController::checkVerificationCode(QString code)
{
    // Built before the await: GCC 12 destroys temporaries of a conditional inside co_await twice.
    const QString userName = _registerReq ? _registerReq->userName : QString();
    const QString countryCode = _registerReq ? _registerReq->countryCode : QString();
    co_return co_await UserRepository::checkCode(userName, countryCode, code);
}

std::optional<RegisterReq> RegisterVerificationController::setDynamicCode(const QString& code)
{
    if (!_registerReq)
        return std::nullopt;
    _registerReq->dynamicCode = code;
    return _registerReq;
}

void RegisterVerificationController::resend()
{
    if (!_canResend)
        return;
    AnalyticsService::instance().logEvent(QStringLiteral("register_code_resend_click"));
    const std::shared_ptr<bool> alive = _alive;
    account_flow::start(ensureCaptcha()->verify([this, alive](const QVariantMap& result) {
        if (!*alive)
            return;
        account_flow::start([](RegisterVerificationController* self, std::shared_ptr<bool> alive,
                               QString token) -> QCoro::Task<> {
            if (co_await self->handleSendCode(token) && *alive)
                CommonSnackBar::showSuccess(lt(QString::fromLatin1("tips_verification_code_sent")));
        }(this, alive, result.value(QStringLiteral("pass_token")).toString()));
    }));
}

void RegisterVerificationController::verify(const QString& code)
{
    if (code.size() < 6)
        return;
    AnalyticsService::instance().logEvent(QStringLiteral("register_code_next_click"));
    account_flow::start([](RegisterVerificationController* self, std::shared_ptr<bool> alive,
                           QString code) -> QCoro::Task<> {
        try {
            const bool ok = co_await self->checkVerificationCode(code);
            if (!*alive || !ok)
                co_return;
            AnalyticsService::instance().logEvent(
                QString::fromLatin1("register_code_submit"),
                {{QString::fromLatin1("type"),
                  self->_registerType == QString::fromLatin1("email") ? QString::fromLatin1("email") : QString::fromLatin1("phone")}});
            const std::optional<RegisterReq> req = self->setDynamicCode(code);
            Get::remove<RavuRegisterPasswordController>();
            Get::put(new RavuRegisterPasswordController());
            QVariantMap args;
            args.insert(QString::fromLatin1("registerReq"), req ? QVariant::fromValue(*req) : QVariant());
            co_await Navigation::to(QString::fromLatin1("/register/password"), args);
        } catch (...) {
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
    AppsflyerService* attribution = AppsflyerService::find();
    if (!attribution) {
        logger.w(QStringLiteral("register: no attribution service, no label"));
        co_return QString();
    }
    try {
        const std::optional<QString> id = co_await attribution->getAppsFlyerId();
        co_return id.value_or(QString());
    } catch (const std::exception& e) {
        logger.w(QStringLiteral("register: attribution id failed: ") + QString::fromUtf8(e.what()));
        co_return QString();
    }
}

/// The new account's user id as text, empty when the answer has none.
QString registeredUserId(const AuthorizeToken& token)
{
    const QJsonValue id = token.userVO().value_or(QJsonObject()).value(QStringLiteral("userId"));
    if (id.isDouble())
        return QString::number(id.toInteger());
    return id.isString() ? id.toString() : QString();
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

void backHomeAfterRegister(bool isFromShare, const std::optional<QString>& shareUrl)
{
    // On the clock without a context: the page that asked is gone by then.
    Clock::instance().singleShot(1000, [] { eventBus().fire(MessageEvent{kRegisteredMessage, {}}); });
    if (!isFromShare || !shareUrl)
        return;
    const QString url = *shareUrl;
    // The address may come from a link's arguments: only a page of the app's own sites opens.
    if (!WebOriginPolicy::isTrusted(QUrl(url))) {
        logger.w(QStringLiteral("register: the shared page is not on the app's sites; not opened"));
        return;
    }
    Clock::instance().singleShot(1000, [url] {
        if (Get::isRegistered<HomeController>()) {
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

void RavuRegisterPasswordController::validatePassword(const QString& text)
{
    _passwordStrength = PasswordStrength::validate(text);
    Q_EMIT changed();
}

void RavuRegisterPasswordController::onTextsChanged(const QString& password, const QString& confirm, bool confirmEdited)
{
    _passwordStrength = PasswordStrength::validate(password);
    _passwordsMatch = password == confirm;
    if (confirmEdited) {
        _serverError.clear();
        _confirmError.clear();
    }
    Q_EMIT changed();
}

void RavuRegisterPasswordController::submit(const QString& password)
{
    _serverError.clear();
    _confirmError.clear();
    if (!_passwordsMatch) {
        _confirmError = lt(QStringLiteral("password_not_match"));
        Q_EMIT changed();
        return;
    }
    if (!ValidateUtil::isValidPassword(password)) {
        _confirmError = lt(QStringLiteral("ACCOUNT_1006"));
        Q_EMIT changed();
        return;
    }
    Q_EMIT changed();
    AnalyticsService::instance().logEvent(QStringLiteral("create_password_next"));
    const std::shared_ptr<bool> alive = _alive;
    account_flow::start([](RavuRegisterPasswordController* self, std::shared_ptr<bool> alive,
                           QString password) -> QCoro::Task<> {
        const ApiErrorCallback onError = [self, alive](const ApiException& e) {
            if (*alive) {
                self->_serverError = e.displayText();
                Q_EMIT self->changed();
            }
            return true;
        };
        co_await self->handleRegister(password, onError);
    }(this, alive, password));
}

void RavuRegisterPasswordController::back()
{
    AnalyticsService::instance().logEvent(QStringLiteral("create_password_prev"));
    Router::instance().back();
}

QCoro::Task<std::optional<AuthorizeToken>> RavuRegisterPasswordController::handleRegister(QString password,
                                                                                          ApiErrorCallback onError)
{
    if (password.isEmpty())
        co_return std::nullopt;
    const std::shared_ptr<bool> alive = _alive;
    Loading::show(LoadingMaskType::clear);
    std::optional<AuthorizeToken> token;
    try {
        const std::optional<PublicKey> key = co_await AuthorizeRepository::getPublicKey();
        if (!key) {
            Loading::dismiss();
            co_return std::nullopt;
        }
        const std::optional<QString> encrypted =
            account_flow::encryptPassword(password, key->publicKey.value_or(QString()), "register");
        if (!encrypted) {
            // Never create an account without its password.
            if (*alive) {
                _serverError = lt(QStringLiteral("request_failed"));
                Q_EMIT changed();
            }
            Loading::dismiss();
            co_return std::nullopt;
        }
        RegisterReq req = _registerReq.value_or(RegisterReq());
        req.loginPwd = *encrypted;
        req.passwdId = key->passwdId.value_or(QString());
        const QString label = co_await attributionLabel();
        token = co_await UserRepository::registerUser(req, cancelToken(), std::move(onError), label);
        if (token) {
            const std::optional<UserInfo> info = co_await AuthorizeController::instance().login(*token);
            if (!info) {
                CommonSnackBar::showError(lt(QStringLiteral("request_failed")));
            } else {
                const QString method = req.countryCode.isEmpty() ? QStringLiteral("email") : QStringLiteral("mobile");
                account_flow::start(reportRegistered(method, registeredUserId(*token)));
                LoginHistoryUtil::saveLoginHistory(req.userName, req.countryCode);
                AnalyticsService::instance().logEvent(
                    QStringLiteral("register_success"),
                    {{QStringLiteral("login_method"), req.countryCode.isEmpty() ? QStringLiteral("email") : QStringLiteral("phone")}});
                if (co_await PasskeyService::instance().isPasskeySupported()) {
                    Navigation::open(QStringLiteral("/account/passkeyBinding"), QVariantMap{{QStringLiteral("userName"), req.userName}});
                } else {
                    Router::instance().popUntil(QStringLiteral("/"));
                    backHomeAfterRegister(_isFromShare, _shareUrl);
                }
            }
        }
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("register: ") + QString::fromUtf8(e.what()));
        token.reset();
    }
    Loading::dismiss();
    co_return token;
}

// ---- country of residence -------------------------------------------------------------------------

void RegisterCountryController::onInit()
{
    BaseController::onInit();
    account_flow::start(_getCountryInfo());
}

QCoro::Task<> RegisterCountryController::_getCountryInfo()
{
    const std::shared_ptr<bool> alive = _alive;
    const std::optional<RegisterCountryResp> resp = co_await UserRepository::listCountries(true);
    if (!*alive)
        co_return;
    _registerCountryResp = resp;
    if (resp) {
        if (const auto preselected = resp->preselected())
            setSelectedCountry(preselected);
    }
}

void RegisterCountryController::setSelectedCountry(const std::optional<CountryInfo>& country)
{
    if (!country)
        return;
    _selected = country;
    Q_EMIT changed();
}

void RegisterCountryController::selectCountry()
{
    account_flow::start([](RegisterCountryController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const std::optional<QVariant> chosen = co_await pickCountry(self->_registerCountryResp);
        if (chosen && *alive && chosen->metaType() == QMetaType::fromType<CountryInfo>())
            self->setSelectedCountry(chosen->value<CountryInfo>());
    }(this, _alive));
}

void RegisterCountryController::next()
{
    if (!_selected) {
        CommonSnackBar::showError(lt(QStringLiteral("tips_select_country")));
        return;
    }
    Navigation::open(QStringLiteral("/register/form"), QVariantMap{{QStringLiteral("registerCountryResp"),
                                          _registerCountryResp ? QVariant::fromValue(*_registerCountryResp) : QVariant()},
                                         {QStringLiteral("selectedCountry"), QVariant::fromValue(*_selected)}});
}

void RegisterCountryController::toLogin()
{
    Navigation::replace(QStringLiteral("/login"));
}

// ---- country picker -------------------------------------------------------------------------------

void SelectCountryController::onInit()
{
    BaseController::onInit();
}

QVariantList SelectCountryController::filterCountryVariant() const
{
    QVariantList out;
    QString previous;
    bool first = true;
    for (const CountryInfo& c : _filterCountryList) {
        QVariantMap row = c.toVariant();
        row.insert(QStringLiteral("isHead"), first || c.tagIndex != previous);
        row.insert(QStringLiteral("isSelected"), !_currentCountryCode.isEmpty() && c.code == _currentCountryCode);
        out.append(row);
        previous = c.tagIndex;
        first = false;
    }
    return out;
}

void SelectCountryController::getArgumentsCountryList(const QVariantMap& arguments)
{
    _showCountryCode = arguments.value(QStringLiteral("showCountryCode")) == QVariant(true);
    QString code = arguments.value(QStringLiteral("currentCountryCode")).toString();
    code.remove(QLatin1Char('+'));
    _currentCountryCode = code.trimmed();
    const QVariant passed = arguments.value(QStringLiteral("registerCountryResp"));
    if (passed.metaType() == QMetaType::fromType<RegisterCountryResp>())
        constructCountryList(passed.value<RegisterCountryResp>());
    Q_EMIT changed();
    account_flow::start(_getCountryList());
}

QCoro::Task<> SelectCountryController::_getCountryList()
{
    const std::shared_ptr<bool> alive = _alive;
    const std::optional<RegisterCountryResp> resp = co_await UserRepository::listCountries(_countryList.isEmpty());
    if (*alive)
        constructCountryList(resp);
}

void SelectCountryController::constructCountryList(const std::optional<RegisterCountryResp>& response)
{
    if (!response)
        return;
    QList<CountryInfo> list = response->countryList.value_or(QList<CountryInfo>());
    std::stable_sort(list.begin(), list.end(),
                     [](const CountryInfo& a, const CountryInfo& b) { return a.tagIndex < b.tagIndex; });
    QString previous;
    for (int i = 0; i < list.size(); ++i) {
        list[i].isShowSuspension = i == 0 || list[i].tagIndex != previous;
        previous = list[i].tagIndex;
    }
    _countryList = list;
    _filterCountryList = list;
    _locationCountry = CountryInfo();
    for (const CountryInfo& c : list) {
        if ((c.countryId && c.countryId == response->ipCountryId) || (c.code && c.code == response->ipCountryCode)
            || (c.countryId && c.countryId == response->defaultCountryId)) {
            _locationCountry = CountryInfo::fromJson(c.toJson());
            break;
        }
    }
    if (!_keyword.trimmed().isEmpty())
        doFilterCountry(_keyword);
    Q_EMIT changed();
}

void SelectCountryController::doFilterCountry(const QString& text)
{
    _keyword = text;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        _filterCountryList = _countryList;
    } else {
        const QString lower = trimmed.toLower();
        _filterCountryList.clear();
        for (const CountryInfo& c : _countryList) {
            if (c.nameEn.value_or(QString()).toLower().contains(lower) || c.name.value_or(QString()).contains(trimmed)
                || c.code.value_or(QString()).toLower().contains(lower))
                _filterCountryList.append(c);
        }
    }
    Q_EMIT changed();
}

void SelectCountryController::closeWith(const CountryInfo& country)
{
    const bool sheet = _inSheet;
    _close = Timer::singleShot(120, [country, sheet] {
        if (sheet)
            Router::instance().closeBottomSheet(QVariant::fromValue(country));
        else
            Router::instance().back(QVariant::fromValue(country));
    }, this);
}

void SelectCountryController::choose(int index)
{
    if (index < 0 || index >= _filterCountryList.size())
        return;
    const CountryInfo country = _filterCountryList.at(index);
    if (!_inSheet) {
        _currentCountryCode = country.code.value_or(QString()).remove(QLatin1Char('+')).trimmed();
        Q_EMIT changed();
    }
    closeWith(country);
}

int SelectCountryController::indexOfTag(const QString& tag) const
{
    for (int i = 0; i < _filterCountryList.size(); ++i) {
        if (_filterCountryList.at(i).tagIndex == tag)
            return i;
    }
    return -1;
}

void SelectCountryController::chooseLocation()
{
    if (!_locationCountry || !_locationCountry->countryId)
        return;
    closeWith(*_locationCountry);
}

void SelectCountryController::cancel()
{
    doFilterCountry(QString());
    Router::instance().back();
}
