/*
 * Drives the login form from the typed account to the verification page, with side roads for
 * provider, passkey, registration and password reset. Typing, history and page arguments set the
 * login type, country and suggestion state, which the form follows through signals. submit stores
 * the credentials and starts the captcha; its token then feeds the pre-login check and the sending
 * of a code, and the collected answers go to the next page as arguments. The country list loads on
 * its own, so code that needs a country must cope with its absence. Coroutines hold a copy of
 * _alive and test it after awaiting, before using the controller.
 */
#include "features/account/controller/login_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/constant/router_name.h"
#include "common/log/logger.h"
#include "common/service/analytics_service.h"
#include "common/service/init_service.h"
#include "common/utils/navigation.h"
#include "common/utils/validate_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/account/apis/user_repository.h"
#include "features/account/controller/account_flow.h"
#include "features/account/controller/captcha_controller.h"
#include "features/account/controller/country_picker.h"
#include "features/account/controller/reset_password_controller.h"
#include "features/account/login/authorize_controller.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QJsonArray>
#include <QJsonDocument>


namespace {

// The constant exists for its initialiser, which registers both page controllers during static
// initialisation, before any page can be opened.
const bool kLoginControllerRegistered = PageControllerRegistry::add<LoginController>([] { return new LoginController(); })
    && PageControllerRegistry::add<LoginControllerB>([] { return new LoginControllerB(); });

} // namespace

LoginController::LoginController(QObject* parent) : BaseController(parent) {}

// Running coroutines and captcha callbacks hold copies of this shared flag, so they can still read
// it once the controller is gone and stop before touching a member.
LoginController::~LoginController()
{
    *_alive = false;
}

// The country list and the captcha setup are started without waiting, so the form can be used
// before either has arrived. The captcha controller obtained here is given back by releaseOf in
// onClose.
void LoginController::onInit()
{
    BaseController::onInit();
    CaptchaController::of(this);
    account_flow::start(_getCountryInfo());
    account_flow::start(InitService::instance().applyCaptcha());
    if (!variantB())
        AnalyticsService::instance().logEvent(QStringLiteral("login_page_view"));
}

void LoginController::onClose()
{
    // Leaving the form abandons the pending destination after sign-in.
    AuthorizeController::instance().setLoginJumpPage(std::nullopt);
    CaptchaController::releaseOf(this);
    BaseController::onClose();
}

CaptchaController* LoginController::captchaController() const
{
    return CaptchaController::of(this);
}

// The type is kept as its name, not as the enum, and submit passes that text on to pick the
// account's error message.
void LoginController::changeLoginType(RegisterType type)
{
    const QString name = registerTypeName(type);
    updateProperty(this, _loginType, name, &LoginController::loginTypeChanged);
}

// An empty country keeps the present selection and still emits the signal. Clearing the selection
// is done only in applySavedCountry, which resets the field directly.
void LoginController::setSelectCountry(const std::optional<CountryInfo>& country)
{
    if (country)
        _selectedCountry = country;
    Q_EMIT selectedCountryChanged();
}

// The list's own preselection is set first and a saved country second, so the country from the
// login history wins when both exist.
void LoginController::setRegisterCountryResp(const RegisterCountryResp& resp)
{
    _registerCountryResp = resp;
    if (const auto preselected = resp.preselected())
        setSelectCountry(preselected);
    if (_pendingSavedCountry) {
        // The exchange empties the pending field as it reads it, so a later list does not apply
        // the saved country again over a choice the user has made since.
        const QString code = *std::exchange(_pendingSavedCountry, std::nullopt);
        applySavedCountry(code);
    }
}

// Without a response nothing changes: a pending saved country keeps waiting and the selection
// stays as it was.
QCoro::Task<> LoginController::_getCountryInfo()
{
    const std::shared_ptr<bool> alive = _alive;
    const std::optional<RegisterCountryResp> resp = co_await UserRepository::listCountries(false);
    if (!*alive || !resp)
        co_return;
    setRegisterCountryResp(*resp);
}

// Rows keep the order of _historyList, because the form hands a row's index back to
// selectPhoneHistory, which looks it up in that same list.
QVariantList LoginController::historyVariant() const
{
    QVariantList out;
    for (const LoginHistoryEntry& e : _historyList) {
        const QString type = LoginHistoryUtil::typeOf(e);
        out.append(QVariantMap{{QStringLiteral("type"), type},
                               {QStringLiteral("account"), LoginHistoryUtil::accountOf(e)},
                               {QStringLiteral("countryCode"), e.value(QStringLiteral("countryCode"))}});
    }
    return out;
}

