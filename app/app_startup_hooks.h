#pragma once
// The app's own start-up hooks: the services of other areas that join the start-up sequence at its
// fixed points (see StartupHooks). The app entry installs them before the start-up runs; a hook left
// empty is skipped.
void installAppStartupHooks();
