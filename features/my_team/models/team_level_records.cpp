#include "features/my_team/models/team_level_records.h"

#include <cmath>

namespace team_level {

AI_RECORD_DEFINE(TeamVipConfigEntity, MT_FIELDS_TeamVipConfigEntity)
AI_RECORD_DEFINE(LevelStatisticsData, MT_FIELDS_LevelStatisticsData)
AI_RECORD_DEFINE(InvestSummaryByAllUserData, MT_FIELDS_InvestSummaryByAllUserData)
AI_RECORD_DEFINE(MyTeamIncomeAnalysisData, MT_FIELDS_MyTeamIncomeAnalysisData)
AI_RECORD_DEFINE(PartitionData, MT_FIELDS_PartitionData)

VipLevelNoticeData VipLevelNoticeData::fromJson(const QJsonObject& j)
{
    VipLevelNoticeData r;
    const auto num = [&j](const char* key) { return static_cast<qint64>(std::trunc(j.value(QLatin1String(key)).toDouble())); };
    r.addAmount = j.value(QLatin1String("addAmount")).toString();
    r.currentLevel = num("currentLevel");
    r.futureLevel = num("futureLevel");
    r.isLevelUp = j.value(QLatin1String("isLevelUp")).toBool();
    if (j.value(QLatin1String("upgradeTime")).isDouble())
        r.upgradeTime = num("upgradeTime");
    return r;
}

QJsonObject VipLevelNoticeData::toJson() const
{
    return {{"addAmount", addAmount}, {"currentLevel", currentLevel}, {"futureLevel", futureLevel}, {"isLevelUp", isLevelUp},
            {"upgradeTime", upgradeTime ? QJsonValue(*upgradeTime) : QJsonValue()}};
}

} // namespace team_level
