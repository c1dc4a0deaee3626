#pragma once
// Binding an e-mail address, or replacing the bound one: the new address and its code, then the
// codes of the security items the back end asks for. A replacement ends the sign-in.
#include "features/account/controller/security_verification_controller.h"

class SecurityEmailFormController : public SecurityVerificationController
{
    Q_OBJECT
    Q_PROPERTY(int newEmailCountdownSeconds READ newEmailCountdownSeconds NOTIFY countdownChanged)
    Q_PROPERTY(bool newEmailCounting READ newEmailCounting NOTIFY countdownChanged)
    Q_PROPERTY(QString newEmailLabel READ newEmailLabel NOTIFY countdownChanged)
    Q_PROPERTY(QString emailTapLabel READ emailTapLabel NOTIFY countdownChanged)
    Q_PROPERTY(QString mobileTapLabel READ mobileTapLabel NOTIFY countdownChanged)
    Q_PROPERTY(QString emailFaBizType READ emailFaBizType NOTIFY modeChanged)

public:
    explicit SecurityEmailFormController(QObject* parent = nullptr);
    void onClose() override;

    int newEmailCountdownSeconds() const { return _newEmailCountdownSeconds; }
    bool newEmailResentEnabled() const { return _newEmailResentEnabled; }
    bool newEmailCounting() const { return _newEmailCounting; }
    QString emailFaBizType() const { return _emailFaBizType; }
    QString fromVisa() const { return _fromVisa; }
    bool isSuccess() const { return _isSuccess; }
    QString newEmailLabel() const;
    QString emailTapLabel() const;
    QString mobileTapLabel() const;

    Q_INVOKABLE void setArguments(const QVariantMap& arguments) override;
    void resetCountdown() override;
    void startNewEmailTimer();
    void cancelNewEmailTimer() { _newEmailTimer.cancel(); }
    QCoro::Task<bool> handleSendDynamicCode(MsgType msgType, bool isMobile, bool isNew, QString passToken,
                                            QString receiveAddress);
    QCoro::Task<bool> handleBindEmail(QString email, QString emailCode, QString oldEmailCode, QString googleCode,
                                      QString mobileCode, QString faCheckId);
    QCoro::Task<bool> handleUpdateBindEmail(QString email, QString emailCode, QString oldEmailCode, QString googleCode,
                                            QString mobileCode, QString faCheckId);

    // Page actions.
    Q_INVOKABLE QString emailError(const QString& email) const;
    Q_INVOKABLE void fetchRiskRules();
    Q_INVOKABLE void sendFormCode(bool isMobile, bool isNew, const QString& newEmail);
    Q_INVOKABLE void submitForm(const QString& email, const QString& emailCode, const QString& oldEmailCode,
                                const QString& googleCode, const QString& mobileCode);

Q_SIGNALS:
    void modeChanged();

private:
    QCoro::Task<bool> submitEmail(bool update, QString email, QString emailCode, QString oldEmailCode,
                                  QString googleCode, QString mobileCode, QString faCheckId);
    Timer _newEmailTimer;
    int _newEmailCountdownSeconds = 60;
    bool _newEmailResentEnabled = false;
    bool _newEmailCounting = false;
    QString _emailFaBizType = QStringLiteral("BIND");
    QString _fromVisa;
    bool _isSuccess = false;
};
