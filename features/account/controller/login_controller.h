#pragma once
// The sign-in form: its controller state (account kind, country, the password road to the two-step
// page, provider sign-in) and the form's own state (suggestions, history, errors, busy flag), so
// that the page only binds and forwards.
//
// LoginControllerB serves the second form ("/login/b"), which differs only where `variantB` says.
#include "common/base/base_controller.h"
#include "common/network/submit_guard.h"
#include "common/utils/login_history_util.h"
#include "features/account/controller/form_sign_in.h"
#include "features/account/models/authorize_models.h"
#include "features/account/models/country_info.h"
#include "features/account/models/fa_models.h"
#include "platform/core/clock.h"

#include <QCoro/QCoroTask>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

class CaptchaController;

class LoginController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString loginType READ loginType NOTIFY loginTypeChanged)
    Q_PROPERTY(QVariantMap selectedCountry READ selectedCountryMap NOTIFY selectedCountryChanged)
    Q_PROPERTY(bool isNextEnabled READ isNextEnabled NOTIFY isNextEnabledChanged)
    Q_PROPERTY(QString accountError READ accountError NOTIFY formChanged)
    Q_PROPERTY(bool showCountryPicker READ showCountryPicker NOTIFY formChanged)
    Q_PROPERTY(bool showEmailSuggestions READ showEmailSuggestions NOTIFY formChanged)
    Q_PROPERTY(QStringList emailSuggestions READ emailSuggestions NOTIFY formChanged)
    Q_PROPERTY(bool showHistory READ showHistory NOTIFY formChanged)
    Q_PROPERTY(bool showClearIcon READ showClearIcon NOTIFY showClearIconChanged)
    Q_PROPERTY(QVariantList historyList READ historyVariant NOTIFY formChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY formChanged)
    Q_PROPERTY(bool isFromThirdLogin READ isFromThirdLogin NOTIFY formChanged)
    Q_PROPERTY(bool isFromPasskey READ isFromPasskey NOTIFY formChanged)
    Q_PROPERTY(bool variantB READ variantB CONSTANT)
    Q_PROPERTY(bool showAppleButton READ showAppleButton CONSTANT)

