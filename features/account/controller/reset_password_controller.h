#pragma once
// Password reset: the account step, the verification step (the sign-in verification with the
// reset's check and code type) and the new-password step.
#include "common/base/base_controller.h"
#include "common/network/submit_guard.h"
#include "features/account/controller/login_verification_controller.h"
#include "features/account/models/fa_models.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>
#include <optional>

class CaptchaController;

class ResetPasswordController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool isEnable READ isEnable NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)

public:
    explicit ResetPasswordController(QObject* parent = nullptr);
    ~ResetPasswordController() override;

    bool isEnable() const { return _isEnable; }
    QString errorText() const { return _errorText; }

    Q_INVOKABLE void onTextChanged(const QString& text);
    /// The message key of an account the reset refuses, or an empty text.
    static QString validateInput(const QString& text);
    /// "Next step".
    Q_INVOKABLE void next(const QString& userName);

    QCoro::Task<std::optional<QJsonObject>> forgotPassword(QString userName);
    /// {"sendCodeResp", "faCheckItemResp"}; empty when the flow stops.
    QCoro::Task<QVariantMap> handleSendCode(QString userName, QString passToken);
    QCoro::Task<> _next(QString userName);
    QCoro::Task<> _sendCodeAndOpen(QString userName, QString token);

    static CaptchaController* captcha();

Q_SIGNALS:
    void changed();

private:
    bool _isEnable = false;
    QString _errorText;
    SubmitGuard _submit;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class ResetPasswordVerificationController : public LoginVerificationController
{
    Q_OBJECT
public:
    using LoginVerificationController::LoginVerificationController;
    void onInit() override;
    bool isResetFlow() const override { return true; }
    CaptchaController* captchaController() const override;
    void setArguments(const QVariantMap& arguments) override;
    QCoro::Task<> getFaCheckItem(QString passToken) override;
    void submit(const QString& emailCode, const QString& mobileCode, const QString& googleCode) override;
    /// The result id of the typed codes, or nothing.
    QCoro::Task<std::optional<QString>> handleFaVerify(QString emailCode, QString mobileCode, QString googleCode);

protected:
    MsgType resendMsgType() const override { return MsgType::findLoginPwd; }
    QString analyticsPrefix() const override { return QStringLiteral("reset_code_"); }

private:
    QString _passToken;
};

class ResetPasswordConfirmController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool isEnable READ isEnable NOTIFY changed)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY changed)
    Q_PROPERTY(QString confirmError READ confirmError NOTIFY changed)

public:
    explicit ResetPasswordConfirmController(QObject* parent = nullptr);
    ~ResetPasswordConfirmController() override;
    void onInit() override;

    bool isEnable() const { return _isEnable; }
    QString passwordError() const { return _passwordError; }
    QString confirmError() const { return _confirmError; }
    const QString& faResultId() const { return _faResultId; }

    Q_INVOKABLE void setArguments(const QVariantMap& arguments);
    /// Validates both fields (each change validates the whole form).
    Q_INVOKABLE bool validate(const QString& password, const QString& confirm);
    Q_INVOKABLE void submit(const QString& password, const QString& confirm);
    QCoro::Task<bool> resetPassword(QString password);

Q_SIGNALS:
    void changed();

private:
    QString _faResultId;
    bool _isEnable = false;
    QString _passwordError;
    QString _confirmError;
    SubmitGuard _submit;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
