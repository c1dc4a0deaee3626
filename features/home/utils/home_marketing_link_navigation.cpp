/*
 * Trims a marketing link, swaps one particular app link for its web address and hands the result
 * to the URL router.
 */
#include "features/home/utils/home_marketing_link_navigation.h"

#include "common/constant/h5_path.h"
#include "common/service/url_router_service.h"

QString HomeMarketingLinkNavigation::resolve(const QString& link)
{
    // The whole link must match, so the same link with a query attached stays unchanged.
    if (link == URLRouterService::appSchemes.first() + QStringLiteral("/token/mvq"))
        return H5Path::mvqEquityTokenUrl();
    return link;
}

QCoro::Task<> HomeMarketingLinkNavigation::open(QString link, std::optional<QString> title, std::optional<QString> userAgent)
{
    const QString trimmed = link.trimmed();
    if (trimmed.isEmpty())
        co_return;
    const QString target = resolve(trimmed);
    co_await URLRouterService::find()->handle(target, title, userAgent);
}