public:
    explicit LoginController(QObject* parent = nullptr);
    ~LoginController() override;

    void onInit() override;
    void onClose() override;
    virtual bool variantB() const { return false; }

    QString loginType() const { return _loginType; }
    void changeLoginType(RegisterType type);
    bool isLoginTypeEmail() const { return _loginType == QStringLiteral("email"); }
    bool isLoginTypeMobile() const { return _loginType == QStringLiteral("mobile"); }

    QVariantMap selectedCountryMap() const { return _selectedCountry ? _selectedCountry->toVariant() : QVariantMap(); }
    /// A missing country keeps the old one; observers are told even when nothing changed.
    void setSelectCountry(const std::optional<CountryInfo>& country);
    void setRegisterCountryResp(const RegisterCountryResp& resp);
    const std::optional<RegisterCountryResp>& registerCountryResp() const { return _registerCountryResp; }

    bool isNextEnabled() const { return _isNextEnabled; }
    QString accountError() const { return _accountError; }
    bool showCountryPicker() const { return _showCountryPicker; }
    bool showEmailSuggestions() const { return _showEmailSuggestions; }
    QStringList emailSuggestions() const { return _emailSuggestions; }
    bool showHistory() const { return _showHistory; }
    bool showClearIcon() const { return _showClearIcon; }
    QVariantList historyVariant() const;
    bool isLoading() const { return _busy.on(); }
    bool isFromThirdLogin() const { return _isFromThirdLogin; }
    bool isFromPasskey() const { return _isFromPasskey; }
    bool showAppleButton() const;

    const QString& userName() const { return _userName; }
    const QString& password() const { return _password; }

    // ---- the form ---------------------------------------------------------------------------------
    /// Reads the route arguments ("isFromThirdLogin", "phoneNumber", "countryCode", "oauthType",
    /// "decodedEmail", "isFromPasskey", "passkeyUserName"). Asks the page to fill the account text
    /// through accountTextRequested.
    Q_INVOKABLE void setArguments(const QVariantMap& arguments);
    /// The page's first frame: the most recent history record when the account is still empty.
    Q_INVOKABLE void prefillFromHistory(const QString& currentAccount);
    Q_INVOKABLE void updateInputType(const QString& text);
    Q_INVOKABLE void checkIsValid(const QString& account, const QString& password);
    Q_INVOKABLE void clearAccountError();
    Q_INVOKABLE void hideSuggestions();
    /// The account field's clear button: shown exactly while the field has text and the focus.
    Q_INVOKABLE void updateClearIcon(const QString& account, bool focused);
    /// Chooses a history row; the page puts the returned account into the field.
    Q_INVOKABLE QString selectPhoneHistory(int index, const QString& password);
    Q_INVOKABLE void toastError(const QString& message);
    /// "Next step": the form checks, then the captcha and the password road.
    Q_INVOKABLE void submit(const QString& account, const QString& password, bool passwordValid);
    Q_INVOKABLE void handleSelectCountry();
    Q_INVOKABLE void handleForgotPassword();
    Q_INVOKABLE void handlePasskeyLogin();
    Q_INVOKABLE void _handleAppleSignIn();
    Q_INVOKABLE void _handleGoogleSignIn();
    Q_INVOKABLE void handleRegister();
    /// Signs in with a provider's identity token (oauthType 1 Google, 2 Apple); what
    /// form_sign_in::signInWithProviderToken answers, told only while this form lives.
    QCoro::Task<QVariantMap> thirdPartyLogin(QString idToken, int oauthType);
    Q_INVOKABLE void handleBack();

    // ---- the password road ------------------------------------------------------------------------
    QCoro::Task<> setFormArguments(QString password, QString userName);
    QCoro::Task<std::optional<FaCheckItemResp>> loginByFaBeforeCheck(QString captchaToken);
    /// {"sendCodeResp", "loginFaCheck"}; empty when the pre-check produced nothing.
    QCoro::Task<QVariantMap> handleSendCode(QString captchaToken);
    /// The captcha passed: the road up to the verification page.
    QCoro::Task<> _onCaptchaPassed(QString captchaToken);

    CaptchaController* captchaController() const;

Q_SIGNALS:
    void showClearIconChanged();
    void loginTypeChanged();
    void selectedCountryChanged();
    void isNextEnabledChanged();
    void formChanged();
    /// The page puts this text into the account field (cursor at the end).
    void accountTextRequested(const QString& text);
    /// The page gives the account field the focus again.
    void accountFocusRequested();

protected:
    void setIsNextEnabled(bool enabled);
    QCoro::Task<> _getCountryInfo();
    QCoro::Task<> _handleSelectCountry();
    void _loadPhoneHistory(const QString& text);
    void _setCountryCode();
    void applySavedCountry(const QString& countryCode);

    QString _loginType = QStringLiteral("email");
    std::optional<CountryInfo> _selectedCountry;
    std::optional<RegisterCountryResp> _registerCountryResp;
    bool _isNextEnabled = true;
    QString _userName;
    QString _password;

    QString _accountError;
    bool _showCountryPicker = false;
    bool _showEmailSuggestions = false;
    QStringList _emailSuggestions;
    bool _showHistory = false;
    bool _showClearIcon = false;
    QList<LoginHistoryEntry> _historyList;
    bool _isFromThirdLogin = false;
    std::optional<QString> _phoneNumber;
    std::optional<QString> _countryCode;
    std::optional<int> _oauthType;
    std::optional<QString> _decodedEmail;
    bool _isFromPasskey = false;
    std::optional<QString> _pendingSavedCountry;
    form_sign_in::Busy _busy{this, [this] { Q_EMIT formChanged(); }};
    Timer _countryRetry;
    Timer _savedCountry;
    /// Next: the captcha, then the pre-check and the first code.
    SubmitGuard _send;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class LoginControllerB : public LoginController
{
    Q_OBJECT
public:
    using LoginController::LoginController;
    bool variantB() const override { return true; }
};
