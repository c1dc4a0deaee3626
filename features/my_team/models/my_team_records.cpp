#include "features/my_team/models/my_team_records.h"

#include "common/extensions/number_format_extension.h"
#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"
#include "platform/core/ordered_json.h"

#include <QJsonDocument>
#include <cmath>

AI_RECORD_DEFINE(MyTeamPieChartData, MT_FIELDS_MyTeamPieChartData)
AI_RECORD_DEFINE(MyTeamMemberPieChat2Data, MT_FIELDS_MyTeamMemberPieChat2Data)
AI_RECORD_DEFINE(MyTeamBarChart2DataDailyProfitTrend, MT_FIELDS_MyTeamBarChart2DataDailyProfitTrend)
AI_RECORD_DEFINE(MyTeamBarChart2Data, MT_FIELDS_MyTeamBarChart2Data)
AI_RECORD_DEFINE(MyTeamLineChart2DataTotalProfitTrend, MT_FIELDS_MyTeamLineChart2DataTotalProfitTrend)
AI_RECORD_DEFINE(MyTeamLineChart2Data, MT_FIELDS_MyTeamLineChart2Data)
AI_RECORD_DEFINE(TeamPerformanceInfoEntity, MT_FIELDS_TeamPerformanceInfoEntity)
AI_RECORD_DEFINE(TeamYesContributeInfoEntity, MT_FIELDS_TeamYesContributeInfoEntity)
AI_RECORD_DEFINE(AiCurrentListItemDataOrderInfoList, MT_FIELDS_AiCurrentListItemDataOrderInfoList)
AI_RECORD_DEFINE(AiCurrentListItemData, MT_FIELDS_AiCurrentListItemData)
AI_RECORD_DEFINE(AiRegularListItemDataOrderInfoList, MT_FIELDS_AiRegularListItemDataOrderInfoList)
AI_RECORD_DEFINE(AiRegularListItemData, MT_FIELDS_AiRegularListItemData)
AI_RECORD_DEFINE(AiRegularSelectBeanData, MT_FIELDS_AiRegularSelectBeanData)

// ---- tolerant reader

namespace team_tolerant {

qint64 _toInt(const QJsonValue& value)
{
    return json_record::truncatedIntegerOrTextValue(value).value_or(0);
}

double _toDouble(const QJsonValue& value)
{
    return json_record::numberOrTextValue(value).value_or(0.0);
}

std::optional<bool> _toBoolFlag(const QJsonValue& value)
{
    if (ai_kind::isNone(value))
        return std::nullopt;
    if (value.isBool())
        return value.toBool();
    if (value.isDouble()) {
        if (value.toDouble() == 1)
            return true;
        if (value.toDouble() == 0)
            return false;
    }
    const QString t = value.toString().trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("1"))
        return true;
    if (t == QLatin1String("false") || t == QLatin1String("0"))
        return false;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (ok && d == 1)
        return true;
    if (ok && d == 0)
        return false;
    return std::nullopt;
}

} // namespace team_tolerant

#define MT_MEMBER_INFO_FIELDS(I, D, B)                                                                          \
    I(vip4Num) I(vip5Num) I(directNum) I(openAiNum) I(lastDirectNum) I(userId) I(duringAiNum) I(lastInDirectNum) \
    D(totalPerformance) I(lastTotalNum) I(joinAiNum) I(teamVipNum) I(totalNum) I(inDirectNum) I(selfFund)         \
    I(vip6Num) I(vip0Num) I(vip3Num) I(vip1Num) I(vip2Num) I(teamDirectNum) B(isUpDirectNum) B(isUpSelfFund)      \
    B(isUpTotalPerformance)

namespace {
} // namespace

MyTeamUserMemberInfoData MyTeamUserMemberInfoData::fromJson(const QJsonObject& j)
{
    using namespace team_tolerant;
    MyTeamUserMemberInfoData r;
#define MT_I(n) r.n = _toInt(j.value(QLatin1String(#n)));
#define MT_D(n) r.n = _toDouble(j.value(QLatin1String(#n)));
#define MT_B(n) r.n = _toBoolFlag(j.value(QLatin1String(#n)));
    MT_MEMBER_INFO_FIELDS(MT_I, MT_D, MT_B)
#undef MT_I
#undef MT_D
#undef MT_B
    return r;
}

QJsonObject MyTeamUserMemberInfoData::toJson() const
{
    QJsonObject o;
#define MT_I(n) o.insert(QLatin1String(#n), n);
#define MT_B(n) o.insert(QLatin1String(#n), valueOrNull(n));
    MT_MEMBER_INFO_FIELDS(MT_I, MT_I, MT_B)
#undef MT_I
#undef MT_B
    return o;
}

OrderedJson MyTeamUserMemberInfoData::toOrderedJson() const
{
    OrderedJson o = OrderedJson::object();
#define MT_N(n) o[#n] = n;
#define MT_B(n)            \
    if (n)                 \
        o[#n] = *n;        \
    else                   \
        o[#n] = nullptr;
    MT_MEMBER_INFO_FIELDS(MT_N, MT_N, MT_B)
#undef MT_N
#undef MT_B
    return o;
}

qint64 MyTeamUserMemberInfoData::vipNum(int n) const
{
    switch (n) {
    case 0: return vip0Num;
    case 1: return vip1Num;
    case 2: return vip2Num;
    case 3: return vip3Num;
    case 4: return vip4Num;
    case 5: return vip5Num;
    case 6: return vip6Num;
    default: return 0;
    }
}

namespace {

using json_record::custom;
using Invite = MyTeamInviteDetailData;
const json_record::Fields<Invite> inviteFields{
    custom("isUpLine", &Invite::isUpLine, &team_tolerant::_toBoolFlag),
    custom("downUserNum", &Invite::downUserNum, &team_tolerant::_toInt),
    custom("totalDownUserNum", &Invite::totalDownUserNum, &team_tolerant::_toInt),
    custom("isUpLine2", &Invite::isUpLine2, &team_tolerant::_toBoolFlag),
    custom("downUserNum2", &Invite::downUserNum2, &team_tolerant::_toInt),
    custom("totalDownUserNum2", &Invite::totalDownUserNum2, &team_tolerant::_toInt)};

} // namespace

MyTeamInviteDetailData MyTeamInviteDetailData::fromJson(const QJsonObject& j)
{
    return inviteFields.read(j);
}

QJsonObject MyTeamInviteDetailData::toJson() const
{
    return inviteFields.write(*this, json_record::Absent::null);
}

OrderedJson MyTeamInviteDetailData::toOrderedJson() const
{
    return inviteFields.writeOrdered(*this, json_record::Absent::null);
}

QList<QPointF> ChartDataProcessor::processTransactions(const QList<MyTeamLineChart2DataTotalProfitTrend>& trend)
{
    QList<QPointF> out;
    out.reserve(trend.size());
    for (const MyTeamLineChart2DataTotalProfitTrend& t : trend)
        out.append(QPointF(static_cast<double>(t.date.value_or(0)), static_cast<double>(t.amount.value_or(0))));
    return out;
}
