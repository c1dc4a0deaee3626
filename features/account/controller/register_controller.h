#pragma once
// Sign-up: the form (account, invitation code, terms, captcha, first code), the code step, the
// password step and the country of residence (the country picker is in select_country_controller.h).
#include "common/base/base_controller.h"
#include "common/network/api_client.h"
#include "common/network/submit_guard.h"
#include "features/account/models/authorize_models.h"
#include "features/account/controller/form_sign_in.h"
#include "features/account/models/country_info.h"
#include "features/account/controller/select_country_controller.h"
#include "platform/core/clock.h"

#include <QCoro/QCoroTask>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

class CaptchaController;

/// How a password fares against the four visible rules of the sign-up password step.
struct PasswordStrength
{
    Q_GADGET
    Q_PROPERTY(bool hasValidLength MEMBER hasValidLength)
    Q_PROPERTY(bool hasUppercase MEMBER hasUppercase)
    Q_PROPERTY(bool hasLowercase MEMBER hasLowercase)
    Q_PROPERTY(bool hasNumber MEMBER hasNumber)
    Q_PROPERTY(bool isValid MEMBER isValid)
public:
    bool hasValidLength = false;
    bool hasUppercase = false;
    bool hasLowercase = false;
    bool hasNumber = false;
    bool isValid = false;
    static PasswordStrength validate(const QString& text);
    bool operator==(const PasswordStrength&) const = default;
};

class RegisterController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString registerType READ registerType NOTIFY registerTypeChanged)
    Q_PROPERTY(QVariantMap selectedCountry READ selectedCountryMap NOTIFY selectedCountryChanged)
    Q_PROPERTY(bool isValid READ isValid NOTIFY isValidChanged)
    Q_PROPERTY(QString accountError READ accountError NOTIFY accountErrorChanged)
    Q_PROPERTY(QString termsError READ termsError NOTIFY termsErrorChanged)
    Q_PROPERTY(bool agreed READ agreed NOTIFY agreedChanged)
    Q_PROPERTY(bool isPhoneMode READ isPhoneMode NOTIFY isPhoneModeChanged)
    Q_PROPERTY(bool showSuggestions READ showSuggestions NOTIFY showSuggestionsChanged)
    Q_PROPERTY(QStringList suggestions READ suggestions NOTIFY suggestionsChanged)
    Q_PROPERTY(bool isFromThirdLogin READ isFromThirdLogin NOTIFY isFromThirdLoginChanged)
    Q_PROPERTY(bool isFromPasskey READ isFromPasskey NOTIFY isFromPasskeyChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)
    Q_PROPERTY(bool showClear READ showClear NOTIFY showClearChanged)
    Q_PROPERTY(bool variantB READ variantB CONSTANT)
    Q_PROPERTY(bool showAppleButton READ showAppleButton CONSTANT)

public:
    explicit RegisterController(QObject* parent = nullptr);
    ~RegisterController() override;
    void onInit() override;
    void onClose() override;
    virtual bool variantB() const { return false; }

    QString registerType() const { return _registerType; }
    void changeLoginType(RegisterType type);
    bool isLoginTypeEmail() const { return _registerType == QStringLiteral("email"); }
    bool isLoginTypeMobile() const { return _registerType == QStringLiteral("mobile"); }
    QVariantMap selectedCountryMap() const { return _selectedCountry ? _selectedCountry->toVariant() : QVariantMap(); }
    void setSelectCountry(const std::optional<CountryInfo>& country);
    bool isValid() const { return _isValid; }
    QString accountError() const { return _accountError; }
    QString termsError() const { return _termsError; }
    bool agreed() const { return _agreed; }
    bool isPhoneMode() const { return _isPhoneMode; }
    bool showSuggestions() const { return _showSuggestions; }
    QStringList suggestions() const { return _suggestions; }
    bool isFromThirdLogin() const { return _isFromThirdLogin; }
    bool isFromPasskey() const { return _isFromPasskey; }
    bool isBusy() const { return _busy.on(); }
    /// The account field's clear button: text in the field and the focus on it.
    bool showClear() const { return _showClear; }
    const std::optional<RegisterCountryResp>& registerCountryResp() const { return _registerCountryResp; }
    /// The suffixes the e-mail suggestions complete with, in their order.
    static const QStringList& emailDomains();
    bool showAppleButton() const;

    Q_INVOKABLE void setArguments(const QVariantMap& arguments);
    Q_INVOKABLE void updateInputType(const QString& text, const QString& account);
    Q_INVOKABLE void checkIsValid(const QString& account);
    Q_INVOKABLE void clearAccountError();
    Q_INVOKABLE void updateShowClear(const QString& account, bool focused);
    Q_INVOKABLE void hideSuggestions();
    Q_INVOKABLE void setAgreed(bool agreed, const QString& account);
    /// A link of the agreement row: its web page (already on the current line), under title.
    Q_INVOKABLE void openAgreement(const QString& title, const QString& url);
    /// The "Create Account" tap: handleRegister at once, further taps within 500 ms ignored.
    Q_INVOKABLE void tapCreateAccount(const QString& account, const QString& referral);
    Q_INVOKABLE void handleRegister(const QString& account, const QString& referral);
    Q_INVOKABLE void selectCountry();
    Q_INVOKABLE void _handlePasskeyLogin();
    Q_INVOKABLE void _handleAppleSignIn();
    Q_INVOKABLE void _handleGoogleSignIn();
    Q_INVOKABLE void toLogin();
    Q_INVOKABLE void back();

    QCoro::Task<int> checkReferralCode(QString code) const;
    QCoro::Task<std::optional<IpInterceptResp>> checkCountryIp(QString userName) const;
    /// The code step's arguments, or an empty map.
    QCoro::Task<QVariantMap> handleSendCode(IpInterceptResp ipResp, QString passToken, QString recommendCode,
                                            QString userName);
    QCoro::Task<> _handleRegister(QString account, QString referral);
    QCoro::Task<> _sendCodeAndOpen(IpInterceptResp ip, QString token, QString referral, QString account);