bool LoginController::showAppleButton() const
{
    return form_sign_in::offersAppleSignIn();
}

void LoginController::setIsNextEnabled(bool enabled)
{
    updateProperty(this, _isNextEnabled, enabled, &LoginController::isNextEnabledChanged);
}

// The two origin flags are overwritten on each call and fall back to false when missing, while the
// phone number, country code, provider type and e-mail keep their earlier value if the arguments
// lack them. The account text itself reaches the field through accountTextRequested.
void LoginController::setArguments(const QVariantMap& arguments)
{
    _isFromThirdLogin = arguments.value(QStringLiteral("isFromThirdLogin")).toBool();
    if (arguments.contains(QStringLiteral("phoneNumber")))
        _phoneNumber = arguments.value(QStringLiteral("phoneNumber")).toString();
    if (arguments.contains(QStringLiteral("countryCode")))
        _countryCode = arguments.value(QStringLiteral("countryCode")).toString();
    // A null value is filtered out because toInt would turn it into 0, a provider type that nobody
    // handed over. Left unset, it travels on to the verification page as an empty value.
    if (arguments.value(QStringLiteral("oauthType")).isValid() && !arguments.value(QStringLiteral("oauthType")).isNull())
        _oauthType = arguments.value(QStringLiteral("oauthType")).toInt();
    if (arguments.contains(QStringLiteral("decodedEmail")))
        _decodedEmail = arguments.value(QStringLiteral("decodedEmail")).toString();
    _isFromPasskey = arguments.value(QStringLiteral("isFromPasskey")).toBool();
    if (_isFromPasskey) {
        const QString name = arguments.value(QStringLiteral("passkeyUserName")).toString();
        if (!name.isEmpty()) {
            Q_EMIT accountTextRequested(name);
            // Only a name that is a valid mobile number switches the form to mobile with the
            // country picker; another name leaves the login type as it was.
            if (ValidateUtil::isValidMobile(name)) {
                changeLoginType(RegisterType::mobile);
                _showCountryPicker = true;
                _showEmailSuggestions = false;
            }
            // The form has just opened from the passkey page: nothing typed in the password yet.
            checkIsValid(name, QString());
        }
    }
    // The number handed over is final: updateInputType and handleSelectCountry both return early
    // for this origin, so the type and country set here are not changed by typing or by the
    // picker.
    if (_isFromThirdLogin && _phoneNumber && !_phoneNumber->isEmpty()) {
        Q_EMIT accountTextRequested(*_phoneNumber);
        changeLoginType(RegisterType::mobile);
        _showCountryPicker = true;
        if (_countryCode && !_countryCode->isEmpty())
            _setCountryCode();
    }
    Q_EMIT formChanged();
}

// Turns the handed-over code into a selected country once the list is there. A code that matches
// no entry is logged and the selection stays as it is.
void LoginController::_setCountryCode()
{
    if (!_registerCountryResp || !_registerCountryResp->countryList || _registerCountryResp->countryList->isEmpty()) {
        logger.d(QStringLiteral("login form: the country list has not arrived, trying the dialling code again"));
        // The list may still be loading, so the same step is tried again. If it arrives 700 ms
        // after the first try, the retries at 300 and 600 ms find nothing and the one at 900 ms
        // selects the country.
        _countryRetry = Timer::singleShot(300, [this] { _setCountryCode(); }, this);
        return;
    }
    if (const std::optional<CountryInfo> c = _registerCountryResp->byCode(_countryCode.value_or(QString()))) {
        setSelectCountry(c);
        _showCountryPicker = true;
        Q_EMIT formChanged();
        return;
    }
    logger.d(QStringLiteral("login form: no country with the handed-over dialling code"));
}

