#pragma once
// Changing the sign-in password: old and new password, then the codes of the checks the back end
// asks for. Both passwords leave the device only RSA-encrypted; a change ends the sign-in.
#include "common/network/submit_guard.h"
#include "features/account/controller/security_verification_controller.h"

class SecurityChangePasswordController : public SecurityVerificationController
{
    Q_OBJECT
    Q_PROPERTY(QString emailTapLabel READ emailTapLabel NOTIFY countdownChanged)
    Q_PROPERTY(QString mobileTapLabel READ mobileTapLabel NOTIFY countdownChanged)

public:
    explicit SecurityChangePasswordController(QObject* parent = nullptr);
    void onInit() override;

    /// True when changed, false when the change request failed, nothing when an earlier step stopped.
    QCoro::Task<std::optional<bool>> handleChangePassword(QString emailCode, QString mobileCode, QString googleCode,
                                                          QString oldPassword, QString newPassword, QString faCheckId);

    // Field messages; an empty text is valid. The old password is only checked for presence: the
    // server knows whether it is right, and accounts may hold one made under an older rule.
    Q_INVOKABLE QString oldPasswordError(const QString& oldPassword) const;
    Q_INVOKABLE QString newPasswordError(const QString& newPassword, const QString& oldPassword) const;
    Q_INVOKABLE QString confirmPasswordError(const QString& confirm, const QString& newPassword) const;

    /// The page's submit: validates everything shown, then changes the password.
    Q_INVOKABLE void submitChange(const QString& oldPassword, const QString& newPassword, const QString& confirm,
                                  const QString& emailCode, const QString& mobileCode, const QString& googleCode);
    /// The send label of a channel (the idle label reads "Tap to send" here).
    Q_INVOKABLE QString sendLabelOf(bool isMobile) const;
    QString emailTapLabel() const { return sendLabelOf(false); }
    QString mobileTapLabel() const { return sendLabelOf(true); }

    std::optional<MsgType> msgType() const override { return MsgType::USER_2008; }
    std::optional<FaBizType> faBizType() const override { return FaBizType::UPDATE_PASSWD; }

private:
    SubmitGuard _change;
};
