#pragma once
// The second step of sign-in: the codes the pre-check asked for, resend countdowns, the two-factor
// result and the sign-in token. The password-reset verification extends it.
//
// The password is held in memory only for a repeated pre-check; it is never logged.
#include "common/network/submit_guard.h"
#include "features/account/controller/code_verification_controller.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>
#include <optional>

class CaptchaController;

class LoginVerificationController : public CodeVerificationController
{
    Q_OBJECT
    Q_PROPERTY(bool isEnable READ isEnable NOTIFY isEnableChanged)
    Q_PROPERTY(bool isResetFlow READ isResetFlow CONSTANT)

public:
    explicit LoginVerificationController(QObject* parent = nullptr);
    ~LoginVerificationController() override;

    void onInit() override;
    void onClose() override;
    virtual bool isResetFlow() const { return false; }

    virtual bool isEnable() const { return _isEnable; }

    const std::optional<FaCheckItemResp>& faCheckItem() const { return _faCheckItem; }
    /// The check's items by kind (e-mail, SMS, authenticator), each the last of its kind.
    const std::optional<FaItems>& emailItem() const { return _emailItem; }
    const std::optional<FaItems>& mobileItem() const { return _mobileItem; }
    const std::optional<FaItems>& googleItem() const { return _googleItem; }
    /// Writes the check id into the held check; nothing when none is held.
    void setFaCheckId(const QString& id)
    {
        if (_faCheckItem)
            _faCheckItem->faCheckId = id;
    }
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
    Q_INVOKABLE void resetCountdown();
    Q_INVOKABLE virtual void validateAllFields(const QString& emailCode, const QString& mobileCode,
                                               const QString& googleCode);
    QCoro::Task<std::optional<FaResetPendingRecordCheckResp>> faResetPendingRecordCheck();
    /// The sign-in token, or nothing (the page stays).
    QCoro::Task<std::optional<QJsonObject>> handleLogin(QString emailCode, QString mobileCode, QString googleCode);

    // Page actions.
    Q_INVOKABLE void sendCodeAgain(bool isMobile);
    Q_INVOKABLE virtual void submit(const QString& emailCode, const QString& mobileCode, const QString& googleCode);
    Q_INVOKABLE void paste(const QString& emailCode, const QString& mobileCode);
    Q_INVOKABLE void forgotSecurityItem();
    Q_INVOKABLE void back();

    virtual CaptchaController* captchaController() const;

Q_SIGNALS:
    void isEnableChanged();

protected:
    void setIsEnable(bool enable);
    void applyCheck(const FaCheckItemResp& check);
    /// Each item into its slot by kind (email, mobile, authenticator); other slots stay as they are.
    void takeItems(const QList<FaItems>& items);
    virtual MsgType resendMsgType() const { return MsgType::faLoginAuth; }
    virtual QString analyticsPrefix() const { return QStringLiteral("login_code_"); }

    bool _isEnable = false;
    QString _userName;
    QString _password;
    QString _plainEmail;
    QString _plainMobile;
    bool _isFromThirdLogin = false;
    std::optional<int> _oauthType;
    std::optional<QString> _decodedEmail;
    std::optional<FaCheckItemResp> _faCheckItem;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

private:
    // One code on its way per channel: a second tap while it is pending sends none.
    SubmitGuard _sendSms;
    SubmitGuard _sendEmail;
};
