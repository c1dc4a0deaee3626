/*
 * Turns the invite back end's JSON into records and back, and does the same for the list filters
 * with QVariantMap. Most records have one table pairing JSON keys with fields; fromJson and toJson
 * both go through it, so the two directions can't drift apart. Lists, the node figures and the
 * filters are converted by hand beside those tables. A value of the wrong type throws
 * JsonTypeError out of fromJson, so the caller gets a complete record or none. The tables are
 * built on first use and then shared by later calls.
 */
#include "features/invite/models/invite_models.h"

#include "common/models/token_model.h"
#include "common/utils/json_record.h"
#include "platform/core/ordered_json_optional.h"

#include <QDateTime>
#include <QMetaType>
#include <cmath>
#include <type_traits>
#include <QJsonArray>

using namespace invite_json;

namespace {
// A macro because QStringLiteral needs a literal at compile time. Code that loops over keys held
// in a const char* has to use QLatin1String instead.
#define K(name) QStringLiteral(name)

// Shared by the numbered pages and the reward list; T needs a static fromJson taking a
// QJsonObject. The result keeps "no list" apart from "empty list": a missing or null "items" gives
// nullopt, while [] gives a set list with no elements.
template<class T>
std::optional<QList<T>> readItems(const QJsonObject& json)
{
    const QJsonValue v = json.value(K("items"));
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isArray())
        throw JsonTypeError(QStringLiteral("items: not an array"));
    QList<T> out;
    for (const QJsonValue& e : v.toArray()) {
        // One bad element, a null included, rejects the whole list; skipping it would leave the
        // list silently shorter than what was sent.
        if (!e.isObject())
            throw JsonTypeError(QStringLiteral("items: an element is not an object"));
        out.append(T::fromJson(e.toObject()));
    }
    return out;
}
} // namespace

namespace {
// A function around a static, not a global, so the table is ready whenever it is first asked for,
// whatever the initialisation order of other files. A new field needs its member in the header and
// one row here to be both read and written.
const json_record::Fields<InviteCodeItem>& inviteCodeItemFields()
{
    static const json_record::Fields<InviteCodeItem> fields{
        json_record::integer("id", &InviteCodeItem::id),
        json_record::string("inviteCode", &InviteCodeItem::inviteCode),
        json_record::integer("inviteNum", &InviteCodeItem::inviteNum),
        json_record::number("inviteeCommissionRate", &InviteCodeItem::inviteeCommissionRate),
        json_record::flag("isDefault", &InviteCodeItem::isDefault),
        json_record::string("remark", &InviteCodeItem::remark),
        json_record::number("selfCommissionRate", &InviteCodeItem::selfCommissionRate)};
    return fields;
}
} // namespace

InviteCodeItem InviteCodeItem::fromJson(const QJsonObject& j)
{
    return readStrict(inviteCodeItemFields(), j);
}

QJsonObject InviteCodeItem::toJson() const
{
    return inviteCodeItemFields().write(*this);
}

namespace {
// The id and inviteNum are read as doubles here, whereas InviteCodeItem reads the same keys as
// integers; each row has to match its member's type.
const json_record::Fields<InviteRecordItem>& inviteRecordItemFields()
{
    static const json_record::Fields<InviteRecordItem> fields{
        json_record::number("all", &InviteRecordItem::all),
        json_record::number("depositAmount", &InviteRecordItem::depositAmount),
        json_record::number("fundRetentionAmount", &InviteRecordItem::fundRetentionAmount),
        json_record::number("id", &InviteRecordItem::id),
        json_record::string("inviteCode", &InviteRecordItem::inviteCode),
        json_record::number("inviteNum", &InviteRecordItem::inviteNum),
        json_record::number("inviteeCommissionRate", &InviteRecordItem::inviteeCommissionRate),
        json_record::flag("isDefault", &InviteRecordItem::isDefault),
        json_record::string("remark", &InviteRecordItem::remark),
        json_record::number("selfCommissionRate", &InviteRecordItem::selfCommissionRate)};
    return fields;
}
} // namespace

InviteRecordItem InviteRecordItem::fromJson(const QJsonObject& j)
{
    return readStrict(inviteRecordItemFields(), j);
}

QJsonObject InviteRecordItem::toJson() const
{
    return inviteRecordItemFields().write(*this);
}

