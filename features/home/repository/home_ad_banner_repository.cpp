/*
 * Asks the banner repository for one slot and reduces the answer to its first item; a missing
 * answer, missing data, an empty list and a caught std::exception all end in the same nullopt.
 */
#include "features/home/repository/home_ad_banner_repository.h"

#include "common/log/logger.h"
#include "common/repository/banner_repository.h"

QCoro::Task<std::optional<HomeBannerItem>> HomeAdBannerRepository::getHomeAdBanner()
{
    try {
        const auto answer = co_await BannerRepository::getHomeBannerListNew(QStringLiteral("home_topad"));
        if (answer && answer->data && !answer->data->isEmpty())
            co_return answer->data->first();
    } catch (const std::exception& e) {
        logger.w(QStringLiteral("home: the top advert did not load: ") + QString::fromUtf8(e.what()));
    }
    co_return std::nullopt;
}
