/*
 * Runs the sign-up form from the first keystroke until a verification code has been sent, and
 * rates passwords. Edits go through updateInputType(), which chooses between email and mobile. A
 * tap on the button reaches _handleRegister(), which checks the name, the terms, the referral code
 * and the caller's country in that order and then opens the captcha. Its success callback starts
 * _sendCodeAndOpen(), which sends the code and opens the verification page with a filled
 * RegisterReq. _send admits one submission at a time, _alive guards the members after an await,
 * and publishForm() announces the form's fields to QML.
 */
#include "features/account/controller/register_controller.h"

#include "common/constant/router_name.h"
#include "common/jsbridge/web_origin_policy.h"
#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/service/analytics_service.h"
#include "common/service/attribution_services.h"
#include "common/service/init_service.h"
#include "common/utils/login_history_util.h"
#include "common/utils/navigation.h"
#include "common/utils/validate_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/apis/user_repository.h"
#include "features/account/controller/account_flow.h"
#include "features/account/controller/captcha_controller.h"
#include "features/account/login/authorize_controller.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "common/widgets/tag_debouncer.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include "features/account/controller/register_flow_internal.h"

#include <algorithm>


namespace {

// The && chain registers a controller only if the ones before it were added, so the order of the
// terms matters when one returns false.
const bool kRegisterControllerRegistered = PageControllerRegistry::add<RegisterController>([] { return new RegisterController(); })
    && PageControllerRegistry::add<RegisterControllerB>([] { return new RegisterControllerB(); })
    && PageControllerRegistry::add<RegisterVerificationController>([] { return new RegisterVerificationController(); })
    && PageControllerRegistry::add<RavuRegisterPasswordController>([] { return new RavuRegisterPasswordController(); })
    && PageControllerRegistry::add<RegisterCountryController>([] { return new RegisterCountryController(); })
    && PageControllerRegistry::add<SelectCountryController>([] { return new SelectCountryController(); });

} // namespace

PasswordStrength PasswordStrength::validate(const QString& text)
{
    PasswordStrength s;
    // Both bounds are inclusive and count UTF-16 units, so "Passw0rd" with 8 passes.
    s.hasValidLength = text.size() >= 8 && text.size() <= 20;
    for (const QChar c : text) {
        // Letters and digits are matched in ASCII ranges: "É" does not count as an uppercase
        // letter, and signs add to the length alone. "password1" has a valid length but no
        // uppercase letter, so it is not valid.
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
    // The returned controller is not needed yet. _handleRegister() asks for it again with the same
    // owner, and onClose() hands it back through releaseOf().
    CaptchaController::of(this);
    // These two run without being awaited, so the form appears before the countries are known;
    // handleSendCode() copes with having no selected country.
    account_flow::start(_getCountryInfo());
    account_flow::start(InitService::instance().applyCaptcha());
    if (!variantB())
        AnalyticsService::instance().logEvent(QStringLiteral("register_page_view"));
}

void RegisterController::onClose()
{
    CaptchaController::releaseOf(this);
    BaseController::onClose();
    // Assigned directly, so registerTypeChanged is not emitted while the page closes.
    _registerType = QStringLiteral("email");
}

void RegisterControllerB::onClose()
{
    RegisterController::onClose();
    _registerType = QStringLiteral("email");
}

bool RegisterController::showAppleButton() const
{
    return form_sign_in::offersAppleSignIn();
}

QCoro::Task<> RegisterController::_getCountryInfo()
{
    const std::shared_ptr<bool> alive = _alive;
    const std::optional<RegisterCountryResp> resp = co_await UserRepository::listCountries(false);
    // A failed request and a closed form end the same way: nothing is stored and no message is
    // shown here.
    if (!*alive || !resp)
        co_return;
    // Kept for selectCountry(), which hands it to the picker.
    _registerCountryResp = resp;
    if (const auto preselected = resp->preselected())
        setSelectCountry(preselected);
}

void RegisterController::changeLoginType(RegisterType type)
{
    // The type is stored by name because accountErrorKey() and the verification page's arguments
    // take the text, not the enum.
    const QString name = registerTypeName(type);
    updateProperty(this, _registerType, name, &RegisterController::registerTypeChanged);
}

void RegisterController::setSelectCountry(const std::optional<CountryInfo>& country)
{
    // No country means no choice, for example from the picker, so the earlier selection stays.
    if (!country)
        return;
    _selectedCountry = country;
    Q_EMIT selectedCountryChanged();
}

void RegisterController::setIsValid(bool valid)
{
    updateProperty(this, _isValid, valid, &RegisterController::isValidChanged);
}

void RegisterController::updateShowClear(const QString& account, bool focused)
{
    updateProperty(this, _showClear, !account.isEmpty() && focused, &RegisterController::showClearChanged);
}

const QStringList& RegisterController::emailDomains()
{
    return account_flow::emailSuffixes();
}

void RegisterController::setArguments(const QVariantMap& arguments)
{
    // Both flags are set before a text is requested below. For a third login updateInputType()
    // returns at once, so the field reporting that text back cannot change the type.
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
        // A passkey name can be a number or an address. A valid mobile number switches the form to
        // phone mode; another name leaves the type as it was.
        if (ValidateUtil::isValidMobile(name)) {
            changeLoginType(RegisterType::mobile);
            _isPhoneMode = true;
            _showSuggestions = false;
        }
        checkIsValid(name);
    }
    publishForm();
}

