#pragma once
// Binding an e-mail address, or replacing the bound one: the new address and its code, then the
// codes of the security items the back end asks for. A replacement ends the sign-in.
#include "common/network/submit_guard.h"
#include "features/account/controller/security_bind_form_controller.h"

class SecurityEmailFormController : public SecurityBindFormController
{
    Q_OBJECT
    Q_PROPERTY(int newEmailCountdownSeconds READ newEmailCountdownSeconds NOTIFY countdownChanged)
    Q_PROPERTY(bool newEmailCounting READ newEmailCounting NOTIFY countdownChanged)
    Q_PROPERTY(QString newEmailLabel READ newEmailLabel NOTIFY countdownChanged)
    Q_PROPERTY(QString emailFaBizType READ emailFaBizType NOTIFY modeChanged)

public:
    explicit SecurityEmailFormController(QObject* parent = nullptr);

    int newEmailCountdownSeconds() const { return newCountdownSeconds(); }
    bool newEmailCounting() const { return newCounting(); }
    QString emailFaBizType() const { return mode(); }
    QString newEmailLabel() const { return newTapLabel(); }

    Q_INVOKABLE void setArguments(const QVariantMap& arguments) override;

    // Page actions.
    Q_INVOKABLE QString emailError(const QString& email) const;
    Q_INVOKABLE void sendFormCode(bool isMobile, bool isNew, const QString& newEmail);
    Q_INVOKABLE void submitForm(const QString& email, const QString& emailCode, const QString& oldEmailCode,
                                const QString& googleCode, const QString& mobileCode);

    /// Binds the new address (check, bind, user refresh); false when any step failed or threw.
    QCoro::Task<bool> handleBindEmail(QString email, QString emailCode, QString oldEmailCode, QString googleCode,
                                      QString mobileCode, QString faCheckId);
    /// Replaces the bound address (check, replace, sign-out); false when any step failed or threw.
    QCoro::Task<bool> handleUpdateBindEmail(QString email, QString emailCode, QString oldEmailCode, QString googleCode,
                                            QString mobileCode, QString faCheckId);

protected:
    QString newAddressError(const QString& address) const override { return emailError(address); }
    bool newAddressIsMobile() const override { return false; }


private:
    QCoro::Task<bool> submitEmail(bool update, QString email, QString emailCode, QString oldEmailCode,
                                  QString googleCode, QString mobileCode, QString faCheckId);

    SubmitGuard _submit;
};
