#pragma once
// Fills the injection points that the app's own start-up owns: the services the web bridge and
// the flash-sale entry ask of other features, the pop-up link handler, the push layer's tap
// handler, the sign-in controller's hooks, the route guard's tab index, and the card flow's events
// on the app-wide message bus. The app entry runs it before the start-up.
//
// Every injection point reports to InjectionPoints when it is set; app/injection_points.tsv lists
// each of them with where it is filled, and the app wiring test checks both against a production
// start (docs/architecture.md, "Adding things": an injection point).
void installAppWiring();

/// The services common/ and the lower features ask of the features above them: the sign-in session
/// (the user service's restore, the sign-out on a 401, the passkey check), the spot balances, the
/// analytics' user parameters, the asset tabs' AI pledge statuses, whether the tab shell is up, the
/// coupon chooser's product names and the withdrawal's pop-up. Part of installAppWiring; tests that
/// need them call it alone.
void installCommonServices();

/// The widget gallery's sections of the features (the trade kit, the invite kit). Part of
/// installAppWiring; the gallery's test calls it alone.
void installWidgetGallerySections();
