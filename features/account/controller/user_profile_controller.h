#pragma once
// The developer page ("/userProfile"): shortcuts to the account flows and what the user service holds.
#include "common/base/base_controller.h"

class UserProfileController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString info READ info NOTIFY infoChanged)

public:
    explicit UserProfileController(QObject* parent = nullptr) : BaseController(parent) {}

    QString info() const { return _info; }

    Q_INVOKABLE void registerUser();
    Q_INVOKABLE void login();
    Q_INVOKABLE void logout();
    Q_INVOKABLE void scan();
    /// Shows the sign-in state and the user's display name and id.
    Q_INVOKABLE void showUserInformation();
    /// "User Information": the sign-in flag to the debug log, then the information.
    Q_INVOKABLE void userInformationTapped();

Q_SIGNALS:
    void infoChanged();

private:
    QString _info;
};
