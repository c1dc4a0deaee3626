#include "features/invite/models/invite_rebate_models.h"

#include "common/utils/safe_convert.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <cmath>

namespace rebate_json {
namespace {
bool absent(const QJsonValue& v)
{
    return v.isUndefined() || v.isNull();
}
} // namespace

std::optional<qint64> integer(const QJsonValue& v)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = std::trunc(v.toDouble());
    if (!std::isfinite(d) || std::abs(d) > 9.2e18)
        return std::nullopt;
    return v.toDouble() == d ? v.toInteger(qint64(d)) : qint64(d);
}

std::optional<double> real(const QJsonValue& v)
{
    if (!v.isDouble())
        return std::nullopt;
    return v.toDouble();
}

std::optional<QString> text(const QJsonValue& v)
{
    if (absent(v))
        return std::nullopt;
    if (v.isString())
        return v.toString();
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (std::trunc(d) == d && std::abs(d) < 9.0e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    if (v.isArray())
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
}

QJsonValue firstOf(const QJsonObject& json, std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        const QJsonValue v = json.value(QLatin1String(key));
        if (!absent(v))
            return v;
    }
    return QJsonValue(QJsonValue::Null);
}

} // namespace rebate_json

using namespace rebate_json;

namespace {
QJsonValue at(const QJsonObject& json, const char* key)
{
    return json.value(QLatin1String(key));
}

template<class T>
std::optional<QList<T>> itemsOf(const QJsonObject& json)
{
    const QJsonValue v = at(json, "items");
    if (!v.isArray())
        return std::nullopt;
    QList<T> list;
    for (const QJsonValue& e : v.toArray()) {
        if (!e.isObject())
            throw JsonTypeError(QStringLiteral("items: an entry is not an object"));
        list.append(T::fromJson(e.toObject()));
    }
    return list;
}

template<class T>
QJsonValue itemsOut(const std::optional<QList<T>>& items)
{
    if (!items)
        return QJsonValue(QJsonValue::Null);
    QJsonArray a;
    for (const T& item : *items)
        a.append(item.toJson());
    return a;
}

// A key that holds either a number or a text: the number goes to one field, anything else to the other.
void split(const QJsonValue& v, std::optional<qint64>& number, std::optional<QString>& other)
{
    if (v.isDouble())
        number = integer(v);
    else
        other = text(v);
}
} // namespace

InviteRebateBasicInfo InviteRebateBasicInfo::fromJson(const QJsonObject& j)
{
    InviteRebateBasicInfo r;
    r.vipLevel = integer(at(j, "vipLevel"));
    r.vipLevelName = text(at(j, "vipLevelName"));
    r.firstRebateRate = real(at(j, "firstRebateRate"));
    r.secondRebateRate = real(at(j, "secondRebateRate"));
    r.firstInviteTradeAmount = text(at(j, "firstInviteTradeAmount"));
    r.secondInviteTradeAmount = text(at(j, "secondInviteTradeAmount"));
    r.inviteTradeAmount = text(at(j, "inviteTradeAmount"));
    r.nextInviteTradeAmount = text(at(j, "nextInviteTradeAmount"));
    r.assetsAmount = text(at(j, "assetsAmount"));
    r.nextAssetsAmount = text(at(j, "nextAssetsAmount"));
    r.inviteCode = text(at(j, "inviteCode"));
    r.inviterUserId = text(at(j, "inviterUserId"));
    return r;
}

QJsonObject InviteRebateBasicInfo::toJson() const
{
    return {{"vipLevel", valueOrNull(vipLevel)},
            {"vipLevelName", valueOrNull(vipLevelName)},
            {"firstRebateRate", valueOrNull(firstRebateRate)},
            {"secondRebateRate", valueOrNull(secondRebateRate)},
            {"firstInviteTradeAmount", valueOrNull(firstInviteTradeAmount)},
            {"secondInviteTradeAmount", valueOrNull(secondInviteTradeAmount)},
            {"inviteTradeAmount", valueOrNull(inviteTradeAmount)},
            {"nextInviteTradeAmount", valueOrNull(nextInviteTradeAmount)},
            {"assetsAmount", valueOrNull(assetsAmount)},
            {"nextAssetsAmount", valueOrNull(nextAssetsAmount)},
            {"inviteCode", valueOrNull(inviteCode)},
            {"inviterUserId", valueOrNull(inviterUserId)}};
}

