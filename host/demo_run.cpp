#include "host/demo_run.h"

#include "common/utils/storage/key_value_storage.h"
#include "features/main/onboarding/onboarding_controller.h"
#include "platform/core/home_modes.h"

#include <QtGlobal>

bool isDemoRun()
{
    return !qEnvironmentVariableIsEmpty("RAVU_DEMO_SIGN_IN");
}

void prepareDemoRun()
{
    if (!isDemoRun())
        return;
    // The store is opened ahead of the app's start, under the same owner-only rule it sets first.
    HomeModes::keepOwnerOnly();
    KeyValueStorage::instance().initialize();
    OnboardingController::saveLocalOnboardingKey();
}
