#pragma once
// Closing the account: two agreements (one states the balance), then the two-factor page for
// CLOSE_USER, the close request and the sign-out.
#include "common/base/base_controller.h"
#include "common/network/submit_guard.h"
#include "features/account/controller/security_verification_controller.h"

#include <QCoro/QCoroTask>
#include <memory>
#include <optional>

class SecurityLogoutAccountController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool agree1 READ agree1 NOTIFY changed)
    Q_PROPERTY(bool agree2 READ agree2 NOTIFY changed)
    Q_PROPERTY(QString totalUsdtAmount READ totalUsdtAmount NOTIFY changed)

public:
    explicit SecurityLogoutAccountController(QObject* parent = nullptr);
    ~SecurityLogoutAccountController() override;
    void onInit() override;

    bool agree1() const { return _agree1; }
    bool agree2() const { return _agree2; }
    /// The balance as received, "0" until it has arrived.
    QString totalUsdtAmount() const { return _totalUsdtAmount.isEmpty() ? QStringLiteral("0") : _totalUsdtAmount; }

    QCoro::Task<> getTotalAssetBalance();
    Q_INVOKABLE void changeAgree1(bool value);
    Q_INVOKABLE void changeAgree2(bool value);
    /// True when closed, false when the close request failed, nothing when an earlier step stopped.
    QCoro::Task<std::optional<bool>> handleCloseUser(QString emailCode, QString mobileCode, QString googleCode,
                                                     QString faCheckId);
    /// The risk dialog (only with both ticks on); its confirm opens the verification page.
    Q_INVOKABLE void handleConfirm();

Q_SIGNALS:
    void changed();

private:
    bool _agree1 = false;
    bool _agree2 = false;
    QString _totalUsdtAmount;
    SubmitGuard _submit;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// The shared verification page set up for closing the account.
class SecurityLogoutVerificationController : public SecurityVerificationController
{
    Q_OBJECT
public:
    explicit SecurityLogoutVerificationController(QObject* parent = nullptr);
    std::optional<FaBizType> faBizType() const override { return FaBizType::CLOSE_USER; }
    std::optional<MsgType> msgType() const override { return MsgType::USER_2037; }
    QCoro::Task<bool> handleSubmit(QString emailCode, QString mobileCode, QString googleCode,
                                   std::optional<FaBizType> faBizType, QString faCheckId) override;
};
