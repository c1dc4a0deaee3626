#pragma once
// What the mobile and e-mail homes share: the bind states of the centre plus the security level
// record, fetched at open and again on pull-to-refresh.
#include "features/account/controller/security_center_home_controller.h"
#include "features/account/models/security_models.h"

class SecurityItemHomeController : public SecurityCenterHomeController
{
    Q_OBJECT

public:
    using SecurityCenterHomeController::SecurityCenterHomeController;
    void onInit() override;

    const std::optional<UserSecurityLevel>& securityLevel() const { return _securityLevel; }

    QCoro::Task<> _getSecurityLevel();
    QCoro::Task<> refreshData();
    Q_INVOKABLE void startRefresh();

Q_SIGNALS:
    void securityLevelChanged();

protected:
    std::optional<UserSecurityLevel> _securityLevel;
};
