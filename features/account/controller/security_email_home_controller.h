#pragma once
// The e-mail home: the bound address, and the way to replace it when enough other items are on.
#include "features/account/controller/security_item_home_controller.h"
#include "features/account/models/security_models.h"

class SecurityEmailHomeController : public SecurityItemHomeController
{
    Q_OBJECT
    Q_PROPERTY(bool emailBound READ emailBound NOTIFY bindStateChanged)
    Q_PROPERTY(bool showChange READ showChange NOTIFY bindStateChanged)
    Q_PROPERTY(QString levelEmail READ levelEmail NOTIFY securityLevelChanged)

public:
    explicit SecurityEmailHomeController(QObject* parent = nullptr);

    bool emailBound() const { return security_items::isBound(_state.email); }
    bool showChange() const { return emailBound() && _state.boundCount > 1; }
    QString levelEmail() const { return _securityLevel ? _securityLevel->email.value_or(QString()) : QString(); }

    Q_INVOKABLE void handleChangeEmail();
    /// The risk dialog's message key for the current state, empty when none applies.
    QString riskContentKey() const;
};
