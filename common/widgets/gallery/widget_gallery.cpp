#include "common/widgets/gallery/widget_gallery.h"

GetPage widgetGalleryPage()
{
    return GetPage(kWidgetGalleryRoute, QUrl(QStringLiteral("qrc:/App/common/widgets/gallery/WidgetGalleryPage.qml")));
}

void addWidgetGalleryRoute([[maybe_unused]] Router& router)
{
#ifndef NDEBUG
    if (!router.hasRoute(kWidgetGalleryRoute))
        router.addRoute(widgetGalleryPage());
#endif
}
