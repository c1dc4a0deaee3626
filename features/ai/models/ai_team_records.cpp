#include "features/ai/models/ai_team_records.h"

#include "features/ai/models/ai_profit_records.h"

AI_RECORD_DEFINE(TeamProfitListEntity, AI_FIELDS_TeamProfitListEntity)
AI_RECORD_DEFINE(TeamProfitGetInfoEntity, AI_FIELDS_TeamProfitGetInfoEntity)
AI_RECORD_DEFINE(TeamProfitUserDayProfitList, AI_FIELDS_TeamProfitUserDayProfitList)
AI_RECORD_DEFINE(TeamProfitUserEntity, AI_FIELDS_TeamProfitUserEntity)
AI_RECORD_DEFINE(TeamProfitUserTotalEntity, AI_FIELDS_TeamProfitUserTotalEntity)
AI_RECORD_DEFINE(TeamProfitUserDetailEntity, AI_FIELDS_TeamProfitUserDetailEntity)
AI_RECORD_DEFINE(TeamYestRptInfoEntity, AI_FIELDS_TeamYestRptInfoEntity)
AI_RECORD_DEFINE(TeamYestRptPageItems, AI_FIELDS_TeamYestRptPageItems)
AI_RECORD_DEFINE(TeamYestRptPageEntity, AI_FIELDS_TeamYestRptPageEntity)
AI_RECORD_DEFINE(TopUserPerformanceStatsAddTopUser, AI_FIELDS_TopUserPerformanceStatsAddTopUser)
AI_RECORD_DEFINE(TopUserPerformanceStatsEntity, AI_FIELDS_TopUserPerformanceStatsEntity)
AI_RECORD_DEFINE(NewOrdersDistributionItemsDistribution, AI_FIELDS_NewOrdersDistributionItemsDistribution)
AI_RECORD_DEFINE(NewOrdersDetailItems, AI_FIELDS_NewOrdersDetailItems)
AI_RECORD_DEFINE(NewOrdersDetailEntity, AI_FIELDS_NewOrdersDetailEntity)
AI_RECORD_DEFINE(MyTeamUserInfoData, AI_FIELDS_MyTeamUserInfoData)
AI_RECORD_DEFINE(Type1VipLevelEntity, AI_FIELDS_Type1VipLevelEntity)
AI_RECORD_DEFINE(TeamDertailEntity, AI_FIELDS_TeamDertailEntity)
AI_RECORD_DEFINE(YesProfitEntity, AI_FIELDS_YesProfitEntity)
AI_RECORD_DEFINE(TeamOrderItems, AI_FIELDS_TeamOrderItems)
AI_RECORD_DEFINE(TeamOrderEntity, AI_FIELDS_TeamOrderEntity)

QList<SeriesData> TeamProfitUserEntity::getFlSpotList() const
{
    QList<SeriesData> out;
    const auto real = [](const AiAny& v) { return ProfitPersonDailyIncomeEntity::_toDouble(v); };
    for (const TeamProfitUserDayProfitList& d : dayProfitList.value_or(QList<TeamProfitUserDayProfitList>()))
        out.append(SeriesData(ai_profit::dateOf(d.profitDate), real(d.indirectProfit), real(d.directProfit),
                              real(d.levelDiffProfit), real(d.peerProfit)));
    return out;
}

MyTeamMemberRelationData MyTeamMemberRelationData::fromJson(const QJsonObject& json, AiReadMode mode)
{
    MyTeamMemberRelationData r;
    r.referralType = ak::Text::read(json.value(QLatin1String("referralType")), mode, "referralType").value_or(QString());
    r.level = ak::Integer::read(json.value(QLatin1String("level")), mode, "level").value_or(0);
    return r;
}

QJsonObject MyTeamMemberRelationData::toJson() const
{
    return {{QStringLiteral("referralType"), referralType}, {QStringLiteral("level"), level}};
}

OrderedJson MyTeamMemberRelationData::toOrderedJson() const
{
    OrderedJson out = OrderedJson::object();
    out["referralType"] = referralType.toStdString();
    out["level"] = level;
    return out;
}
