#pragma once
// The start-up's navigation services that the routing layer owns: the URL router with its standard
// handlers and the deep-link service. installRoutingStartupHooks() adds them to the start-up's
// navigation-services step, after whatever that step already runs.
void installRoutingStartupHooks();
/// What the hook does: registers the URL router (with its two standard handlers) and the
/// deep-link service, each once.
void registerRoutingServices();
