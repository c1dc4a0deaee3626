#pragma once
// What the start prepares for the first screens ("/splash", "/onboarding") before any page exists;
// their controllers come with the initial binding, the pages are in the route table.

#include <QList>
#include <QUrl>

/// Starts decoding the picture the first screen shows (the splash clip's, or the first onboarding
/// page's on a first start) while the rest of the start-up runs. Needs the key-value store.
void prefetchFirstScreenStill();

/// The QML files the first screen builds on this start beyond its page (the onboarding pages on a
/// first start), to compile ahead with the root. Needs the key-value store.
QList<QUrl> firstScreenExtraQml();
