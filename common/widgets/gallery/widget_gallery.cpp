/*
 * Provides the gallery's route and keeps the extra sections in one function-local static list,
 * which setSections replaces as a whole and sections returns.
 */
#include "common/widgets/gallery/widget_gallery.h"

#include "platform/core/injection_points.h"

namespace {

QList<QUrl>& installed()
{
    static QList<QUrl> sections;
    return sections;
}

} // namespace

GetPage widgetGalleryPage()
{
    return GetPage(kWidgetGalleryRoute, QUrl(QStringLiteral("qrc:/App/common/widgets/gallery/WidgetGalleryPage.qml")));
}

void addWidgetGalleryRoute([[maybe_unused]] Router& router)
{
#ifndef NDEBUG
    // Keeps a second call on the same router from adding the route twice.
    if (!router.hasRoute(kWidgetGalleryRoute))
        router.addRoute(widgetGalleryPage());
#endif
}

void WidgetGallery::setSections(QList<QUrl> sections)
{
    installed() = std::move(sections);
    InjectionPoints::report(QStringLiteral("WidgetGallery::setSections"), !installed().isEmpty());
}

QList<QUrl> WidgetGallery::sections()
{
    return installed();
}
