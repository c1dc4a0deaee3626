#pragma once
// The screen that proves control of the account's e-mail box and mobile number before an
// authenticator reset: it fetches the reset check into the sign-in verification controller, sends
// the codes, turns them into a result id and opens the reset questionnaire with it.
#include "features/account/controller/captcha_controller.h"
#include "features/account/controller/login_verification_controller.h"
#include "features/account/models/fa_models.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>

class VerifySecurityItemState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* controller READ controller NOTIFY controllerChanged)
    Q_PROPERTY(bool nextEnabled READ nextEnabled NOTIFY nextEnabledChanged)
    Q_PROPERTY(QString emailCode READ emailCode WRITE setEmailCode NOTIFY codesChanged)
    Q_PROPERTY(QString mobileCode READ mobileCode WRITE setMobileCode NOTIFY codesChanged)

public:
    explicit VerifySecurityItemState(QObject* parent = nullptr);
    ~VerifySecurityItemState() override;

    QObject* controller() const;
    LoginVerificationController* verification() const { return _controller.data(); }
    bool nextEnabled() const { return _nextEnabled; }
    QString emailCode() const { return _emailCode; }
    QString mobileCode() const { return _mobileCode; }
    void setEmailCode(const QString& code);
    void setMobileCode(const QString& code);
    MsgType msgType() const { return _msgType; }

    /// Start of the screen: captcha, the shared verification controller, the code kind from the
    /// arguments ("msgType"), then countdowns reset and the check fetched.
    Q_INVOKABLE void start(const QVariant& arguments);
    QCoro::Task<> _fetchFaCheckItemOnEnter();
    /// The send control: captcha, then the code request.
    Q_INVOKABLE void sendCode(bool isMobile);
    /// The code request after the captcha; nothing while the channel counts down.
    QCoro::Task<bool> _handleSendCode(bool isMobile, QString passToken);
    /// Next step: validates, exchanges the codes for a result id and opens the questionnaire.
    Q_INVOKABLE void next();
    QCoro::Task<bool> handleNext();
    /// The field message of a code input ("" when valid).
    Q_INVOKABLE QString codeError(const QString& code, const QString& hintKey) const;
    /// Cancels both countdowns (the screen closes).
    Q_INVOKABLE void release();
    /// The tag of the screen's own verification and captcha controllers.
    static QString tag();

Q_SIGNALS:
    void controllerChanged();
    void nextEnabledChanged();
    void codesChanged();

private:
    void _recalcEnable();
    QPointer<LoginVerificationController> _controller;
    QPointer<CaptchaController> _captchaController;
    MsgType _msgType = MsgType::USER_2017;
    QString _emailCode;
    QString _mobileCode;
    bool _nextEnabled = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
