#pragma once
// Password reset, verification step: the sign-in verification with the reset's check and code type.
#include "features/account/controller/login_verification_controller.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>
#include <optional>

class CaptchaController;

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
