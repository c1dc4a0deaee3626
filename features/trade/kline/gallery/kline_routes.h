#pragma once
// The routes of the K-line settings screens and the chart gallery, until they join the app's route table.
#include "platform/router/router.h"

#include <QString>

inline const QString kKlineGalleryRoute = QStringLiteral("/debug/klineGallery");

void addKlineRoutes(Router& router);
