/*
 * Supplies the edit-profile page with the account's name and id, read from UserService at each
 * call without keeping a copy, and registers the controller its security tab uses.
 */
#include "features/account/controller/user_edit_profile_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/service/user_service.h"
#include "features/account/account_setup.h"
#include "features/account/controller/security_center_home_controller.h"
#include "platform/get/get.h"

namespace {

// The constant only exists for its initialiser, which registers the factory during static
// initialisation.
const bool kRegistered =
    PageControllerRegistry::add<UserEditProfileController>([] { return new UserEditProfileController(); });

} // namespace

UserEditProfileController::UserEditProfileController(QObject* parent) : BaseController(parent) {}

void UserEditProfileController::onInit()
{
    BaseController::onInit();
    Get::put(new SecuritySettingController());
}

QString UserEditProfileController::userName() const
{
    const UserService* user = Get::tryFind<UserService>();
    // A missing service and a missing name both end as empty text.
    return user ? user->userInfo().userName().value_or(QString()) : QString();
}

QString UserEditProfileController::uid() const
{
    const UserService* user = Get::tryFind<UserService>();
    if (!user)
        return {};
    const std::optional<qint64> id = user->userInfo().userId();
    // An absent id becomes empty text, not "0".
    return id ? QString::number(*id) : QString();
}

void UserEditProfileController::_showSwitchAccountPage()
{
    openSwitchAccountSheet();
}