// Fills an untouched form from the first history entry. Text already in the field, a provider
// hand-over or variant B leaves the form alone, so a prefill cannot replace an account that is
// already given.
void LoginController::prefillFromHistory(const QString& currentAccount)
{
    if (variantB() || !currentAccount.isEmpty() || _isFromThirdLogin)
        return;
    const QList<LoginHistoryEntry> history = LoginHistoryUtil::getAccountLoginHistory();
    if (history.isEmpty())
        return;
    const LoginHistoryEntry& first = history.first();
    const QString account = LoginHistoryUtil::accountOf(first);
    Q_EMIT accountTextRequested(account);
    QString type = LoginHistoryUtil::typeOf(first);
    // The account's own shape outranks the type stored with it; the stored type counts only when
    // the text is neither a valid e-mail nor a valid mobile number.
    if (ValidateUtil::isValidEmail(account))
        type = QStringLiteral("email");
    else if (ValidateUtil::isValidMobile(account))
        type = QStringLiteral("phone");
    // The picker stays hidden until applySavedCountry has settled the country, so the preselected
    // one is not shown beside a number it may not belong to.
    _showCountryPicker = false;
    if (type == QStringLiteral("phone")) {
        changeLoginType(RegisterType::mobile);
        const QString code = first.value(QStringLiteral("countryCode"));
        if (_registerCountryResp)
            applySavedCountry(code);
        else
            _pendingSavedCountry = code;
    } else {
        changeLoginType(RegisterType::email);
    }
    // The form has just opened: nothing typed in the password yet.
    checkIsValid(account, QString());
    Q_EMIT formChanged();
}

// The country is looked up at once but applied 100 ms later. With no match the selection is
// cleared, including a preselected country, since a wrong dialling code beside a saved number
// would mislead; the picker opens either way so that the user can choose.
void LoginController::applySavedCountry(const QString& countryCode)
{
    const std::optional<CountryInfo> match = _registerCountryResp ? _registerCountryResp->byCode(countryCode) : std::nullopt;
    _savedCountry = Timer::singleShot(100, [this, match] {
        if (match)
            setSelectCountry(match);
        else {
            _selectedCountry.reset();
            Q_EMIT selectedCountryChanged();
        }
        _showCountryPicker = true;
        Q_EMIT formChanged();
    }, this);
}

// Decides from the text whether an e-mail or a phone number is being typed. A non-digit is tested
// first, so "138a" counts as e-mail, "138" as mobile, and "12" is too short to tell and keeps the
// type and picker it had. Emptying the field also keeps the type but hides the picker and both
// lists.
void LoginController::updateInputType(const QString& text)
{
    if (_isFromThirdLogin)
        return;
    _accountError.clear();
    if (text.isEmpty()) {
        _showCountryPicker = false;
        _showEmailSuggestions = false;
        _showHistory = false;
        Q_EMIT formChanged();
        return;
    }
    if (account_flow::hasNonDigit(text)) {
        changeLoginType(RegisterType::email);
        _showCountryPicker = false;
        const account_flow::EmailSuggestions s = account_flow::emailSuggestions(text);
        _emailSuggestions = s.list;
        _showEmailSuggestions = s.show;
        // Must follow the e-mail suggestions: when the history has something to show, it switches
        // them off, so the two lists do not appear together.
        _loadPhoneHistory(text);
    } else if (account_flow::startsWithThreeDigits(text)) {
        changeLoginType(RegisterType::mobile);
        _showCountryPicker = true;
        _showEmailSuggestions = false;
        _loadPhoneHistory(text);
    } else {
        _showEmailSuggestions = false;
        _showHistory = false;
    }
    Q_EMIT formChanged();
}

// Serves e-mail text as well as phone numbers, as updateInputType calls it for both.
void LoginController::_loadPhoneHistory(const QString& text)
{
    if (text.isEmpty()) {
        _showHistory = false;
        return;
    }
    _historyList = LoginHistoryUtil::matchAccountHistory(text);
    bool exact = false;
    for (const LoginHistoryEntry& e : _historyList)
        exact = exact || LoginHistoryUtil::accountOf(e) == text;
    // An entry equal to the text means that it is already complete, so the list closes. With
    // "13800" and "13801" saved, typing "1380" can offer both, while typing "13800" in full hides
    // them.
    _showHistory = !_historyList.isEmpty() && !exact;
    if (_showHistory)
        _showEmailSuggestions = false;
}

// Only asks that both fields hold something, which is enough to enable Next; the format is checked
// in submit, where an error can be explained.
void LoginController::checkIsValid(const QString& account, const QString& password)
{
    setIsNextEnabled(!account.isEmpty() && !password.isEmpty());
}

void LoginController::clearAccountError()
{
    if (_accountError.isEmpty())
        return;
    _accountError.clear();
    Q_EMIT formChanged();
}

