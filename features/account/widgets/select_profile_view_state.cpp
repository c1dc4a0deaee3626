#include "features/account/widgets/select_profile_view_state.h"

#include "features/account/controller/edit_profile_controller.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

SelectProfileViewState::SelectProfileViewState(QObject* parent)
    : QObject(parent), _editProfileController(Get::tryFind<EditProfileController>())
{
}

void SelectProfileViewState::setTabIndex(int index)
{
    if (index < 0 || index > 1)
        return;
    updateProperty(this, _tabIndex, index, &SelectProfileViewState::changed);
}

void SelectProfileViewState::setSelectedDefaultAvatar(const QString& url)
{
    updateProperty(this, _selectedDefaultAvatar, url, &SelectProfileViewState::changed);
}

void SelectProfileViewState::setUploadedImagePath(const QString& path)
{
    updateProperty(this, _uploadedImagePath, path, &SelectProfileViewState::changed);
}

bool SelectProfileViewState::canConfirm() const
{
    return _tabIndex == 1 ? !_uploadedImagePath.isEmpty() : !_selectedDefaultAvatar.isEmpty();
}

QStringList SelectProfileViewState::defaultAvatars()
{
    return EditProfileController::defaultAvatars();
}

bool SelectProfileViewState::confirm()
{
    if (!canConfirm())
        return false;
    const bool isDefault = _tabIndex == 0;
    const QString value = isDefault ? _selectedDefaultAvatar : _uploadedImagePath;
    Router::instance().closeBottomSheet();
    if (!_editProfileController)
        _editProfileController = Get::tryFind<EditProfileController>();
    if (!_editProfileController)
        return false;
    _editProfileController->chooseAvatar(value, isDefault);
    return true;
}
