#pragma once
// The home page's requests. None shows the loading overlay or an error of its own: each gives
// nothing when the request failed or the answer does not have the expected shape, and the home
// controller keeps what it shows.
#include "common/repository/banner_repository.h"
#include "features/home/models/home_models.h"
#include "features/message/models/official_info.h"

#include <QCoro/QCoroTask>
#include <optional>

struct ActivitySwitch
{
    bool enable = false;
    QString path;
};

class HomeRepository
{
public:
    /// GET "/v1/spot/balance/balance/total": the total in USDT (and BTC when given), signed in only.
    static QCoro::Task<std::optional<QJsonObject>> getTotalAssetsBalance();
    /// GET "/v1/invite/vip/configList": the objects of "data".
    static QCoro::Task<QList<TeamVipConfigEntity>> getVipConfigList();
    /// GET "/v1/invite/team/level/notice": "currentLevel".
    static QCoro::Task<std::optional<qint64>> getVipCurrentLevel();
    /// GET "/v1/activity/public/act/switch".
    static QCoro::Task<std::optional<ActivitySwitch>> getActivitySwitch();
    /// GET "/v1/public/im/common/official_info".
    static QCoro::Task<std::optional<OfficialInfo>> getOfficialInfo();
    /// GET "/v1/message/public/letter-notice/group" (accountId when signed in).
    static QCoro::Task<std::optional<QList<HomeLetterCategory>>> getMessageCategories(qint64 accountId);
};