void LoginController::hideSuggestions()
{
    _showEmailSuggestions = false;
    _showHistory = false;
    Q_EMIT formChanged();
}

void LoginController::updateClearIcon(const QString& account, bool focused)
{
    updateProperty(this, _showClearIcon, !account.isEmpty() && focused, &LoginController::showClearIconChanged);
}

// Returns the chosen account for the form to put in its field, or an empty string when the index
// is outside the list. The login type follows the entry's stored type here, not the shape of its
// text.
QString LoginController::selectPhoneHistory(int index, const QString& password)
{
    if (index < 0 || index >= _historyList.size())
        return {};
    // A copy, not a reference: the signals emitted below may lead the form back into
    // updateInputType, which replaces _historyList.
    const LoginHistoryEntry record = _historyList.at(index);
    const QString account = LoginHistoryUtil::accountOf(record);
    if (LoginHistoryUtil::typeOf(record) == QStringLiteral("phone")) {
        const QString code = record.value(QStringLiteral("countryCode"));
        if (!code.isEmpty() && _registerCountryResp) {
            // A code missing from the list keeps the current country, whereas applySavedCountry
            // would clear it.
            if (const std::optional<CountryInfo> c = _registerCountryResp->byCode(code))
                setSelectCountry(c);
        }
        _showHistory = false;
        changeLoginType(RegisterType::mobile);
        _showCountryPicker = true;
        _showEmailSuggestions = false;
    } else {
        _showHistory = false;
        _showEmailSuggestions = false;
        _showCountryPicker = false;
        changeLoginType(RegisterType::email);
    }
    checkIsValid(account, password);
    Q_EMIT formChanged();
    Q_EMIT accountFocusRequested();
    return account;
}

// The message appears as the account field's error, not as a snack bar. An empty message removes
// the error.
void LoginController::toastError(const QString& message)
{
    _accountError = message;
    Q_EMIT formChanged();
}

// Checks the account, then the password, and only then starts the captcha. The rest of the login
// goes on in _onCaptchaPassed, when the captcha reports success.
void LoginController::submit(const QString& account, const QString& password, bool passwordValid)
{
    const QString key = account_flow::accountErrorKey(account, _loginType);
    if (!key.isEmpty()) {
        toastError(lt(key));
        return;
    }
    if (!passwordValid && !ValidateUtil::isValidPassword(password))
        return; // the password box shows its own message
    _accountError.clear();
    Q_EMIT formChanged();
    // The lambda captures nothing and takes what it needs as parameters, because a coroutine
    // copies its parameters into its own frame, while captures would die with the temporary lambda
    // at the end of this statement.
    account_flow::start([](LoginController* self, std::shared_ptr<bool> alive, QString password,
                           QString account) -> QCoro::Task<> {
        // A second tap while this part runs gets no hold and ends here, so it cannot start another
        // captcha.
        auto hold = self->_send.tryHold();
        if (!hold)
            co_return;
        co_await self->setFormArguments(password, account);
        if (!*alive)
            co_return;
        AnalyticsService::instance().logEvent(QString::fromLatin1("login_next_step"));
        CaptchaController* captcha = self->captchaController();
        if (!captcha)
            co_return;
        // The callbacks may fire after the form has closed, so they carry the alive flag beside
        // the plain pointer and test it before using self.
        const CaptchaController::OnSuccess onSuccess = [self, alive](const QVariantMap& result) {
            if (*alive)
                account_flow::start(self->_onCaptchaPassed(result.value(QString::fromLatin1("pass_token")).toString()));
        };
        const CaptchaController::ErrorListener onError = [self, alive](const QString& error, int) {
            if (!*alive)
                return;
            // Only the retry limit gets a text; other captcha errors pass an empty message, which
            // clears the account error.
            self->toastError(error == QString::fromLatin1("MaxRetryError")
                                 ? lt(QString::fromLatin1("login_max_retry_verification_attempts"))
                                 : QString());
        };
        // The captcha covers the form from here; a dismissed one must leave Next usable.
        hold.release();
        co_await captcha->verify(onSuccess, onError, true);
    }(this, _alive, password, account));
}

// The later steps read these stored values, not the fields, so the account and password sent are
// those that submit checked, even if the text changes meanwhile.
QCoro::Task<> LoginController::setFormArguments(QString password, QString userName)
{
    _password = std::move(password);
    _userName = std::move(userName);
    co_return;
}