template<class T>
InvitePage<T> InvitePage<T>::fromJson(const QJsonObject& j)
{
    InvitePage<T> page;
    // Leaves an absent count empty, so a page without "totalCount" can be told from one that
    // reports 0.
    auto count = [&j](const char* key) -> std::optional<int> {
        const auto v = integer(j, QLatin1String(key));
        return v ? std::optional<int>(int(*v)) : std::nullopt;
    };
    page.totalCount = count("totalCount");
    page.pageIndex = count("pageIndex");
    page.pageCount = count("pageCount");
    page.items = readItems<T>(j);
    return page;
}
// The body of fromJson is in this file and not in the header, so other files can link only against
// the instantiations made here. A page of another item type needs its own line.
template struct InvitePage<InviteCodeItem>;
template struct InvitePage<InviteRecordItem>;

namespace {
// The times, dateKey and id are whole numbers; status and type are read as doubles, which
// hasClaimed and isDeposit compare with 1.
const json_record::Fields<InviteRewardItem>& inviteRewardItemFields()
{
    static const json_record::Fields<InviteRewardItem> fields{
        json_record::number("avgAmount", &InviteRewardItem::avgAmount),
        json_record::integer("createTime", &InviteRewardItem::createTime),
        json_record::integer("dateKey", &InviteRewardItem::dateKey),
        json_record::number("fatherId", &InviteRewardItem::fatherId),
        json_record::integer("id", &InviteRewardItem::id),
        json_record::string("inviteCode", &InviteRewardItem::inviteCode),
        json_record::number("proportion", &InviteRewardItem::proportion),
        json_record::number("rate", &InviteRewardItem::rate),
        json_record::number("status", &InviteRewardItem::status),
        json_record::number("stubAmount", &InviteRewardItem::stubAmount),
        json_record::number("type", &InviteRewardItem::type),
        json_record::integer("updateTime", &InviteRewardItem::updateTime),
        json_record::number("usdtAmount", &InviteRewardItem::usdtAmount),
        json_record::number("userId", &InviteRewardItem::userId)};
    return fields;
}
} // namespace

InviteRewardItem InviteRewardItem::fromJson(const QJsonObject& j)
{
    return readStrict(inviteRewardItemFields(), j);
}

QJsonObject InviteRewardItem::toJson() const
{
    return inviteRewardItemFields().write(*this);
}

// createTime counts milliseconds since the epoch, and the day depends on the device's time zone:
// 1704067200000 gives 2024/01/01 in UTC but 2023/12/31 in zones west of it.
QString InviteRewardItem::getDate() const
{
    // Tests for presence, not for value: a createTime of 0 is still formatted as a date.
    if (!createTime)
        return {};
    return QDateTime::fromMSecsSinceEpoch(*createTime).toLocalTime().toString(QStringLiteral("yyyy/MM/dd"));
}

// The table covers just the two flags, and the list is read separately afterwards. As toJson
// doesn't use this table, a new field has to be added in both methods.
InviteRewardModel InviteRewardModel::fromJson(const QJsonObject& j)
{
    static const json_record::Fields<InviteRewardModel> fields{json_record::flag("hasNext", &InviteRewardModel::hasNext),
                                                               json_record::flag("hasPrev", &InviteRewardModel::hasPrev)};
    InviteRewardModel m = readStrict(fields, j);
    m.items = readItems<InviteRewardItem>(j);
    return m;
}

QJsonObject InviteRewardModel::toJson() const
{
    QJsonObject o;
    put(o, "hasNext", hasNext);
    put(o, "hasPrev", hasPrev);
    // An unset list leaves the key out, while an empty one is written as [], which readItems turns
    // back into the same two states.
    if (items) {
        QJsonArray a;
        for (const auto& i : *items)
            a.append(i.toJson());
        o.insert(K("items"), a);
    }
    return o;
}

namespace {
// Amounts travel as text and head counts as numbers. A rebateAmount of "12.5" is read, but a bare
// 12.5 throws.
const json_record::Fields<InviteCommissionData>& inviteCommissionDataFields()
{
    static const json_record::Fields<InviteCommissionData> fields{
        json_record::string("depositRewards", &InviteCommissionData::depositRewards),
        json_record::string("fundRetention", &InviteCommissionData::fundRetention),
        json_record::string("rewardAll", &InviteCommissionData::rewardAll),
        json_record::number("inviteesNum", &InviteCommissionData::inviteesNum),
        json_record::string("rebateAmount", &InviteCommissionData::rebateAmount),
        json_record::string("rebateBackAmount", &InviteCommissionData::rebateBackAmount),
        json_record::number("tradeUserNum", &InviteCommissionData::tradeUserNum),
        json_record::number("yesterdayInviteesNum", &InviteCommissionData::yesterdayInviteesNum),
        json_record::string("yesterdayRebateAmount", &InviteCommissionData::yesterdayRebateAmount)};
    return fields;
}
} // namespace