Q_SIGNALS:
    void registerTypeChanged();
    void selectedCountryChanged();
    void isValidChanged();
    void formChanged();
    void accountErrorChanged();
    void termsErrorChanged();
    void agreedChanged();
    void isPhoneModeChanged();
    void showSuggestionsChanged();
    void suggestionsChanged();
    void isFromThirdLoginChanged();
    void isFromPasskeyChanged();
    void isBusyChanged();
    void showClearChanged();
    void accountTextRequested(const QString& text);
    void accountFocusRequested();

protected:
    QCoro::Task<> _getCountryInfo();
    void setIsValid(bool valid);
    QString validateInput(const QString& text);

    QString _registerType = QStringLiteral("email");
    std::optional<CountryInfo> _selectedCountry;
    std::optional<RegisterCountryResp> _registerCountryResp;
    bool _isValid = false;
    bool _showClear = false;
    QString _accountError;
    QString _termsError;
    bool _agreed = false;
    bool _isPhoneMode = false;
    bool _showSuggestions = false;
    QStringList _suggestions;
    bool _isFromThirdLogin = false;
    bool _isFromPasskey = false;
    form_sign_in::Busy _busy{this, [this] { publishForm(); }};
    /// Next: the checks before the captcha, then the first code.
    SubmitGuard _send;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

private:
    /// Announces each shown value that moved on its own signal, then formChanged().
    void publishForm();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedForm
    {
        std::optional<QString> accountError;
        std::optional<QString> termsError;
        std::optional<bool> agreed;
        std::optional<bool> isPhoneMode;
        std::optional<bool> showSuggestions;
        std::optional<QStringList> suggestions;
        std::optional<bool> isFromThirdLogin;
        std::optional<bool> isFromPasskey;
        std::optional<bool> isBusy;
    } _announcedForm;
};

class RegisterControllerB : public RegisterController
{
    Q_OBJECT
public:
    using RegisterController::RegisterController;
    bool variantB() const override { return true; }
    void onClose() override;
};

class RegisterVerificationController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString registerType READ registerType NOTIFY registerTypeChanged)
    Q_PROPERTY(QString userInfo READ userInfo NOTIFY userInfoChanged)
    Q_PROPERTY(int countdown READ countdown NOTIFY countdownChanged)
    Q_PROPERTY(bool canResend READ canResend NOTIFY canResendChanged)
    Q_PROPERTY(QString toastTips READ toastTips NOTIFY toastTipsChanged)

public:
    explicit RegisterVerificationController(QObject* parent = nullptr);
    ~RegisterVerificationController() override;
    void onInit() override;
    void onClose() override;

    QString registerType() const { return _registerType; }
    QString userInfo() const { return _registerReq ? _registerReq->userName : QString(); }
    const std::optional<RegisterReq>& getRegisterReqArg() const { return _registerReq; }
    int countdown() const { return _countdown; }
    bool canResend() const { return _canResend; }
    QString toastTips() const;

    Q_INVOKABLE void setArguments(const QVariantMap& arguments);
    void startTimer();
    void resetCountdown();
    QCoro::Task<bool> handleSendCode(QString passToken);
    QCoro::Task<bool> checkVerificationCode(QString code);
    std::optional<RegisterReq> setDynamicCode(const QString& code);

    Q_INVOKABLE void resend();
    /// The reminder that the code is on its way: the shared one-button dialog.
    Q_INVOKABLE void showSentDialog();
    Q_INVOKABLE void verify(const QString& code);
    Q_INVOKABLE void back();

Q_SIGNALS:
    void changed();
    void registerTypeChanged();
    void userInfoChanged();
    void countdownChanged();
    void canResendChanged();
    void toastTipsChanged();

