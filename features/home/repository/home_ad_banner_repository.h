#pragma once
// The home page's top advertisement: the first item of the "home_topad" slot.
#include "common/models/banner_models.h"

#include <QCoro/QCoroTask>
#include <optional>

class HomeAdBannerRepository
{
public:
    /// Nothing when the slot is empty or the request fails (logged, not raised).
    static QCoro::Task<std::optional<HomeBannerItem>> getHomeAdBanner();
};
