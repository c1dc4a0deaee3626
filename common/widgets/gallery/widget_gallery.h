#pragma once
// The debug-only gallery of the shared components, as a route.
#include "platform/router/router.h"

#include <QString>

inline const QString kWidgetGalleryRoute = QStringLiteral("/debug/widgetGallery");

GetPage widgetGalleryPage();
/// Adds the gallery's route in debug builds; does nothing in release builds.
void addWidgetGalleryRoute(Router& router);
