/*
 * Builds the team-level records from JSON and writes them back. Five come from their field tables
 * through one macro; the level notice is read by hand and either comes back whole or ends in an
 * AiFormatError. In the notice only addAmount and upgradeTime may be absent.
 */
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
    // The level and the flag must be there and of their kind: a notice that does not read is a failed load,
    // not a notice of level 0.
    const auto num = [&j](const char* key) {
        const QJsonValue v = j.value(QLatin1String(key));
        if (!v.isDouble())
            throw AiFormatError(std::string("level notice: ") + key + " is missing or not a number");
        // Cuts toward zero, so a level of 2.9 reads as 2. The upgradeTime branch refuses a
        // fraction before it calls this.
        return static_cast<qint64>(std::trunc(v.toDouble()));
    };
    VipLevelNoticeData r;
    r.addAmount = j.value(QLatin1String("addAmount")).toString();
    r.currentLevel = num("currentLevel");
    r.futureLevel = num("futureLevel");
    const QJsonValue up = j.value(QLatin1String("isLevelUp"));
    if (!up.isBool())
        throw AiFormatError("level notice: isLevelUp is missing or not a flag");
    r.isLevelUp = up.toBool();
    const QJsonValue time = j.value(QLatin1String("upgradeTime"));
    if (time.isDouble()) {
        if (time.toDouble() != std::trunc(time.toDouble()))
            throw AiFormatError("level notice: upgradeTime is not a whole hour");
        r.upgradeTime = num("upgradeTime");
    } else if (!time.isNull() && !time.isUndefined()) {
        // Null and a missing key pass as "no time"; a text such as "6" ends here.
        throw AiFormatError("level notice: upgradeTime is not a number");
    }
    return r;
}

QJsonObject VipLevelNoticeData::toJson() const
{
    // An unset upgradeTime is written as null, which fromJson reads back as unset.
    return {{"addAmount", addAmount}, {"currentLevel", currentLevel}, {"futureLevel", futureLevel}, {"isLevelUp", isLevelUp},
            {"upgradeTime", upgradeTime ? QJsonValue(*upgradeTime) : QJsonValue()}};
}

} // namespace team_level