TotalInviteVipLevel TotalInviteVipLevel::fromJson(const QJsonObject& j)
{
    return {integer(at(j, "level")), text(at(j, "name")), real(at(j, "profitRate"))};
}

QJsonObject TotalInviteVipLevel::toJson() const
{
    return {{"level", valueOrNull(level)}, {"name", valueOrNull(name)}, {"profitRate", valueOrNull(profitRate)}};
}

TotalInvitedUser TotalInvitedUser::fromJson(const QJsonObject& j)
{
    return {integer(at(j, "todayNewCount")), integer(at(j, "totalCount")), integer(at(j, "userId"))};
}

QJsonObject TotalInvitedUser::toJson() const
{
    return {{"todayNewCount", valueOrNull(todayNewCount)}, {"totalCount", valueOrNull(totalCount)}, {"userId", valueOrNull(userId)}};
}

InvitationEarnings InvitationEarnings::fromJson(const QJsonObject& j)
{
    return {text(at(j, "todayRevenue")), text(at(j, "totalRevenue")), integer(at(j, "userId"))};
}

QJsonObject InvitationEarnings::toJson() const
{
    return {{"todayRevenue", valueOrNull(todayRevenue)}, {"totalRevenue", valueOrNull(totalRevenue)}, {"userId", valueOrNull(userId)}};
}

InvitedUser InvitedUser::fromJson(const QJsonObject& j)
{
    return {text(at(j, "veVozHosting")), text(at(j, "nickName")), text(at(j, "totalContractReturn")),
            integer(at(j, "userId")),    text(at(j, "userName")), text(at(j, "headImg"))};
}

QJsonObject InvitedUser::toJson() const
{
    return {{"veVozHosting", valueOrNull(veVozHosting)}, {"nickName", valueOrNull(nickName)}, {"totalContractReturn", valueOrNull(totalContractReturn)},
            {"userId", valueOrNull(userId)},             {"userName", valueOrNull(userName)}, {"headImg", valueOrNull(headImg)}};
}

InviteRebateOverview InviteRebateOverview::fromJson(const QJsonObject& j)
{
    return {integer(at(j, "firstInviteCount")), integer(at(j, "secondInviteCount")),
            integer(at(j, "kycCount")),         integer(at(j, "depositCount")),
            text(at(j, "totalRebateAmount")),   text(at(j, "yesterdayRebateAmount"))};
}

QJsonObject InviteRebateOverview::toJson() const
{
    return {{"firstInviteCount", valueOrNull(firstInviteCount)},   {"secondInviteCount", valueOrNull(secondInviteCount)},
            {"kycCount", valueOrNull(kycCount)},                   {"depositCount", valueOrNull(depositCount)},
            {"totalRebateAmount", valueOrNull(totalRebateAmount)}, {"yesterdayRebateAmount", valueOrNull(yesterdayRebateAmount)}};
}

InviteRebateRecordItem InviteRebateRecordItem::fromJson(const QJsonObject& j)
{
    InviteRebateRecordItem r;
    r.inviterUserId = text(at(j, "inviterUserId"));
    r.inviteeNickname = text(at(j, "inviteeNickname"));
    r.inviteeUserId = text(at(j, "inviteeUserId"));
    split(at(j, "tradeDate"), r.tradeDate, r.tradeDateText);
    r.rebateTime = integer(at(j, "rebateTime"));
    r.rebateRate = text(at(j, "rebateRate"));
    r.rebateAmount = text(at(j, "rebateAmount"));
    split(at(j, "inviteLevel"), r.inviteLevel, r.inviteLevelText);
    r.tradeAmount = text(at(j, "tradeAmount"));
    return r;
}

QJsonObject InviteRebateRecordItem::toJson() const
{
    return {{"inviterUserId", valueOrNull(inviterUserId)},
            {"inviteeNickname", valueOrNull(inviteeNickname)},
            {"inviteeUserId", valueOrNull(inviteeUserId)},
            {"tradeDate", tradeDate ? valueOrNull(tradeDate) : valueOrNull(tradeDateText)},
            {"rebateTime", valueOrNull(rebateTime)},
            {"rebateRate", valueOrNull(rebateRate)},
            {"rebateAmount", valueOrNull(rebateAmount)},
            {"inviteLevel", inviteLevel ? valueOrNull(inviteLevel) : valueOrNull(inviteLevelText)},
            {"tradeAmount", valueOrNull(tradeAmount)}};
}

InviteRebateRecordList InviteRebateRecordList::fromJson(const QJsonObject& j)
{
    return {integer(firstOf(j, {"totalCount", "total"})), integer(at(j, "pageCount")), itemsOf<InviteRebateRecordItem>(j)};
}

