/*
 * Defines the platform layer's categories; Qt's logging rules select them by these names.
 */
#include "platform/core/logging.h"

Q_LOGGING_CATEGORY(lcPlatform, "ravu.platform")
Q_LOGGING_CATEGORY(lcSettings, "ravu.settings")
Q_LOGGING_CATEGORY(lcSecure, "ravu.secure")
Q_LOGGING_CATEGORY(lcLifecycle, "ravu.lifecycle")