void RegisterController::updateInputType(const QString& text, const QString& account)
{
    if (_isFromThirdLogin)
        return;
    if (text.isEmpty()) {
        _isPhoneMode = false;
        _showSuggestions = false;
        publishForm();
        return;
    }
    // The type follows the text as it grows: "12" fits neither test, so it keeps the current type
    // and just hides the suggestions, "123" switches to mobile, and "123a" goes back to email.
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
    publishForm();
    checkIsValid(account);
}

void RegisterController::checkIsValid(const QString& account)
{
    // Decides whether the form can be submitted, not whether the name is well formed;
    // validateInput() checks that on submission.
    setIsValid(_agreed && !account.isEmpty());
}

void RegisterController::clearAccountError()
{
    if (_accountError.isEmpty())
        return;
    _accountError.clear();
    publishForm();
}

void RegisterController::hideSuggestions()
{
    _showSuggestions = false;
    publishForm();
}

void RegisterController::openAgreement(const QString& title, const QString& url)
{
    Navigation::open(QStringLiteral("/webView"), QVariantMap{{QStringLiteral("url"), url},
                                 {QStringLiteral("title"), title}});
}

void RegisterController::setAgreed(bool agreed, const QString& account)
{
    _agreed = agreed;
    // Withdrawing the agreement shows the error straight away, without waiting for a submission.
    _termsError = agreed ? QString() : lt(QStringLiteral("ravu_tips_agree_terms_of_service"));
    publishForm();
    checkIsValid(account);
}

// Stores the message for the form and returns it, with empty meaning accepted. The rule applied
// depends on _registerType, so the type must match the text before this is called.
QString RegisterController::validateInput(const QString& text)
{
    const QString key = account_flow::accountErrorKey(text, _registerType);
    _accountError = key.isEmpty() ? QString() : lt(key);
    publishForm();
    return _accountError;
}

void RegisterController::tapCreateAccount(const QString& account, const QString& referral)
{
    // The throttle handles quick repeated taps; the hold in _handleRegister() covers the longer
    // time while requests are running.
    TagDebouncer::instance().throttle(QStringLiteral("register-form"), 500,
                                      [this, account, referral] { handleRegister(account, referral); });
}

void RegisterController::handleRegister(const QString& account, const QString& referral)
{
    // A code typed as "ab12" is checked and later submitted as "AB12".
    account_flow::start(_handleRegister(account, referral.toUpper()));
}

