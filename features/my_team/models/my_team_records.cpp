#include "features/my_team/models/my_team_records.h"

#include "common/extensions/number_format_extension.h"
#include "platform/core/ordered_json.h"

#include <QJsonDocument>
#include <cmath>

AI_RECORD_DEFINE(MyTeamMemberBeanDataSort, MT_FIELDS_MyTeamMemberBeanDataSort)
AI_RECORD_DEFINE(MyTeamMemberBeanDataPageableSort, MT_FIELDS_MyTeamMemberBeanDataSort)
AI_RECORD_DEFINE(MyTeamMemberBeanDataPageable, MT_FIELDS_MyTeamMemberBeanDataPageable)
AI_RECORD_DEFINE(MyTeamMemberBeanDataContent, MT_FIELDS_MyTeamMemberBeanDataContent)
AI_RECORD_DEFINE(MyTeamMemberBeanData, MT_FIELDS_MyTeamMemberBeanData)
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

namespace {

QString textOf(const AiAny& v)
{
    return v.has_value() ? v.text() : QStringLiteral("null");
}
QString amount(const AiAny& v)
{
    return StringDecimalExtension::formatDownOrZeroStr(textOf(v), 4);
}
QString percent(const QString& text)
{
    return StringDecimalExtension::formatDownOrZeroStr(text, 2) + QLatin1Char('%');
}

} // namespace

QString MyTeamMemberBeanDataContent::VipContributionProfit() const
{
    if (referralType.isText() && referralType.text() == QLatin1String("INDIRECT"))
        return amount(indirectContributionProfit);
    if (referralType.isText() && referralType.text() == QLatin1String("OTHER"))
        return QStringLiteral("0.00");
    return amount(directContributionProfit);
}

QString MyTeamMemberBeanDataContent::VipContributionProfitDiff() const
{
    if (referralType.isText() && referralType.text() == QLatin1String("INDIRECT"))
        return amount(indirectContributionProfitDiff);
    if (referralType.isText() && referralType.text() == QLatin1String("OTHER"))
        return QStringLiteral("0.00");
    return amount(directContributionProfitDiff);
}

QString MyTeamMemberBeanDataContent::VipContributionProfitPercent() const
{
    if (referralType.isText() && referralType.text() == QLatin1String("INDIRECT"))
        return percent(textOf(indirectContributionProfitPercent));
    if (referralType.isText() && referralType.text() == QLatin1String("OTHER"))
        return QStringLiteral("0.00%");
    return percent(directContributionProfitPercent ? QString::number(*directContributionProfitPercent) : QStringLiteral("null"));
}

QString MyTeamMemberBeanDataContent::ContributionProfit() const
{
    const bool rating = vipDiff.isText() && vipDiff.text() == QLatin1String("RATING");
    return amount(rating ? PeerContributionProfit : extremeContributionProfit);
}

QString MyTeamMemberBeanDataContent::ContributionProfitDiff() const
{
    const bool rating = vipDiff.isText() && vipDiff.text() == QLatin1String("RATING");
    return amount(rating ? PeerContributionProfitDiff : extremeContributionProfitDiff);
}

QString MyTeamMemberBeanDataContent::ContributionProfitPercent() const
{
    const bool rating = vipDiff.isText() && vipDiff.text() == QLatin1String("RATING");
    return percent(textOf(rating ? PeerContributionProfitDiffPercent : extremeContributionProfitPercent));
}

QString MyTeamMemberBeanDataContent::toJsonText() const
{
    // Written in field order so the text reads as the table lists it.
    OrderedJson o = OrderedJson::object();
    const QJsonObject j = toJson();
#define MT_ORDERED_KEY(K, name) o[#name] = toOrderedJson(j.value(QLatin1String(#name)));
    MT_FIELDS_MyTeamMemberBeanDataContent(MT_ORDERED_KEY)
#undef MT_ORDERED_KEY
    return dumpCompactString(o);
}

std::optional<MyTeamMemberBeanDataContent> MyTeamMemberBeanDataContent::fromJsonText(const QString& text)
{
    const QJsonDocument doc = parseJsonDocument(text.toUtf8());
    if (!doc.isObject())
        return std::nullopt;
    try {
        return fromJson(doc.object());
    } catch (const RecordParseError&) {
        return std::nullopt;
    }
}

// ---- optional reader

