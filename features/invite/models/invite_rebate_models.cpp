/*
 * Turns the JSON objects of the referral and rebate pages into records of optional fields, and the
 * records back into key-ordered JSON. Flat records go through a static field table that serves
 * both directions, so a key is declared once and reader and writer follow it. The rebate and
 * invitation record items are read and written by hand, because some of their keys have
 * alternatives or fill one of two fields; there the two sides have to be kept in step. List
 * records build their entries through the item's own fromJson and write them through its toJson.
 */
#include "features/invite/models/invite_rebate_models.h"

#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
/// A text, or the text form of any other value: a scalar as toString writes it (a whole number in
/// full, 1.5 as "1.5", true as "true"), a list or an object as its JSON.
std::optional<QString> rebateText(const QJsonValue& v)
{
    // Lists and objects are handled here because QJsonDocument can serialize just these two kinds.
    // Compact form drops the whitespace, so [1, 2] becomes "[1,2]".
    if (v.isArray())
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    if (v.isObject())
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    // A null or a missing key ends up here and gives nullopt, which lets firstOf move on to its
    // next key.
    return json_record::scalarTextValue(v);
}

// A missing key gives an undefined value, not a null; the converters treat both as unset. The key
// has to be Latin-1, since its bytes are taken as they are.
QJsonValue at(const QJsonObject& json, const char* key)
{
    return json.value(QLatin1String(key));
}

// Keeps "no list" apart from "empty list": a missing key, a null or an object under "items" gives
// nullopt, while [] gives an empty list.
template<class T>
std::optional<QList<T>> itemsOf(const QJsonObject& json)
{
    const QJsonValue v = at(json, "items");
    if (!v.isArray())
        return std::nullopt;
    QList<T> list;
    for (const QJsonValue& e : v.toArray()) {
        // One bad entry fails the whole list, a null entry included. With [{}, 1] the first entry
        // is read, then the second throws and the partial list is dropped.
        if (!e.isObject())
            throw JsonTypeError(QStringLiteral("items: an entry is not an object"));
        // An empty object still becomes an entry, with its fields unset, so positions match the
        // JSON list.
        list.append(T::fromJson(e.toObject()));
    }
    return list;
}

template<class T>
OrderedJson itemsOut(const std::optional<QList<T>>& items)
{
    // The mirror of itemsOf: an unset list is written as null.
    if (!items)
        return nullptr;
    // Started as an explicit array so that an empty list comes out as [] and reads back as an
    // empty list, not as unset.
    OrderedJson a = OrderedJson::array();
    for (const T& item : *items)
        a.push_back(item.toJson());
    return a;
}

// Keys in the order given; a whole number stays whole (6, not 6.0).
OrderedJson ordered(std::initializer_list<std::pair<const char*, QJsonValue>> fields)
{
    OrderedJson out = OrderedJson::object();
    // isDouble is true for integers too. The detour through QVariant keeps the integer type of a
    // number stored as one, so a time such as 1700000000000 is written without a fraction.
    for (const auto& [key, v] : fields)
        out[key] = v.isDouble() ? toOrderedJson(v.toVariant()) : toOrderedJson(v);
    return out;
}

template<class T>
OrderedJson listOut(const std::optional<qint64>& totalCount, const std::optional<qint64>& pageCount,
                    const std::optional<QList<T>>& items)
{
    OrderedJson out = ordered({{"totalCount", valueOrNull(totalCount)}, {"pageCount", valueOrNull(pageCount)}});
    // Added after the counts because it is already ordered JSON: QJsonObject sorts its keys, so
    // passing the entries through the QJsonValue fields above would lose the key order inside each
    // item.
    out["items"] = itemsOut(items);
    return out;
}

using json_record::truncatedIntegerValue;

// A key that holds either a number or a text: the number goes to one field, anything else to the other.
void split(const QJsonValue& v, std::optional<qint64>& number, std::optional<QString>& other)
{
    // Sets at most one of the two and clears neither, so both should be unset on entry. A missing
    // key or a null leaves both unset, and so does a number too large for qint64, such as 1e300,
    // because the number branch does not fall back to text.
    if (v.isDouble())
        number = truncatedIntegerValue(v);
    else
        other = rebateText(v);
}