InviteCommissionData InviteCommissionData::fromJson(const QJsonObject& j)
{
    return readStrict(inviteCommissionDataFields(), j);
}

QJsonObject InviteCommissionData::toJson() const
{
    return inviteCommissionDataFields().write(*this);
}

NotReceivedRewardInfo NotReceivedRewardInfo::fromJson(const QJsonObject& j)
{
    static const json_record::Fields<NotReceivedRewardInfo> fields{
        json_record::number("all", &NotReceivedRewardInfo::all),
        json_record::number("depositAmount", &NotReceivedRewardInfo::depositAmount),
        json_record::number("fundRetentionAmount", &NotReceivedRewardInfo::fundRetentionAmount),
        json_record::number("allCnt", &NotReceivedRewardInfo::allCnt)};
    const NotReceivedRewardInfo n = readStrict(fields, j);
    // Checked, not kept.
    number(j, K("depositNumCnt"));
    // Called for the type check alone, with the result dropped. Without these calls a reply
    // carrying text in either count would be accepted.
    number(j, K("fundRetentionCnt"));
    return n;
}

// Writes three keys; allCnt is not among them, so a record read back from this output has it
// empty.
QJsonObject NotReceivedRewardInfo::toJson() const
{
    QJsonObject o;
    put(o, "all", all);
    put(o, "depositAmount", depositAmount);
    put(o, "fundRetentionAmount", fundRetentionAmount);
    return o;
}

namespace {
// The one list of node keys for reading and writing, and its order is the key order of
// toOrderedJson. nodeName has a field of its own but stays listed to hold its second place. Keys
// not listed are dropped on reading.
const char* const kNodeKeys[] = {"level",        "nodeName",          "totalQuota",          "personalQuota",
                                 "remainingPurchaseQuota", "rewardQuota", "releasedTotal", "linearReleasedTotal",
                                 "acceleratedReleasedTotal", "teamPerformanceTotal", "remainingToRelease",
                                 "remainingDaysToRelease", "nextReleaseCountdown", "directInvitedCount"};
}

// Only nodeName is checked for its type; the other values may be of any JSON type, and figure
// sorts that out later. Nulls are not stored, so a null and a missing key look the same
// afterwards.
NodeInfoModeEntity NodeInfoModeEntity::fromJson(const QJsonObject& j)
{
    NodeInfoModeEntity n;
    n.nodeName = text(j, K("nodeName"));
    for (const char* key : kNodeKeys) {
        const QString k = QLatin1String(key);
        if (k != QLatin1String("nodeName") && j.contains(k) && !j.value(k).isNull())
            n.values.insert(k, j.value(k));
    }
    return n;
}

QJsonObject NodeInfoModeEntity::toJson() const
{
    QJsonObject o;
    for (const char* key : kNodeKeys) {
        const QString k = QLatin1String(key);
        // Inserting an undefined value into a QJsonObject removes the key instead of writing it,
        // so an absent figure is turned into an explicit null.
        if (k == QLatin1String("nodeName"))
            o.insert(k, nodeName ? QJsonValue(*nodeName) : QJsonValue());
        else
            o.insert(k, values.value(k).isUndefined() ? QJsonValue() : values.value(k));
    }
    return o;
}

OrderedJson NodeInfoModeEntity::toOrderedJson() const
{
    // Building on toJson keeps the null filling in one place. QJsonObject sorts its keys, though,
    // so the loop below puts them back in the order of kNodeKeys. The leading :: is needed because
    // this method's name hides the free function.
    const QJsonObject written = toJson();
    OrderedJson out = OrderedJson::object();
    for (const char* key : kNodeKeys)
        out[key] = ::toOrderedJson(written.value(QLatin1String(key)));
    return out;
}

// Text is returned as it came, even when empty. Null, arrays and objects fall through to "0", and
// so does "nodeName", which is never stored in values by fromJson.
QString NodeInfoModeEntity::figure(const QString& key) const
{
    const QJsonValue v = values.value(key);
    if (v.isDouble())
        return numberText(v.toDouble());
    if (v.isString())
        return v.toString();
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return QStringLiteral("0");
}

