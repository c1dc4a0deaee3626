#pragma once
// Logging categories of the platform layer. Values of secrets never go into any of them.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPlatform)  // "ravu.platform"
Q_DECLARE_LOGGING_CATEGORY(lcSettings)  // "ravu.settings"
Q_DECLARE_LOGGING_CATEGORY(lcSecure)    // "ravu.secure"
Q_DECLARE_LOGGING_CATEGORY(lcLifecycle) // "ravu.lifecycle"
