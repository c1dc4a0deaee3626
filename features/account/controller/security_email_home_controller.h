#pragma once
// The e-mail home: the bound address, and the way to replace it when enough other items are on.
#include "features/account/controller/security_center_home_controller.h"
#include "features/account/models/security_models.h"

class SecurityEmailHomeController : public SecurityCenterHomeController
{
    Q_OBJECT
    Q_PROPERTY(bool emailBound READ emailBound NOTIFY bindStateChanged)
    Q_PROPERTY(bool showChange READ showChange NOTIFY bindStateChanged)
    Q_PROPERTY(QString levelEmail READ levelEmail NOTIFY securityLevelChanged)

public:
    explicit SecurityEmailHomeController(QObject* parent = nullptr);
    void onInit() override;

    bool emailBound() const { return security_items::isBound(_state.email); }
    bool showChange() const { return emailBound() && _state.boundCount > 1; }
    QString levelEmail() const { return _securityLevel ? _securityLevel->email.value_or(QString()) : QString(); }
    const std::optional<UserSecurityLevel>& securityLevel() const { return _securityLevel; }

    QCoro::Task<> _getSecurityLevel();
    QCoro::Task<> refreshData();
    Q_INVOKABLE void startRefresh();
    Q_INVOKABLE void handleChangeEmail();
    /// The risk dialog's message key for the current state, empty when none applies.
    QString riskContentKey() const;

Q_SIGNALS:
    void securityLevelChanged();

private:
    std::optional<UserSecurityLevel> _securityLevel;
};
