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
    add(router, kKlineGalleryRoute, QStringLiteral("gallery/KlineGalleryPage.qml"));
    add(router, QStringLiteral("/kline/settings/land"), QStringLiteral("pages/charts/KlineLandStyle.qml"));
    const QList<QPair<QString, QString>> pages{{"/kline/settings/boll", "boll"}, {"/kline/settings/sar", "sar"},
                                               {"/kline/settings/macd", "macd"}, {"/kline/settings/kdj", "kdj"},
                                               {"/kline/settings/rsi", "rsi"},   {"/kline/settings/wr", "wr"},
                                               {"/kline/settings/obv", "obv"},   {"/kline/settings/stoch-rsi", "stochRSI"}};
    for (const auto& [route, kind] : pages)
        add(router, route, QStringLiteral("pages/line/IndicatorParamsPage.qml"), {{"kind", kind}});
}