QCoro::Task<std::optional<FaCheckItemResp>> LoginController::loginByFaBeforeCheck(QString captchaToken)
{
    const QString countryCode = _selectedCountry ? _selectedCountry->code.value_or(QString()) : QString();
    co_return co_await account_flow::loginByFaBeforeCheck(_userName, _password, countryCode, std::move(captchaToken));
}

// Runs the pre-login check and, if the check asks for one, sends a code. An empty map means stop:
// the check gave nothing or the form has closed. Otherwise the map holds both keys, and an empty
// sendCodeResp means that no code went out.
QCoro::Task<QVariantMap> LoginController::handleSendCode(QString captchaToken)
{
    const std::shared_ptr<bool> alive = _alive;
    Loading::show(LoadingMaskType::clear);
    // Declared outside the try so that a check that succeeded is still returned when sending the
    // code throws.
    std::optional<FaCheckItemResp> check;
    QVariantMap out;
    try {
        check = co_await loginByFaBeforeCheck(captchaToken);
        // A form closed meanwhile sends no code: its country is gone with it.
        if (!*alive || !check) {
            // This return skips the common dismiss at the end, so the overlay has to be taken down
            // here.
            Loading::dismiss();
            co_return QVariantMap();
        }
        // The first item of type 0 or 1 decides, in list order, and other types are passed over.
        // Types 3, 1, 0 give msgType 0, as the 1 comes before the 0; a list with neither leaves it
        // unset and no code is requested.
        std::optional<int> msgType;
        for (const FaItems& item : check->faItems.value_or(QList<FaItems>())) {
            if (item.validateItemType == 0) {
                msgType = 2;
                break;
            }
            if (item.validateItemType == 1) {
                msgType = 0;
                break;
            }
        }
        out.insert(QStringLiteral("loginFaCheck"), QVariant::fromValue(*check));
        out.insert(QStringLiteral("sendCodeResp"), QVariant());
        if (msgType) {
            SendCodeReq req;
            req.codeType = msgTypeCode(MsgType::faLoginAuth);
            req.countryCode = _selectedCountry ? _selectedCountry->code.value_or(QString()) : QString();
            req.puzzleValidateString = captchaToken;
            req.msgType = *msgType;
            // Ties the code to the check just made, whose result goes to the verification page as
            // well.
            req.faCheckId = check->faCheckId.value_or(QString());
            const std::optional<SendCodeResp> sent = co_await UserRepository::doSendCode(std::move(req));
            if (sent)
                out.insert(QStringLiteral("sendCodeResp"), toQJsonValue(sent->toJson()).toObject());
        }
    } catch (const std::exception& e) {
        logger.e(QStringLiteral(">>>>handleSendCode:") + QString::fromUtf8(e.what()));
        out.insert(QStringLiteral("sendCodeResp"), QVariant());
        out.insert(QStringLiteral("loginFaCheck"), check ? QVariant::fromValue(*check) : QVariant());
    }
    Loading::dismiss();
    co_return out;
}

// Continues the login after the captcha. The verification page opens even when no code was sent,
// since an empty sendCodeResp only skips the success message.
QCoro::Task<> LoginController::_onCaptchaPassed(QString captchaToken)
{
    const std::shared_ptr<bool> alive = _alive;
    auto hold = _send.tryHold();
    if (!hold)
        co_return;
    const QVariantMap result = co_await handleSendCode(captchaToken);
    hold.release();
    if (!*alive || result.isEmpty())
        co_return;
    clearAccountError();
    const QVariant sendCodeResp = result.value(QStringLiteral("sendCodeResp"));
    // The typed account stands in as the address unless the server names the one it really used.
    QString receiveAddress = _userName;
    if (sendCodeResp.isValid() && !sendCodeResp.isNull()) {
        CommonSnackBar::showSuccess(lt(QStringLiteral("tips_verification_code_sent")));
        const QString address = sendCodeResp.toJsonObject().value(QStringLiteral("receiveAddress")).toString();
        if (!address.isEmpty())
            receiveAddress = address;
    }
    QVariantMap args;
    args.insert(QStringLiteral("faCheckItem"), result.value(QStringLiteral("loginFaCheck")));
    args.insert(QStringLiteral("receiveAddress"), receiveAddress);
    args.insert(QStringLiteral("userName"), _userName);
    args.insert(QStringLiteral("password"), _password);
    args.insert(QStringLiteral("countryCode"), _selectedCountry ? _selectedCountry->code.value_or(QString()) : QString());
    args.insert(QStringLiteral("passToken"), captchaToken);
    // The login type decides which of the two is filled: a mobile login leaves plainEmail empty,
    // and an e-mail login leaves plainMobile empty.
    args.insert(QStringLiteral("plainEmail"), isLoginTypeEmail() ? _userName.trimmed() : QString());
    args.insert(QStringLiteral("plainMobile"), isLoginTypeMobile() ? _userName.trimmed() : QString());
    args.insert(QStringLiteral("isFromThirdLogin"), _isFromThirdLogin);
    args.insert(QStringLiteral("oauthType"), _oauthType ? QVariant(*_oauthType) : QVariant());
    args.insert(QStringLiteral("decodedEmail"), _decodedEmail ? QVariant(*_decodedEmail) : QVariant());
    (void)co_await Navigation::to(kLoginVerificationRoute, args);
}