QJsonObject InviteRebateRecordList::toJson() const
{
    return {{"totalCount", valueOrNull(totalCount)}, {"pageCount", valueOrNull(pageCount)}, {"items", itemsOut(items)}};
}

InviteUserRecordItem InviteUserRecordItem::fromJson(const QJsonObject& j)
{
    InviteUserRecordItem r;
    r.inviterUserId = text(at(j, "inviterUserId"));
    r.inviteeNickname = text(at(j, "inviteeNickname"));
    // A string under either uid key wins over a number under the first.
    const QJsonValue uid = at(j, "inviteeUid");
    const QJsonValue uid2 = at(j, "inviteeUserId");
    r.inviteeUid = text(uid.isString() ? uid : uid2.isString() ? uid2 : firstOf(j, {"inviteeUid", "inviteeUserId"}));
    r.inviteTime = integer(at(j, "inviteTime"));
    r.tradeAmount = text(firstOf(j, {"futureTradeAmount", "fetureTradeAmount", "tradeAmount"}));
    r.rebateAmount = text(firstOf(j, {"futureRebateAmount", "fetureRebate", "rebateAmount"}));
    r.inviteLevel = integer(at(j, "inviteLevel"));
    r.expireTime = integer(at(j, "expireTime"));
    return r;
}

QJsonObject InviteUserRecordItem::toJson() const
{
    return {{"inviterUserId", valueOrNull(inviterUserId)},
            {"inviteeNickname", valueOrNull(inviteeNickname)},
            {"inviteeUid", valueOrNull(inviteeUid)},
            {"inviteTime", valueOrNull(inviteTime)},
            {"fetureTradeAmount", valueOrNull(tradeAmount)},
            {"fetureRebate", valueOrNull(rebateAmount)},
            {"inviteLevel", valueOrNull(inviteLevel)},
            {"expireTime", valueOrNull(expireTime)}};
}

InviteUserRecordList InviteUserRecordList::fromJson(const QJsonObject& j)
{
    return {integer(at(j, "totalCount")), integer(at(j, "pageCount")), itemsOf<InviteUserRecordItem>(j)};
}

QJsonObject InviteUserRecordList::toJson() const
{
    return {{"totalCount", valueOrNull(totalCount)}, {"pageCount", valueOrNull(pageCount)}, {"items", itemsOut(items)}};
}

InviteRebateVipLevelItem InviteRebateVipLevelItem::fromJson(const QJsonObject& j)
{
    InviteRebateVipLevelItem r;
    r.id = integer(at(j, "id"));
    r.name = text(at(j, "name"));
    r.level = integer(at(j, "level"));
    r.firstLevelRate = text(at(j, "firstLevelRate"));
    r.secondLevelRate = text(at(j, "secondLevelRate"));
    r.firstLevelLimit = text(at(j, "firstLevelLimit"));
    r.secondLevelLimit = text(at(j, "secondLevelLimit"));
    r.tradeAmount = text(at(j, "tradeAmount"));
    r.assetsAmount = text(at(j, "assetsAmount"));
    r.validDays = integer(at(j, "validDays"));
    r.updateTime = integer(at(j, "updateTime"));
    return r;
}

QJsonObject InviteRebateVipLevelItem::toJson() const
{
    return {{"id", valueOrNull(id)},
            {"name", valueOrNull(name)},
            {"level", valueOrNull(level)},
            {"firstLevelRate", valueOrNull(firstLevelRate)},
            {"secondLevelRate", valueOrNull(secondLevelRate)},
            {"firstLevelLimit", valueOrNull(firstLevelLimit)},
            {"secondLevelLimit", valueOrNull(secondLevelLimit)},
            {"tradeAmount", valueOrNull(tradeAmount)},
            {"assetsAmount", valueOrNull(assetsAmount)},
            {"validDays", valueOrNull(validDays)},
            {"updateTime", valueOrNull(updateTime)}};
}

InviteRebateVipLevelList InviteRebateVipLevelList::fromJson(const QJsonObject& j)
{
    return {integer(at(j, "totalCount")), integer(at(j, "pageCount")), itemsOf<InviteRebateVipLevelItem>(j)};
}

QJsonObject InviteRebateVipLevelList::toJson() const
{
    return {{"totalCount", valueOrNull(totalCount)}, {"pageCount", valueOrNull(pageCount)}, {"items", itemsOut(items)}};
}