namespace {
// Holds a real null, not an invalid QVariant, which QML would see as undefined. filterAbsent
// accepts both, so an unset value survives a round trip as unset.
QVariant filterOrNull(const std::optional<int>& v) { return v ? QVariant(*v) : QVariant::fromValue(nullptr); }
QVariant filterOrNull(const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant::fromValue(nullptr); }
bool filterAbsent(const QVariant& v) { return !v.isValid() || v.isNull(); }

/// An integer, or null; a whole double (as a script hands numbers back) counts as an integer.
std::optional<int> filterInt(const QVariantMap& map, const QString& key)
{
    const QVariant v = map.value(key);
    if (filterAbsent(v))
        return std::nullopt;
    // Looks at the stored type before converting, since QVariant would also turn the text "3" or a
    // bool into an int; both throw here.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return v.toInt();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // 3.0 becomes 3, while 3.5 leaves the switch and throws. The finite check is needed for
        // infinity, which equals its own floor.
        if (std::isfinite(d) && std::floor(d) == d)
            return int(d);
        break;
    }
    default:
        break;
    }
    throw JsonTypeError(key + QStringLiteral(": not an integer"));
}

std::optional<QString> filterText(const QVariantMap& map, const QString& key)
{
    const QVariant v = map.value(key);
    if (filterAbsent(v))
        return std::nullopt;
    // toString alone would accept a number and turn 7 into "7", so the type is checked first.
    if (v.typeId() != QMetaType::QString)
        throw JsonTypeError(key + QStringLiteral(": not a text"));
    return v.toString();
}
} // namespace

QVariantMap InviteFilterItem::toJson() const
{
    return {{K("id"), filterOrNull(id)}, {K("name"), filterOrNull(name)}, {K("isAll"), isAll}};
}


OrderedJson InviteFilterItem::toOrderedJson() const
{
    // Keys come out in the order they are assigned, so moving these lines changes the output.
    OrderedJson out = OrderedJson::object();
    out["id"] = orderedOrNull(id);
    out["name"] = orderedOrNull(name);
    out["isAll"] = isAll;
    return out;
}

// isAll keeps its default of false, so an All entry that went through toJson comes back
// recognisable by its id of -1 and not by the flag.
InviteFilterItem InviteFilterItem::fromJson(const QVariantMap& map)
{
    InviteFilterItem i;
    i.id = filterInt(map, K("id"));
    i.name = filterText(map, K("name"));
    return i;
}

QVariantMap InviteFilterModel::toJson() const
{
    QVariantMap out{{K("title"), filterOrNull(title)}, {K("selectedId"), filterOrNull(selectedId)}, {K("selectedName"), filterOrNull(selectedName)}};
    // Unset and empty differ here too: no "list" key for the first, an empty list for the second.
    if (list) {
        QVariantList items;
        for (const auto& i : *list)
            items.append(i.toJson());
        out.insert(K("list"), items);
    }
    return out;
}

OrderedJson InviteFilterModel::toOrderedJson() const
{
    OrderedJson out = OrderedJson::object();
    out["title"] = orderedOrNull(title);
    out["selectedId"] = orderedOrNull(selectedId);
    out["selectedName"] = orderedOrNull(selectedName);
    // Comes last so that "list" follows the three scalar keys.
    if (list) {
        OrderedJson items = OrderedJson::array();
        for (const auto& i : *list)
            items.push_back(i.toOrderedJson());
        out["list"] = std::move(items);
    }
    return out;
}

InviteFilterModel InviteFilterModel::fromJson(const QVariantMap& map)
{
    InviteFilterModel m;
    m.title = filterText(map, K("title"));
    m.selectedId = filterInt(map, K("selectedId"));
    m.selectedName = filterText(map, K("selectedName"));
    const QVariant list = map.value(K("list"));
    if (!filterAbsent(list)) {
        // An exact match on the type: a QStringList is refused although QVariant could convert it.
        if (list.typeId() != QMetaType::QVariantList)
            throw JsonTypeError(QStringLiteral("list: not a list"));
        // Sets the list before the loop, so an empty input gives a set, empty list, and the append
        // below has an object to work on.
        m.list.emplace();
        for (const QVariant& v : list.toList()) {
            if (v.typeId() != QMetaType::QVariantMap)
                throw JsonTypeError(QStringLiteral("list: an entry is not a map"));
            m.list->append(InviteFilterItem::fromJson(v.toMap()));
        }
    }
    return m;
}
