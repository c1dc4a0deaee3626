#pragma once
// The edit-profile page as far as the security centre needs it: the account's name and id on the
// profile tab with the account switch, and the security settings list on the second tab.
#include "common/base/base_controller.h"

class UserEditProfileController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString userName READ userName NOTIFY userChanged)
    Q_PROPERTY(QString uid READ uid NOTIFY userChanged)

public:
    explicit UserEditProfileController(QObject* parent = nullptr);
    /// Registers a fresh SecuritySettingController for the security tab.
    void onInit() override;

    QString userName() const;
    QString uid() const;
    /// The account-switch sheet over this page.
    Q_INVOKABLE void _showSwitchAccountPage();

Q_SIGNALS:
    void userChanged();
};