// Whole numbers are cut toward zero; reals are numbers only; texts take any value's text.
template <class R>
json_record::Field<R> rebateWhole(const char* key, std::optional<qint64> R::*member)
{
    // Shares its converter with the hand-written readers, so integers follow one rule in all
    // records: 3.9 gives 3, and the string "3" leaves the field unset.
    return json_record::custom(key, member, &truncatedIntegerValue);
}
template <class R>
json_record::Field<R> rebateTextField(const char* key, std::optional<QString> R::*member)
{
    // Takes identifiers and amounts whichever way they are sent: 12345 and "12345" both give the
    // text "12345".
    return json_record::custom(key, member, &rebateText);
}

using RebateBasic = InviteRebateBasicInfo;
// The order of the entries is the order of the written keys, here and in the tables below, so
// moving a line changes the output text. The two rates are plain numbers: "0.2" as a string leaves
// a rate unset, while an amount accepts either form.
const json_record::Fields<RebateBasic> basicFields{
    rebateWhole("vipLevel", &RebateBasic::vipLevel),
    rebateTextField("vipLevelName", &RebateBasic::vipLevelName),
    json_record::number("firstRebateRate", &RebateBasic::firstRebateRate),
    json_record::number("secondRebateRate", &RebateBasic::secondRebateRate),
    rebateTextField("firstInviteTradeAmount", &RebateBasic::firstInviteTradeAmount),
    rebateTextField("secondInviteTradeAmount", &RebateBasic::secondInviteTradeAmount),
    rebateTextField("inviteTradeAmount", &RebateBasic::inviteTradeAmount),
    rebateTextField("nextInviteTradeAmount", &RebateBasic::nextInviteTradeAmount),
    rebateTextField("assetsAmount", &RebateBasic::assetsAmount),
    rebateTextField("nextAssetsAmount", &RebateBasic::nextAssetsAmount),
    rebateTextField("inviteCode", &RebateBasic::inviteCode),
    rebateTextField("inviterUserId", &RebateBasic::inviterUserId)};
const json_record::Fields<TotalInviteVipLevel> vipLevelFields{
    rebateWhole("level", &TotalInviteVipLevel::level), rebateTextField("name", &TotalInviteVipLevel::name),
    json_record::number("profitRate", &TotalInviteVipLevel::profitRate)};
// The user id is a whole number in this table and the next two, but text in the record items, so
// ids from the two groups differ in type.
const json_record::Fields<TotalInvitedUser> invitedCountFields{
    rebateWhole("todayNewCount", &TotalInvitedUser::todayNewCount),
    rebateWhole("totalCount", &TotalInvitedUser::totalCount), rebateWhole("userId", &TotalInvitedUser::userId)};
const json_record::Fields<InvitationEarnings> earningsFields{
    rebateTextField("todayRevenue", &InvitationEarnings::todayRevenue),
    rebateTextField("totalRevenue", &InvitationEarnings::totalRevenue), rebateWhole("userId", &InvitationEarnings::userId)};
const json_record::Fields<InvitedUser> invitedUserFields{
    rebateTextField("veVozHosting", &InvitedUser::veVozHosting), rebateTextField("nickName", &InvitedUser::nickName),
    rebateTextField("totalContractReturn", &InvitedUser::totalContractReturn),
    rebateWhole("userId", &InvitedUser::userId), rebateTextField("userName", &InvitedUser::userName),
    rebateTextField("headImg", &InvitedUser::headImg)};
using RebateOverview = InviteRebateOverview;
const json_record::Fields<RebateOverview> overviewFields{
    rebateWhole("firstInviteCount", &RebateOverview::firstInviteCount),
    rebateWhole("secondInviteCount", &RebateOverview::secondInviteCount),
    rebateWhole("kycCount", &RebateOverview::kycCount),
    rebateWhole("depositCount", &RebateOverview::depositCount),
    rebateTextField("totalRebateAmount", &RebateOverview::totalRebateAmount),
    rebateTextField("yesterdayRebateAmount", &RebateOverview::yesterdayRebateAmount)};