QCoro::Task<> RegisterController::_handleRegister(QString account, QString referral)
{
    const std::shared_ptr<bool> alive = _alive;
    auto hold = _send.tryHold();
    // Another submission is still in progress, so this one leaves without a message.
    if (!hold)
        co_return;
    _accountError.clear();
    // The local checks come first, so a malformed name or missing agreement costs no request.
    if (!validateInput(account).isEmpty())
        co_return;
    if (!_agreed) {
        _termsError = lt(QStringLiteral("ravu_tips_agree_terms_of_service"));
        publishForm();
        co_return;
    }
    // The referral code is optional; an empty one skips the lookup.
    if (!referral.isEmpty()) {
        const int exists = co_await checkReferralCode(referral);
        if (!*alive)
            co_return;
        // -1 is reported as a missing connection and 0 as an unknown code; other values let the
        // registration go on.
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
    // Without an answer about the country the registration stops; a submission is not let through
    // unchecked.
    if (!*alive || !ip)
        co_return;
    if (ip->isIntercept) {
        CommonSnackBar::showError(lt(QStringLiteral("tips_ip_blocked")));
        co_return;
    }
    AnalyticsService::instance().logEvent(QStringLiteral("register_next_step"));
    const IpInterceptResp ipResp = *ip;
    // The callback captures copies, so it depends neither on this coroutine's frame nor on what
    // the fields hold when the captcha is solved. The flag is needed as well, because the form can
    // close while the captcha is open.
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
        // One code has its own text under the account field; the others clear whatever was shown
        // there.
        _accountError = code == QString::fromLatin1("MaxRetryError")
            ? lt(QString::fromLatin1("register_max_retry_verification_attempts"))
            : QString();
        publishForm();
    };
    CaptchaController* captcha = CaptchaController::of(this);
    // The captcha covers the form from here; a dismissed one must leave Next usable.
    hold.release();
    // Success leads to _sendCodeAndOpen(), which takes the same hold. If it were still held here,
    // that coroutine would leave without sending the code.
    co_await captcha->verify(onSuccess, onError, false);
}

QCoro::Task<> RegisterController::_sendCodeAndOpen(IpInterceptResp ip, QString token, QString referral, QString account)
{
    const std::shared_ptr<bool> alive = _alive;
    auto hold = _send.tryHold();
    if (!hold)
        co_return;
    const QVariantMap args = co_await handleSendCode(ip, token, referral, account);
    hold.release();
    // An empty map stands for a code that was not sent or a form that has closed. The hold is
    // already released, so the form is not locked for as long as the navigation is awaited.
    if (!*alive || args.isEmpty())
        co_return;
    co_await Navigation::to(QStringLiteral("/register/verification"), args);
}

QCoro::Task<int> RegisterController::checkReferralCode(QString code) const
{
    co_return co_await UserRepository::checkRecommendCode(code);
}

QCoro::Task<std::optional<IpInterceptResp>> RegisterController::checkCountryIp(QString userName) const
{
    co_return co_await UserRepository::checkCountryIpIsIntercept(userName);
}

