/*
 * Drives the developer page by opening routes and by keeping one text that describes the current
 * sign-in. Both the sign-out action and the information button end in showUserInformation(), which
 * rebuilds the text from the user service and emits infoChanged. Sign-out is asynchronous, so its
 * text is rebuilt after the session has been cleared.
 */
#include "features/account/controller/user_profile_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/constant/router_name.h"
#include "common/log/logger.h"
#include "common/service/user_service.h"
#include "common/utils/navigation.h"
#include "features/account/controller/account_flow.h"
#include "features/account/login/authorize_controller.h"

#include <QPointer>

namespace {

// Registration is a side effect of initialising this constant, so nothing in the class has to call
// it.
const bool kUserProfileControllerRegistered = PageControllerRegistry::add<UserProfileController>([] { return new UserProfileController(); });

} // namespace

void UserProfileController::registerUser()
{
    Navigation::replace(QStringLiteral("/register/registerCountry"));
}

void UserProfileController::login()
{
    Navigation::open(kLoginRoute);
}

void UserProfileController::logout()
{
    // The page travels as a coroutine parameter, not a capture: the lambda object is gone after
    // this statement, while parameters live on in the coroutine frame.
    account_flow::start([](QPointer<UserProfileController> self) -> QCoro::Task<> {
        (void)co_await AuthorizeController::instance().logout();
        // The page may be destroyed during the sign-out; the QPointer is then null.
        if (self)
            self->showUserInformation();
    }(this));
}

void UserProfileController::scan()
{
    Navigation::open(QStringLiteral("/qrcodeScan"));
}

void UserProfileController::userInformationTapped()
{
    const UserService* user = Get::tryFind<UserService>();
    logger.d(QStringLiteral("context.themeColors.cyan3isLogin>>>>:") + (user && user->isLogin() ? QStringLiteral("true") : QStringLiteral("false")));
    showUserInformation();
}

void UserProfileController::showUserInformation()
{
    const UserService* user = Get::tryFind<UserService>();
    const bool signedIn = user && user->isLogin();
    QString text = QStringLiteral("isLogin: ") + (signedIn ? QStringLiteral("true") : QStringLiteral("false"));
    if (signedIn) {
        const auto id = user->userInfo().userId();
        text += QStringLiteral("\nname: ") + user->userInfo().displayUserName() + QStringLiteral("\nuserId: ") +
                (id ? QString::number(*id) : QStringLiteral("-"));
    }
    _info = text;
    Q_EMIT infoChanged();
}