using RebateVipItem = InviteRebateVipLevelItem;
// Rates are text here, unlike the numeric rates of basicFields, so 10 and "10" both read as "10".
const json_record::Fields<RebateVipItem> vipItemFields{
    rebateWhole("id", &RebateVipItem::id),
    rebateTextField("name", &RebateVipItem::name),
    rebateWhole("level", &RebateVipItem::level),
    rebateTextField("firstLevelRate", &RebateVipItem::firstLevelRate),
    rebateTextField("secondLevelRate", &RebateVipItem::secondLevelRate),
    rebateTextField("firstLevelLimit", &RebateVipItem::firstLevelLimit),
    rebateTextField("secondLevelLimit", &RebateVipItem::secondLevelLimit),
    rebateTextField("tradeAmount", &RebateVipItem::tradeAmount),
    rebateTextField("assetsAmount", &RebateVipItem::assetsAmount),
    rebateWhole("validDays", &RebateVipItem::validDays),
    rebateWhole("updateTime", &RebateVipItem::updateTime)};
} // namespace

// An empty object gives a record equal to a default-constructed one.
InviteRebateBasicInfo InviteRebateBasicInfo::fromJson(const QJsonObject& j)
{
    return basicFields.read(j);
}

// Absent::null keeps a key for each unset field, so the object has its 12 keys whatever was read.
OrderedJson InviteRebateBasicInfo::toJson() const
{
    return basicFields.writeOrdered(*this, json_record::Absent::null);
}

TotalInviteVipLevel TotalInviteVipLevel::fromJson(const QJsonObject& j)
{
    return vipLevelFields.read(j);
}

OrderedJson TotalInviteVipLevel::toJson() const
{
    return vipLevelFields.writeOrdered(*this, json_record::Absent::null);
}

TotalInvitedUser TotalInvitedUser::fromJson(const QJsonObject& j)
{
    return invitedCountFields.read(j);
}

OrderedJson TotalInvitedUser::toJson() const
{
    return invitedCountFields.writeOrdered(*this, json_record::Absent::null);
}

InvitationEarnings InvitationEarnings::fromJson(const QJsonObject& j)
{
    return earningsFields.read(j);
}

OrderedJson InvitationEarnings::toJson() const
{
    return earningsFields.writeOrdered(*this, json_record::Absent::null);
}

InvitedUser InvitedUser::fromJson(const QJsonObject& j)
{
    return invitedUserFields.read(j);
}

OrderedJson InvitedUser::toJson() const
{
    return invitedUserFields.writeOrdered(*this, json_record::Absent::null);
}

InviteRebateOverview InviteRebateOverview::fromJson(const QJsonObject& j)
{
    return overviewFields.read(j);
}

OrderedJson InviteRebateOverview::toJson() const
{
    return overviewFields.writeOrdered(*this, json_record::Absent::null);
}

// Read by hand because "tradeDate" and "inviteLevel" each feed a pair of fields, while a table
// entry ties one key to one member.
InviteRebateRecordItem InviteRebateRecordItem::fromJson(const QJsonObject& j)
{
    InviteRebateRecordItem r;
    r.inviterUserId = rebateText(at(j, "inviterUserId"));
    r.inviteeNickname = rebateText(at(j, "inviteeNickname"));
    r.inviteeUserId = rebateText(at(j, "inviteeUserId"));
    // 1700000000000.7 sets tradeDate to 1700000000000; "2024-01-02" sets tradeDateText instead.
    split(at(j, "tradeDate"), r.tradeDate, r.tradeDateText);
    r.rebateTime = truncatedIntegerValue(at(j, "rebateTime"));
    r.rebateRate = rebateText(at(j, "rebateRate"));
    r.rebateAmount = rebateText(at(j, "rebateAmount"));
    split(at(j, "inviteLevel"), r.inviteLevel, r.inviteLevelText);
    r.tradeAmount = rebateText(at(j, "tradeAmount"));
    return r;
}

OrderedJson InviteRebateRecordItem::toJson() const
{
    // Each pair folds back into its single key, so 11 fields give 9 keys. The number wins if both
    // halves are set, and the text is then not written.
    return ordered({{"inviterUserId", valueOrNull(inviterUserId)},
            {"inviteeNickname", valueOrNull(inviteeNickname)},
            {"inviteeUserId", valueOrNull(inviteeUserId)},
            {"tradeDate", tradeDate ? valueOrNull(tradeDate) : valueOrNull(tradeDateText)},
            {"rebateTime", valueOrNull(rebateTime)},
            {"rebateRate", valueOrNull(rebateRate)},
            {"rebateAmount", valueOrNull(rebateAmount)},
            {"inviteLevel", inviteLevel ? valueOrNull(inviteLevel) : valueOrNull(inviteLevelText)},
            {"tradeAmount", valueOrNull(tradeAmount)}});
}

