#pragma once
// The chart gallery's debug route (the settings screens are in the route table).
#include "platform/router/router.h"

#include <QString>

inline const QString kKlineGalleryRoute = QStringLiteral("/debug/klineGallery");

void addKlineRoutes(Router& router);
