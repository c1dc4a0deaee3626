/*
 * Registers the notice page's controller factory as a side effect of static initialisation.
 */
#include "features/my_team/controller/my_team_notify_controller.h"

#include "common/base/page_controller_binding.h"

namespace {
const bool kMyTeamNotifyControllerRegistered = PageControllerRegistry::add<MyTeamNotifyController>([] { return new MyTeamNotifyController; });
} // namespace
