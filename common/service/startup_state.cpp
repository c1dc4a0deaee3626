/*
 * Holds the start-up hooks and the push token as function-local statics, created on first use.
 */
#include "common/service/startup_state.h"

#include "platform/get/reactive.h"

StartupHooks& StartupState::hooks()
{
    static StartupHooks hooks;
    return hooks;
}

Rx<std::optional<QString>>& StartupState::fcmToken()
{
    static Rx<std::optional<QString>> token;
    return token;
}
