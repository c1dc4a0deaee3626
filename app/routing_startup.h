#pragma once
// The deep-link service, which the routing layer owns (the URL router it hands links to comes with
// the initial binding). installRoutingStartupHooks() adds it to the start-up's navigation-services
// step, after whatever that step already runs.
void installRoutingStartupHooks();
/// What the hook does: registers the deep-link service once, with the start route it waits past.
void registerRoutingServices();
