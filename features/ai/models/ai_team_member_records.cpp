#include "features/ai/models/ai_team_member_records.h"

#include "common/extensions/number_format_extension.h"
#include "common/utils/json_record.h"
#include "platform/core/ordered_json.h"

#include <QJsonDocument>
#include <cmath>

AI_RECORD_DEFINE(MyTeamMemberBeanDataSort, MT_FIELDS_MyTeamMemberBeanDataSort)
AI_RECORD_DEFINE(MyTeamMemberBeanDataPageableSort, MT_FIELDS_MyTeamMemberBeanDataSort)
AI_RECORD_DEFINE(MyTeamMemberBeanDataPageable, MT_FIELDS_MyTeamMemberBeanDataPageable)
AI_RECORD_DEFINE(MyTeamMemberBeanDataContent, MT_FIELDS_MyTeamMemberBeanDataContent)
AI_RECORD_DEFINE(MyTeamMemberBeanData, MT_FIELDS_MyTeamMemberBeanData)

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

/// The figure for the member's referral kind: "INDIRECT" and "OTHER" have their own, any other
/// kind is a direct member's.
QString memberByReferral(const AiAny& referralType, const QString& direct, const QString& indirect, const QString& other)
{
    if (referralType.isText() && referralType.text() == QLatin1String("INDIRECT"))
        return indirect;
    if (referralType.isText() && referralType.text() == QLatin1String("OTHER"))
        return other;
    return direct;
}

bool memberIsRating(const AiAny& vipDiff)
{
    return vipDiff.isText() && vipDiff.text() == QLatin1String("RATING");
}

} // namespace

QString MyTeamMemberBeanDataContent::VipContributionProfit() const
{
    return memberByReferral(referralType, amount(directContributionProfit), amount(indirectContributionProfit),
                            QStringLiteral("0.00"));
}

QString MyTeamMemberBeanDataContent::VipContributionProfitDiff() const
{
    return memberByReferral(referralType, amount(directContributionProfitDiff), amount(indirectContributionProfitDiff),
                            QStringLiteral("0.00"));
}

QString MyTeamMemberBeanDataContent::VipContributionProfitPercent() const
{
    const QString direct = directContributionProfitPercent ? QString::number(*directContributionProfitPercent) : QStringLiteral("null");
    return memberByReferral(referralType, percent(direct), percent(textOf(indirectContributionProfitPercent)),
                            QStringLiteral("0.00%"));
}

QString MyTeamMemberBeanDataContent::ContributionProfit() const
{
    return amount(memberIsRating(vipDiff) ? PeerContributionProfit : extremeContributionProfit);
}

QString MyTeamMemberBeanDataContent::ContributionProfitDiff() const
{
    return amount(memberIsRating(vipDiff) ? PeerContributionProfitDiff : extremeContributionProfitDiff);
}

QString MyTeamMemberBeanDataContent::ContributionProfitPercent() const
{
    return percent(textOf(memberIsRating(vipDiff) ? PeerContributionProfitDiffPercent : extremeContributionProfitPercent));
}

QString MyTeamMemberBeanDataContent::toJsonText() const
{
    // Written in field order so the text reads as the table lists it.
    OrderedJson o = OrderedJson::object();
    const QJsonObject j = toJson();
#define MT_ORDERED_KEY(K, name) o[#name] = ::toOrderedJson(j.value(QLatin1String(#name)));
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
    return json_record::truncatedIntegerValue(v).value_or(0);
}
double optReal(const QJsonObject& j, const char* key)
{
    const QJsonValue v = j.value(QLatin1String(key));
    optionalKind(v, v.isDouble(), key);
    return json_record::numberValue(v).value_or(0.0);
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

OrderedJson MyTeamUserProfitInfoData::toOrderedJson() const
{
    OrderedJson o = OrderedJson::object();
    o["uid"] = uid;
    o["level"] = level;
    o["levelName"] = levelName.toStdString();
    o["yesterdayEarnings"] = yesterdayEarnings;
    o["thirtyDayEarnings"] = thirtyDayEarnings;
    o["totalEarnings"] = totalEarnings;
    return o;
}
