#pragma once
// The banner requests, read by several features. None shows the loading overlay or an error of its
// own: each gives nothing when the request failed or the answer does not have the expected shape.
#include "common/models/banner_models.h"

#include <QCoro/QCoroTask>
#include <optional>

class BannerRepository
{
public:
    /// GET "/v1/app/public/banner/listByApp" with type = 2.
    static QCoro::Task<std::optional<BannerListModel>> getBannerList();
    /// GET "/v1/app/public/banner/listNew" with the template code; a failed request raises.
    static QCoro::Task<std::optional<HomeBannerListModel>> getHomeBannerListNew(QString templateCode);
};
