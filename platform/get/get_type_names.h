#pragma once
// What the service locator holds, by type name: the app wiring test checks the start-up's services.
#include <QStringList>

/// The types registered without a tag, by their C++ names (lazy ones included), sorted.
QStringList getRegisteredTypeNames();
