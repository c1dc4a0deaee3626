#pragma once
// The mobile home (the number, the SMS verification switch, replacing the number) and the
// verification page that switches SMS verification on or off.
#include "common/network/submit_guard.h"
#include "features/account/controller/security_item_home_controller.h"
#include "features/account/controller/security_verification_controller.h"
#include "features/account/models/security_models.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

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

    /// The route and arguments the SMS row opens, or "" for the risk dialog / nothing.
    QPair<QString, QVariantMap> verifyTarget() const;
    QString riskContentKey() const;

private:
    friend class SecurityMobileHomeState;
};

/// The mobile home page's own part: its start and what its two rows do.
class SecurityMobileHomeState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SecurityMobileHomeController* controller READ controller WRITE setController NOTIFY controllerChanged)

public:
    explicit SecurityMobileHomeState(QObject* parent = nullptr) : QObject(parent) {}
    SecurityMobileHomeController* controller() const { return _controller; }
    void setController(SecurityMobileHomeController* controller);
    /// Refreshes the home once more after the page's first turn.
    Q_INVOKABLE void initState();
    /// The SMS row: bind, enable or disable, or the risk dialog when too few items would stay on.
    Q_INVOKABLE void handleVerify();
    /// "Modify": a new number when another item is bound, else the risk dialog.
    Q_INVOKABLE void handleChangeMobile();

Q_SIGNALS:
    void controllerChanged();

private:
    void handleEnableOther();
    QPointer<SecurityMobileHomeController> _controller;
};

class SecurityMobileEnableController : public SecurityVerificationController
{
    Q_OBJECT
public:
    explicit SecurityMobileEnableController(QObject* parent = nullptr);
    void setArguments(const QVariantMap& arguments) override;
    std::optional<FaBizType> faBizType() const override;
    std::optional<MsgType> msgType() const override;
    QCoro::Task<bool> handleSubmit(QString emailCode, QString mobileCode, QString googleCode,
                                   std::optional<FaBizType> faBizType, QString faCheckId) override;
    QCoro::Task<bool> handleEnableMobile(QString emailCode, QString googleCode, QString mobileCode, QString faCheckId);
    QCoro::Task<bool> handleDisableMobile(QString emailCode, QString googleCode, QString mobileCode, QString faCheckId);

private:
    QCoro::Task<bool> switchMobile(bool on, QString emailCode, QString googleCode, QString mobileCode, QString faCheckId);
    QString _mode = QStringLiteral("BIND");
    SubmitGuard _submit;
};
