#include "features/invite/invite_feature.h"

#include "features/account/controller/user_home_controller.h"
#include "features/invite/controller/invite_poster_sheets.h"
#include "platform/core/start_up_code.h"

RAVU_START_UP_CODE void installInviteFeature()
{
    UserHomeController::setShareSheetOpener([]() { return ShareInviteBottomDialog::show(); });
}
