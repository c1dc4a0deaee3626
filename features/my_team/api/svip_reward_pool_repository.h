#pragma once
// The SVIP reward pool's calls: the overview and the injection and release record pages, as the
// raw maps the pool page reads by key; nothing for a request that failed.
#include "features/my_team/models/team_level_records.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>
#include <optional>

struct SvipRewardPoolData
{
    std::optional<QJsonObject> overview;
    std::optional<QJsonObject> settleIn;
    std::optional<QJsonObject> settleOut;
    std::optional<team_level::VipLevelNoticeData> vipLevelNotice;
};

class SvipRewardPoolRepository
{
public:
    static inline const QString overviewPath = QStringLiteral("/v1/invest/edge-pool/overview");
    static inline const QString settleInPath = QStringLiteral("/v1/invest/edge-pool/settle-command/in");
    static inline const QString settleOutPath = QStringLiteral("/v1/invest/edge-pool/settle-command/out");
    static constexpr int pageSize = 10;

    /// The overview, both first pages and the level notice, asked at once and awaited together.
    static QCoro::Task<SvipRewardPoolData> fetchAll();
    static QCoro::Task<std::optional<QJsonObject>> getEdgePoolOverview();
    static QCoro::Task<std::optional<QJsonObject>> getEdgePoolSettleIn(int pageIndex = 1);
    static QCoro::Task<std::optional<QJsonObject>> getEdgePoolSettleOut(int pageIndex = 1);
};