private:
    QString _registerType = QStringLiteral("email");
    std::optional<RegisterReq> _registerReq;
    int _countdown = 60;
    bool _canResend = false;
    bool _counting = false; // the shared countdown's own flag; the link reads countdown and canResend
    Timer _timer;
    SubmitGuard _send;
    SubmitGuard _check;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    /// Announces each shown value that moved on its own signal, then changed().
    void publish();
    /// The values as QML last saw them (none before the first announcement).
    struct Announced
    {
        std::optional<QString> registerType;
        std::optional<QString> userInfo;
        std::optional<int> countdown;
        std::optional<bool> canResend;
        std::optional<QString> toastTips;
    } _announced;
};

class RavuRegisterPasswordController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(PasswordStrength passwordStrength READ passwordStrength NOTIFY passwordStrengthChanged)
    Q_PROPERTY(bool isPasswordValid READ isPasswordValid NOTIFY isPasswordValidChanged)
    Q_PROPERTY(bool passwordsMatch READ passwordsMatch NOTIFY passwordsMatchChanged)
    Q_PROPERTY(QString confirmError READ confirmError NOTIFY confirmErrorChanged)
    Q_PROPERTY(QString serverError READ serverError NOTIFY serverErrorChanged)

public:
    explicit RavuRegisterPasswordController(QObject* parent = nullptr);
    ~RavuRegisterPasswordController() override;
    void onInit() override;

    PasswordStrength passwordStrength() const { return _passwordStrength; }
    bool isPasswordValid() const { return _passwordStrength.isValid; }
    bool passwordsMatch() const { return _passwordsMatch; }
    QString confirmError() const { return _confirmError; }
    QString serverError() const { return _serverError; }
    const std::optional<RegisterReq>& getRegisterReqArg() const { return _registerReq; }
    bool isFromShare() const { return _isFromShare; }
    const std::optional<QString>& shareUrl() const { return _shareUrl; }

    Q_INVOKABLE void setArguments(const QVariantMap& arguments);
    Q_INVOKABLE void validatePassword(const QString& text);
    Q_INVOKABLE void onTextsChanged(const QString& password, const QString& confirm, bool confirmEdited);
    Q_INVOKABLE void submit(const QString& password);
    Q_INVOKABLE void back();
    QCoro::Task<std::optional<AuthorizeToken>> handleRegister(QString password, ApiErrorCallback onError);

Q_SIGNALS:
    void changed();
    void passwordStrengthChanged();
    void isPasswordValidChanged();
    void passwordsMatchChanged();
    void confirmErrorChanged();
    void serverErrorChanged();

private:
    PasswordStrength _passwordStrength;
    std::optional<RegisterReq> _registerReq;
    bool _isFromShare = false;
    std::optional<QString> _shareUrl;
    bool _passwordsMatch = false;
    QString _confirmError;
    QString _serverError;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    /// Announces each shown value that moved on its own signal, then changed().
    void publish();
    /// The values as QML last saw them (none before the first announcement).
    struct Announced
    {
        std::optional<PasswordStrength> passwordStrength;
        std::optional<bool> isPasswordValid;
        std::optional<bool> passwordsMatch;
        std::optional<QString> confirmError;
        std::optional<QString> serverError;
    } _announced;
};

/// After a sign-up that did not offer a passkey: one second later, tells the app that a new account
/// came home (event 230) and, for a sign-up begun on a shared page, shows that page (through the home
/// screen when it runs, else in place of the current route).
void backHomeAfterRegister(bool isFromShare, const std::optional<QString>& shareUrl);

class RegisterCountryController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap selectedCountry READ selectedCountryMap NOTIFY selectedCountryChanged)
    Q_PROPERTY(QString selectedCountryLabel READ selectedCountryLabel NOTIFY selectedCountryLabelChanged)
public:
    using BaseController::BaseController;
    void onInit() override;
    QVariantMap selectedCountryMap() const { return _selected ? _selected->toVariant() : QVariantMap(); }
    /// The selector's text: the name, else the English name, else "--" (also with no selection).
    QString selectedCountryLabel() const;
    const std::optional<CountryInfo>& getSelectedCountry() const { return _selected; }
    const std::optional<RegisterCountryResp>& registerCountryResp() const { return _registerCountryResp; }
    void setSelectedCountry(const std::optional<CountryInfo>& country);
    Q_INVOKABLE void selectCountry();
    Q_INVOKABLE void next();
    Q_INVOKABLE void toLogin();
    QCoro::Task<> _getCountryInfo();

Q_SIGNALS:
    void changed();
    void selectedCountryChanged();
    void selectedCountryLabelChanged();

private:
    std::optional<CountryInfo> _selected;
    std::optional<RegisterCountryResp> _registerCountryResp;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
