/*
 * Hands the user home controller a callback; the sheet opens only when it runs.
 */
#include "features/invite/invite_feature.h"

#include "features/account/controller/user_home_controller.h"
#include "features/invite/controller/invite_poster_sheets.h"

void installInviteFeature()
{
    UserHomeController::setShareSheetOpener([]() { return ShareInviteBottomDialog::show(); });
}
