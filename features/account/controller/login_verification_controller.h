#pragma once
// The second step of sign-in: the codes the pre-check asked for, resend countdowns, the two-factor
// result and the sign-in token. The password-reset verification extends it.
//
// The password is held in memory only for a repeated pre-check; it is never logged.
#include "common/base/base_controller.h"
#include "features/account/models/fa_models.h"
#include "platform/core/clock.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>
#include <optional>

class CaptchaController;

class LoginVerificationController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool isEnable READ isEnable NOTIFY isEnableChanged)
    Q_PROPERTY(int mobileCountdownSeconds READ mobileCountdownSeconds NOTIFY countdownChanged)
    Q_PROPERTY(bool mobileResentEnabled READ mobileResentEnabled NOTIFY countdownChanged)
    Q_PROPERTY(bool mobileCounting READ mobileCounting NOTIFY countdownChanged)
    Q_PROPERTY(int emailCountdownSeconds READ emailCountdownSeconds NOTIFY countdownChanged)
    Q_PROPERTY(bool emailResentEnabled READ emailResentEnabled NOTIFY countdownChanged)
    Q_PROPERTY(bool emailCounting READ emailCounting NOTIFY countdownChanged)
    Q_PROPERTY(QString email READ email NOTIFY itemsChanged)
    Q_PROPERTY(QString mobile READ mobile NOTIFY itemsChanged)
    Q_PROPERTY(QString countryCode READ countryCode NOTIFY itemsChanged)
    Q_PROPERTY(bool isBindEmail READ isBindEmail NOTIFY itemsChanged)
    Q_PROPERTY(bool isBindMobile READ isBindMobile NOTIFY itemsChanged)
    Q_PROPERTY(bool isBindGoogle READ isBindGoogle NOTIFY itemsChanged)
    Q_PROPERTY(QString emailSendLabel READ emailSendLabel NOTIFY countdownChanged)
    Q_PROPERTY(QString mobileSendLabel READ mobileSendLabel NOTIFY countdownChanged)
    Q_PROPERTY(bool isResetFlow READ isResetFlow CONSTANT)

public:
    explicit LoginVerificationController(QObject* parent = nullptr);
    ~LoginVerificationController() override;

    void onInit() override;
    void onClose() override;
    virtual bool isResetFlow() const { return false; }

    virtual bool isEnable() const { return _isEnable; }
    int mobileCountdownSeconds() const { return _mobileCountdownSeconds; }
    bool mobileResentEnabled() const { return _mobileResentEnabled; }
    bool mobileCounting() const { return _mobileCounting; }
    int emailCountdownSeconds() const { return _emailCountdownSeconds; }
    bool emailResentEnabled() const { return _emailResentEnabled; }
    bool emailCounting() const { return _emailCounting; }
    QString email() const { return _email; }
    QString mobile() const { return _mobile; }
    QString countryCode() const { return _countryCode; }
    bool isBindEmail() const { return _emailItem.has_value(); }
    bool isBindMobile() const { return _mobileItem.has_value(); }
    bool isBindGoogle() const { return _googleItem.has_value(); }
    QString emailSendLabel() const;
    QString mobileSendLabel() const;

    const std::optional<FaCheckItemResp>& faCheckItem() const { return _faCheckItem; }
    void setFaCheckId(const QString& id);
    const QString& userName() const { return _userName; }
    /// The account name a code is sent to.
    void setUserName(const QString& name) { _userName = name; }
    /// Holds a check fetched by another screen (the authenticator reset): its texts and items, no
    /// countdown started.
    void holdCheckItem(const FaCheckItemResp& check);

    /// Reads the route arguments and starts getFaCheckItem.
    Q_INVOKABLE virtual void setArguments(const QVariantMap& arguments);
    virtual QCoro::Task<> getFaCheckItem(QString passToken);
    QCoro::Task<std::optional<FaCheckItemResp>> loginByFaBeforeCheck(QString passToken);
    QCoro::Task<bool> handleSendCode(MsgType msgType, QString passToken, bool isMobile);
    void startMobileTimer();
    void startEmailTimer();
    void cancelMobileTimer() { _mobileTimer.cancel(); }
    void cancelEmailTimer() { _emailTimer.cancel(); }
    Q_INVOKABLE void resetCountdown();
    Q_INVOKABLE virtual void validateAllFields(const QString& emailCode, const QString& mobileCode,
                                               const QString& googleCode);
    QCoro::Task<std::optional<FaResetPendingRecordCheckResp>> faResetPendingRecordCheck();
    /// The sign-in token, or nothing (the page stays).
    QCoro::Task<std::optional<QJsonObject>> handleLogin(QString emailCode, QString mobileCode, QString googleCode);

    /// The field message under an input: its hint when empty, the 6-digit message when not 6 long.
    Q_INVOKABLE QString codeError(const QString& code, const QString& hintKey) const;

    // Page actions.
    Q_INVOKABLE void sendCodeAgain(bool isMobile);
    Q_INVOKABLE virtual void submit(const QString& emailCode, const QString& mobileCode, const QString& googleCode);
    Q_INVOKABLE void paste(const QString& emailCode, const QString& mobileCode);
    Q_INVOKABLE void forgotSecurityItem();
    Q_INVOKABLE void back();

    virtual CaptchaController* captchaController() const;

Q_SIGNALS:
    void isEnableChanged();
    void countdownChanged();
    void itemsChanged();
    /// The page puts this text into the authenticator field.
    void googleCodeRequested(const QString& text);

protected:
    void setIsEnable(bool enable);
    void applyCheck(const FaCheckItemResp& check);
    virtual MsgType resendMsgType() const { return MsgType::faLoginAuth; }
    virtual QString analyticsPrefix() const { return QStringLiteral("login_code_"); }

    Timer _mobileTimer;
    Timer _emailTimer;
    bool _isEnable = false;
    int _mobileCountdownSeconds = 60;
    bool _mobileResentEnabled = false;
    bool _mobileCounting = false;
    int _emailCountdownSeconds = 60;
    bool _emailResentEnabled = false;
    bool _emailCounting = false;
    QString _email;
    QString _mobile;
    QString _countryCode;
    std::optional<FaItems> _emailItem;
    std::optional<FaItems> _mobileItem;
    std::optional<FaItems> _googleItem;
    QString _userName;
    QString _password;
    QString _plainEmail;
    QString _plainMobile;
    bool _isFromThirdLogin = false;
    std::optional<int> _oauthType;
    std::optional<QString> _decodedEmail;
    std::optional<FaCheckItemResp> _faCheckItem;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
