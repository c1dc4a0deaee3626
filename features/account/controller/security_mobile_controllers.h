#pragma once
// The mobile home (the number, the SMS verification switch, replacing the number) and the
// verification page that switches SMS verification on or off.
#include "features/account/controller/security_item_home_controller.h"
#include "features/account/controller/security_verification_controller.h"
#include "features/account/models/security_models.h"

class SecurityMobileHomeController : public SecurityItemHomeController
{
    Q_OBJECT
    Q_PROPERTY(bool mobileBound READ mobileBound NOTIFY bindStateChanged)
    Q_PROPERTY(bool showChange READ showChange NOTIFY bindStateChanged)
    Q_PROPERTY(QString levelMobile READ levelMobile NOTIFY securityLevelChanged)

public:
    explicit SecurityMobileHomeController(QObject* parent = nullptr);

    bool mobileBound() const { return security_items::isBound(_state.mobile); }
    bool showChange() const { return mobileBound() && _state.boundCount > 1; }
    QString levelMobile() const { return _securityLevel ? _securityLevel->mobile.value_or(QString()) : QString(); }

    Q_INVOKABLE void handleVerify();
    Q_INVOKABLE void handleChangeMobile();
    /// The route and arguments the SMS row opens, or "" for the risk dialog / nothing.
    QPair<QString, QVariantMap> verifyTarget() const;
    QString riskContentKey() const;

private:
    void handleEnableOther();
};

class SecurityMobileEnableController : public SecurityVerificationController
{
    Q_OBJECT
public:
    explicit SecurityMobileEnableController(QObject* parent = nullptr);
    void setArguments(const QVariantMap& arguments) override;
    std::optional<FaBizType> pageFaBizType() const override;
    std::optional<MsgType> pageMsgType() const override;
    QCoro::Task<bool> handleSubmit(QString emailCode, QString mobileCode, QString googleCode,
                                   std::optional<FaBizType> faBizType, QString faCheckId) override;
    QCoro::Task<bool> handleEnableMobile(QString emailCode, QString googleCode, QString mobileCode, QString faCheckId);
    QCoro::Task<bool> handleDisableMobile(QString emailCode, QString googleCode, QString mobileCode, QString faCheckId);

private:
    QCoro::Task<bool> switchMobile(bool on, QString emailCode, QString googleCode, QString mobileCode, QString faCheckId);
    QString _mode = QStringLiteral("BIND");
};
