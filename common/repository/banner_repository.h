#pragma once
// The banner requests, read by several features; none shows the loading overlay. A failed request
// is quiet by default (the home's sections log it and keep what they show); a caller whose failure
// the user should hear of asks for the client's error snack bar instead.
#include "common/models/banner_models.h"

#include <QCoro/QCoroTask>
#include <optional>

class BannerRepository
{
public:
    enum class OnFailure {
        raise,  ///< nothing shown; the failure reaches the caller
        report, ///< the client's error snack bar, once, and nothing
    };

    /// GET "/v1/app/public/banner/listByApp" with type = 2.
    static QCoro::Task<std::optional<BannerListModel>> getBannerList();
    /// GET "/v1/app/public/banner/listNew" with the template code. Either way an answer that does not
    /// read as a banner list (a "ts" that is no integer) raises its format error.
    static QCoro::Task<std::optional<HomeBannerListModel>> getHomeBannerListNew(QString templateCode,
                                                                                OnFailure onFailure = OnFailure::raise);
    /// The AI bot list's banners ("app_aibotlist_banner") as banners; nothing without any, or after a
    /// failed request (which the client reports).
    static QCoro::Task<std::optional<BannerListModel>> getAIHomeAd();
    /// One item of that slot: texts trimmed and without backquotes (empty counts as none), the day
    /// picture whiteUrl → pic → blackPic, the night one blackUrl → blackPic → pic, the link
    /// domesticUrl → url, action type 0.
    static BannerModel _mapAiHomeBannerItemToBannerModel(const HomeBannerItem& item);
};