// Sends the code and collects what the verification page needs. A successful result has three
// entries, so the caller can treat an empty map as failure.
QCoro::Task<QVariantMap> RegisterController::handleSendCode(IpInterceptResp ipResp, QString passToken,
                                                            QString recommendCode, QString userName)
{
    const std::shared_ptr<bool> alive = _alive;
    // Built before the await: GCC 12 destroys temporaries of a conditional inside co_await twice.
    const QString countryCode = _selectedCountry ? _selectedCountry->code.value_or(QString()) : QString();
    const std::optional<SendCodeResp> sent =
        co_await register_flow::sendSignUpCode(userName, countryCode, passToken, isLoginTypeMobile());
    // The form may have closed while the code was sent: its fields are gone with it.
    if (!*alive || !sent)
        co_return QVariantMap();
    RegisterReq req;
    req.userName = userName;
    // The chosen country's code comes first, then the one returned with the sent code, and finally
    // an empty text.
    req.countryCode = _selectedCountry && _selectedCountry->code ? *_selectedCountry->code
                                                                 : sent->countryCode.value_or(QString());
    req.recommendCode = recommendCode;
    // An email says nothing about the country, so its id comes from the IP check. A mobile
    // registration uses the selected country's id, or 0 when there is none.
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
    // The flag is passed beside the pointer because self->_alive could not be read once the form
    // is destroyed. Both are parameters, so they live in the coroutine frame, unlike captures of
    // this temporary lambda.
    account_flow::start([](RegisterController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const std::optional<CountryInfo> chosen = co_await register_flow::pickCountry(self->_registerCountryResp);
        if (!*alive)
            co_return;
        // A picker that returns nothing keeps the old country, but the account field gets the
        // focus back either way.
        self->setSelectCountry(chosen);
        Q_EMIT self->accountFocusRequested();
    }(this, _alive));
}

void RegisterController::_handlePasskeyLogin()
{
    // The passkey, Apple and Google sign-ins share this flag, so a tap on one is ignored while
    // another is running.
    if (_busy.on())
        return;
    account_flow::start(form_sign_in::signInWithPasskey(_alive, _busy));
}

void RegisterController::_handleAppleSignIn()
{
    if (_busy.on())
        return;
    // Logged after the busy check, so ignored taps are not counted as clicks.
    AnalyticsService::instance().logEvent(QStringLiteral("register_apple_click"));
    // The callback captures the flag instead of the controller, so it holds no pointer to a form
    // that may have closed when the provider's token arrives.
    account_flow::start(form_sign_in::signInWithApple(_alive, _busy, [alive = _alive](QString t, int o) {
        return form_sign_in::signInWithProviderToken(alive, std::move(t), o);
    }));
}

void RegisterController::_handleGoogleSignIn()
{
    if (_busy.on())
        return;
    AnalyticsService::instance().logEvent(QStringLiteral("register_google_click"));
    account_flow::start(form_sign_in::signInWithGoogle(_alive, _busy, [alive = _alive](QString t, int o) {
        return form_sign_in::signInWithProviderToken(alive, std::move(t), o);
    }));
}

void RegisterController::toLogin()
{
    if (!variantB())
        AnalyticsService::instance().logEvent(QStringLiteral("register_login_now"));
    // Replaces the form instead of opening the login page on top, so going back does not return to
    // it.
    Navigation::replace(kLoginRoute);
}

void RegisterController::back()
{
    if (!variantB())
        AnalyticsService::instance().logEvent(QStringLiteral("register_back_click"));
    Router::instance().back();
}

// Callers change fields first and then call this once. The type, the selected country, the valid
// flag and the clear button are not covered here; their setters emit those signals themselves.
void RegisterController::publishForm()
{
    updateProperty(this, _announcedForm.accountError, accountError(), &RegisterController::accountErrorChanged);
    updateProperty(this, _announcedForm.termsError, termsError(), &RegisterController::termsErrorChanged);
    updateProperty(this, _announcedForm.agreed, agreed(), &RegisterController::agreedChanged);
    updateProperty(this, _announcedForm.isPhoneMode, isPhoneMode(), &RegisterController::isPhoneModeChanged);
    updateProperty(this, _announcedForm.showSuggestions, showSuggestions(), &RegisterController::showSuggestionsChanged);
    updateProperty(this, _announcedForm.suggestions, suggestions(), &RegisterController::suggestionsChanged);
    updateProperty(this, _announcedForm.isFromThirdLogin, isFromThirdLogin(), &RegisterController::isFromThirdLoginChanged);
    updateProperty(this, _announcedForm.isFromPasskey, isFromPasskey(), &RegisterController::isFromPasskeyChanged);
    updateProperty(this, _announcedForm.isBusy, isBusy(), &RegisterController::isBusyChanged);
    Q_EMIT formChanged();
}
