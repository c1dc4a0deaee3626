#pragma once
// A demo run (RAVU_DEMO_SIGN_IN, set by scripts/run --demo, the journeys and the benches) signs in as
// the sandbox's demo account and opens on the signed-in shell.

/// Whether this process is a demo run.
bool isDemoRun();
/// Before the app starts: a demo run marks the first-launch pages as seen, since they would only lead
/// to Log In. Does nothing in any other run.
void prepareDemoRun();
