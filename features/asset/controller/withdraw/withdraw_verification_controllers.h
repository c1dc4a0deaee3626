#pragma once
// The shared two-factor page set up for the withdrawal road: the codes become a proof, the frozen
// order is sent with it, and the page leads on to the result. One submit at a time: a second tap
// while one runs sends nothing.
#include "features/account/controller/security_verification_controller.h"

class WithdrawFormController;

class WithdrawSecurityVerificationControllerBase : public SecurityVerificationController
{
    Q_OBJECT
    Q_PROPERTY(bool submitBusy READ submitBusy NOTIFY submitBusyChanged)
public:
    std::optional<FaBizType> faBizType() const override { return FaBizType::withdraw; }
    std::optional<MsgType> msgType() const override { return MsgType::WALLET_2002; }
    QCoro::Task<bool> handleSubmit(QString emailCode, QString mobileCode, QString googleCode,
                                   std::optional<FaBizType> faBizType, QString faCheckId) override;
    bool submitBusy() const { return _busy; }
    /// Kept while a failed try fetches its fresh check: the codes' resend countdowns run on.
    void resetCountdown() override;

Q_SIGNALS:
    void submitBusyChanged();

protected:
    WithdrawSecurityVerificationControllerBase(bool v2, QObject* parent);

private:
    const bool _v2;
    bool _busy = false;
    bool _keepCountdowns = false;
};

/// "/withdraw/verification" and "/withdraw/verification_v1".
class WithdrawSecurityVerificationController : public WithdrawSecurityVerificationControllerBase
{
    Q_OBJECT
public:
    explicit WithdrawSecurityVerificationController(QObject* parent = nullptr)
        : WithdrawSecurityVerificationControllerBase(false, parent)
    {
    }
};

/// "/withdraw/verification_v2".
class WithdrawSecurityVerificationControllerV2 : public WithdrawSecurityVerificationControllerBase
{
    Q_OBJECT
public:
    explicit WithdrawSecurityVerificationControllerV2(QObject* parent = nullptr)
        : WithdrawSecurityVerificationControllerBase(true, parent)
    {
    }
};