InviteRebateRecordList InviteRebateRecordList::fromJson(const QJsonObject& j)
{
    // The values are matched by position, so they must follow the member order of the struct.
    // firstOf passes over a key whose value does not convert: "totalCount": "12" with "total": 8
    // gives 8.
    return {json_record::firstOf(j, {"totalCount", "total"}, &truncatedIntegerValue), truncatedIntegerValue(at(j, "pageCount")),
            itemsOf<InviteRebateRecordItem>(j)};
}

OrderedJson InviteRebateRecordList::toJson() const
{
    return listOut(totalCount, pageCount, items);
}

InviteUserRecordItem InviteUserRecordItem::fromJson(const QJsonObject& j)
{
    InviteUserRecordItem r;
    r.inviterUserId = rebateText(at(j, "inviterUserId"));
    r.inviteeNickname = rebateText(at(j, "inviteeNickname"));
    // A string under either uid key wins over a number under the first.
    r.inviteeUid = json_record::firstOf(j, {"inviteeUid", "inviteeUserId"}, &json_record::stringValue);
    // Reached when neither key holds a string; now the first key with a value wins. 77 and 88 give
    // "77", whereas 77 and "88" were already settled as "88" by the first pass.
    if (!r.inviteeUid)
        r.inviteeUid = json_record::firstOf(j, {"inviteeUid", "inviteeUserId"}, &rebateText);
    r.inviteTime = truncatedIntegerValue(at(j, "inviteTime"));
    // The order of the keys is their priority. A null falls through to the next key, but false or
    // "0" counts as a value and stops the search.
    r.tradeAmount = json_record::firstOf(j, {"futureTradeAmount", "fetureTradeAmount", "tradeAmount"}, &rebateText);
    r.rebateAmount = json_record::firstOf(j, {"futureRebateAmount", "fetureRebate", "rebateAmount"}, &rebateText);
    // This record has no text partner for the level, so a level sent as "L2" is dropped here,
    // unlike in InviteRebateRecordItem.
    r.inviteLevel = truncatedIntegerValue(at(j, "inviteLevel"));
    r.expireTime = truncatedIntegerValue(at(j, "expireTime"));
    return r;
}

OrderedJson InviteUserRecordItem::toJson() const
{
    // Each field is written under one key that fromJson also accepts. The amounts use the second
    // of their three keys; as the first is not written, reading back finds the same value.
    return ordered({{"inviterUserId", valueOrNull(inviterUserId)},
            {"inviteeNickname", valueOrNull(inviteeNickname)},
            {"inviteeUid", valueOrNull(inviteeUid)},
            {"inviteTime", valueOrNull(inviteTime)},
            {"fetureTradeAmount", valueOrNull(tradeAmount)},
            {"fetureRebate", valueOrNull(rebateAmount)},
            {"inviteLevel", valueOrNull(inviteLevel)},
            {"expireTime", valueOrNull(expireTime)}});
}

InviteUserRecordList InviteUserRecordList::fromJson(const QJsonObject& j)
{
    // No alternative key here: a "total" is ignored and leaves totalCount unset.
    return {truncatedIntegerValue(at(j, "totalCount")), truncatedIntegerValue(at(j, "pageCount")),
            itemsOf<InviteUserRecordItem>(j)};
}

OrderedJson InviteUserRecordList::toJson() const
{
    return listOut(totalCount, pageCount, items);
}

InviteRebateVipLevelItem InviteRebateVipLevelItem::fromJson(const QJsonObject& j)
{
    return vipItemFields.read(j);
}

OrderedJson InviteRebateVipLevelItem::toJson() const
{
    return vipItemFields.writeOrdered(*this, json_record::Absent::null);
}

InviteRebateVipLevelList InviteRebateVipLevelList::fromJson(const QJsonObject& j)
{
    // The counts are taken as sent and not compared with the number of entries.
    return {truncatedIntegerValue(at(j, "totalCount")), truncatedIntegerValue(at(j, "pageCount")),
            itemsOf<InviteRebateVipLevelItem>(j)};
}

OrderedJson InviteRebateVipLevelList::toJson() const
{
    return listOut(totalCount, pageCount, items);
}
