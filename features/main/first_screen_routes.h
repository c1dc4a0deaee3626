#pragma once
// The controllers the start registers for the first screens ("/splash", "/onboarding", the tab shell
// "/") before any page exists; the pages themselves are in the route table.

#include <QList>
#include <QUrl>

/// The splash, onboarding and navigation controllers, registered once for the process.
void registerFirstScreenControllers();

/// Starts decoding the picture the first screen shows (the splash clip's, or the first onboarding
/// page's on a first start) while the rest of the start-up runs. Needs the key-value store.
void prefetchFirstScreenStill();

/// The QML files the first screen builds on this start beyond its page (the onboarding pages on a
/// first start), to compile ahead with the root. Needs the key-value store.
QList<QUrl> firstScreenExtraQml();