namespace {

void optionalKind(const QJsonValue& v, bool ok, const char* key)
{
    if (!ai_kind::isNone(v) && !ok)
        ai_kind::wrongKind(AiReadMode::strict, key, "another kind");
}
qint64 optInt(const QJsonObject& j, const char* key)
{
    const QJsonValue v = j.value(QLatin1String(key));
    optionalKind(v, v.isDouble(), key);
    return v.isDouble() ? static_cast<qint64>(std::trunc(v.toDouble())) : 0;
}
double optReal(const QJsonObject& j, const char* key)
{
    const QJsonValue v = j.value(QLatin1String(key));
    optionalKind(v, v.isDouble(), key);
    return v.isDouble() ? v.toDouble() : 0.0;
}

} // namespace

MyTeamUserProfitInfoData MyTeamUserProfitInfoData::fromJson(const QJsonObject& j)
{
    MyTeamUserProfitInfoData r;
    r.uid = optInt(j, "uid");
    r.level = optInt(j, "level");
    const QJsonValue name = j.value(QLatin1String("levelName"));
    optionalKind(name, name.isString(), "levelName");
    r.levelName = name.toString();
    r.yesterdayEarnings = optReal(j, "yesterdayEarnings");
    r.thirtyDayEarnings = optReal(j, "thirtyDayEarnings");
    r.totalEarnings = optReal(j, "totalEarnings");
    return r;
}

QJsonObject MyTeamUserProfitInfoData::toJson() const
{
    return {{"uid", uid}, {"level", level}, {"levelName", levelName}, {"yesterdayEarnings", yesterdayEarnings},
            {"thirtyDayEarnings", thirtyDayEarnings}, {"totalEarnings", totalEarnings}};
}

// ---- tolerant reader

namespace team_tolerant {

namespace {
QString textForm(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: return QStringLiteral("0");
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: return ai_num::shortestText(v.toDouble());
    case QJsonValue::String: return v.toString();
    default: return QString();
    }
}
} // namespace

qint64 _toInt(const QJsonValue& value)
{
    if (value.isDouble()) {
        const double d = std::trunc(value.toDouble());
        return std::isfinite(d) && std::abs(d) < 9.2e18 ? static_cast<qint64>(d) : 0;
    }
    bool ok = false;
    const qint64 n = textForm(value).toLongLong(&ok);
    return ok ? n : 0;
}

double _toDouble(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    bool ok = false;
    const double d = textForm(value).toDouble(&ok);
    return ok ? d : 0.0;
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
    const QString t = textForm(value).trimmed().toLower();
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
QJsonValue flagJson(const std::optional<bool>& b)
{
    return b ? QJsonValue(*b) : QJsonValue();
}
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
#define MT_B(n) o.insert(QLatin1String(#n), flagJson(n));
    MT_MEMBER_INFO_FIELDS(MT_I, MT_I, MT_B)
#undef MT_I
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

MyTeamInviteDetailData MyTeamInviteDetailData::fromJson(const QJsonObject& j)
{
    using namespace team_tolerant;
    MyTeamInviteDetailData r;
    r.isUpLine = _toBoolFlag(j.value(QLatin1String("isUpLine")));
    r.downUserNum = _toInt(j.value(QLatin1String("downUserNum")));
    r.totalDownUserNum = _toInt(j.value(QLatin1String("totalDownUserNum")));
    r.isUpLine2 = _toBoolFlag(j.value(QLatin1String("isUpLine2")));
    r.downUserNum2 = _toInt(j.value(QLatin1String("downUserNum2")));
    r.totalDownUserNum2 = _toInt(j.value(QLatin1String("totalDownUserNum2")));
    return r;
}

QJsonObject MyTeamInviteDetailData::toJson() const
{
    return {{"isUpLine", flagJson(isUpLine)},   {"downUserNum", downUserNum},   {"totalDownUserNum", totalDownUserNum},
            {"isUpLine2", flagJson(isUpLine2)}, {"downUserNum2", downUserNum2}, {"totalDownUserNum2", totalDownUserNum2}};
}

QList<QPointF> ChartDataProcessor::processTransactions(const QList<MyTeamLineChart2DataTotalProfitTrend>& trend)
{
    QList<QPointF> out;
    out.reserve(trend.size());
    for (const MyTeamLineChart2DataTotalProfitTrend& t : trend)
        out.append(QPointF(static_cast<double>(t.date.value_or(0)), static_cast<double>(t.amount.value_or(0))));
    return out;
}
