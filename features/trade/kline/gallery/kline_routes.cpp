#include "features/trade/kline/gallery/kline_routes.h"

namespace {

void add(Router& router, const QString& name, const QString& qml, QVariantMap properties = {})
{
    if (router.hasRoute(name))
        return;
    GetPage page(name, QUrl(QStringLiteral("qrc:/App/features/trade/kline/") + qml));
    page.pageProperties = std::move(properties);
    router.addRoute(std::move(page));
}

} // namespace

void addKlineRoutes(Router& router)
{
    // The settings pages are in the route table; only the debug gallery is added here.
    add(router, kKlineGalleryRoute, QStringLiteral("gallery/KlineGalleryPage.qml"));
}