void LoginController::handleSelectCountry()
{
    if (_isFromThirdLogin)
        return;
    account_flow::start(_handleSelectCountry());
}

// Closing the picker without a choice keeps the present country, and the account field gets the
// focus back in both cases. If the list has not arrived, the picker receives an empty value in its
// place.
QCoro::Task<> LoginController::_handleSelectCountry()
{
    const std::shared_ptr<bool> alive = _alive;
    QVariantMap args;
    args.insert(QStringLiteral("registerCountryResp"),
                _registerCountryResp ? QVariant::fromValue(*_registerCountryResp) : QVariant());
    if (!variantB())
        args.insert(QStringLiteral("currentCountryCode"),
                    _selectedCountry ? _selectedCountry->code.value_or(QString()) : QString());
    const std::optional<CountryInfo> chosen = co_await country_picker::pick(std::move(args));
    if (!*alive)
        co_return;
    if (chosen)
        setSelectCountry(chosen);
    Q_EMIT accountFocusRequested();
}

void LoginController::handleForgotPassword()
{
    // Tagged: the form keeps its own captcha while the reset pages run theirs.
    Get::remove<CaptchaController>(QStringLiteral("reset"));
    Get::put(new CaptchaController(), QStringLiteral("reset"));
    // An earlier reset controller is removed first so that its state does not carry over, and the
    // new one is in place before the page opens.
    Get::remove<ResetPasswordController>();
    Get::put(new ResetPasswordController());
    Navigation::open(QString::fromLatin1("/reset/password"));
}

void LoginController::handleRegister()
{
    AnalyticsService::instance().logEvent(QStringLiteral("login_register_now"));
    Navigation::replace(QString::fromLatin1("/register/form"));
}

void LoginController::handleBack()
{
    if (!variantB())
        AnalyticsService::instance().logEvent(QStringLiteral("login_back_click"));
    Router::instance().back();
}

// The flag stays on for two seconds after a finished attempt, so a tap in that time is ignored
// here, as it is in the Apple and Google handlers.
void LoginController::handlePasskeyLogin()
{
    if (_busy.on())
        return;
    account_flow::start(form_sign_in::signInWithPasskey(_alive, _busy));
}

void LoginController::_handleAppleSignIn()
{
    if (_busy.on())
        return;
    // The lambda holds the bare this pointer; signInWithApple calls it only after finding alive
    // still true, so it does not run on a destroyed form.
    account_flow::start(form_sign_in::signInWithApple(_alive, _busy, [this](QString t, int o) { return thirdPartyLogin(t, o); }));
}

void LoginController::_handleGoogleSignIn()
{
    if (_busy.on())
        return;
    // Logged after the busy test, so taps that start nothing are not counted.
    if (!variantB())
        AnalyticsService::instance().logEvent(QStringLiteral("login_google_click"));
    account_flow::start(form_sign_in::signInWithGoogle(_alive, _busy, [this](QString t, int o) { return thirdPartyLogin(t, o); }));
}

// Not a coroutine itself: it hands back the task, which has its own copy of _alive and can
// therefore finish after this controller is gone.
QCoro::Task<QVariantMap> LoginController::thirdPartyLogin(QString idToken, int oauthType)
{
    return form_sign_in::signInWithProviderToken(_alive, std::move(idToken), oauthType);
}
