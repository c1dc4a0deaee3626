#include "features/trade/kline/gallery/kline_routes.h"

namespace {

void add(Router& router, const QString& name, const QString& qml)
{
    if (!router.hasRoute(name))
        router.addRoute(GetPage(name, QUrl(QStringLiteral("qrc:/App/features/trade/kline/") + qml)));
}

} // namespace

void addKlineRoutes(Router& router)
{
    add(router, kKlineGalleryRoute, QStringLiteral("gallery/KlineGalleryPage.qml"));
}
