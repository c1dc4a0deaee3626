/*
 * Converts the activity records between JSON and structs under one rule: an absent or null field
 * becomes an empty optional, and a value of the wrong kind throws. Flat records are described by
 * field tables that serve both reading and writing, while records with raw or nested values are
 * handled by hand through strict. The list entity wraps these records, so an error in one item
 * passes up through the whole answer. Writing puts null where a value is missing.
 */
#include "features/activity/models/activity_models.h"

#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"

#include <stdexcept>
#include <string>

namespace {

using json_record::custom;
// Integers from any JSON number (cut toward zero), texts from strings only; a value of another kind
// is a type error for the caller, not an absent field.
constexpr auto intOf = &json_record::truncatedIntegerValue;
constexpr auto textOf = &json_record::stringValue;

// Does not return, so callers need no branch after it. The text names the key but not the refused
// value.
[[noreturn]] void wrongKind(QLatin1String key)
{
    throw std::runtime_error("activity record: the value under \"" + std::string(key.data(), size_t(key.size()))
                             + "\" is of another kind");
}

// Passed to the table reads so that they fail with the same exception as the fields read by hand.
const json_record::WrongKind kRaise = [](QLatin1String key, const char*) { wrongKind(key); };

/// The value under key read by read; a present, non-null value it refuses raises.
template <class T>
std::optional<T> strict(const QJsonObject& json, const char* key, std::optional<T> (*read)(const QJsonValue&))
{
    // QJsonObject::value gives an undefined value for a missing key, so absent and null are both
    // handled by the next test.
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    // An empty result here means a refusal, not absence. With intOf, a null userId returns
    // nothing, but the text "42" raises.
    std::optional<T> out = read(v);
    if (!out)
        wrongKind(QLatin1String(key));
    return out;
}

using Asset = ActivityAssetData;
// Each entry ties a key to its member once, for both directions; a field added here is read and
// written without touching fromJson or toJson.
const json_record::Fields<Asset> assetFields{custom("totalUsedValue", &Asset::totalUsedValue, intOf),
                                             custom("totalValue", &Asset::totalValue, intOf),
                                             custom("userId", &Asset::userId, intOf)};

using InviteTime = ActivityInviteTimeData;
const json_record::Fields<InviteTime> inviteTimeFields{
    custom("endTime", &InviteTime::endTime, intOf), custom("startTime", &InviteTime::startTime, intOf),
    custom("newUserTaskAmount", &InviteTime::newUserTaskAmount, intOf)};

using Task = ActivityTaskItem;
// The task id is text here but an integer in couponFields, so matching a task to its coupon by
// number goes through numericTaskId.
const json_record::Fields<Task> taskFields{
    custom("inviteNum", &Task::inviteNum, intOf), custom("limitInviteNum", &Task::limitInviteNum, intOf),
    custom("taskId", &Task::taskId, textOf), custom("taskStatus", &Task::taskStatus, intOf),
    custom("taskType", &Task::taskType, intOf), custom("userId", &Task::userId, intOf),
    custom("value", &Task::value, intOf), custom("couponStatus", &Task::couponStatus, intOf)};

using Coupon = ActivityAwaitCouponItem;
const json_record::Fields<Coupon> couponFields{
    custom("couponNameCode", &Coupon::couponNameCode, textOf), custom("couponStatus", &Coupon::couponStatus, intOf),
    custom("couponType", &Coupon::couponType, intOf), custom("expireTime", &Coupon::expireTime, intOf),
    custom("taskId", &Coupon::taskId, intOf), custom("userId", &Coupon::userId, intOf),
    custom("value", &Coupon::value, intOf), custom("couponId", &Coupon::couponId, intOf),
    custom("applicableProducts", &Coupon::applicableProducts, textOf), custom("taskStatus", &Coupon::taskStatus, intOf),
    custom("demoDay", &Coupon::demoDay, intOf), custom("orderId", &Coupon::orderId, textOf)};

} // namespace

// Accepts seconds or milliseconds and returns milliseconds, telling them apart by size. 1700000000
// is below the limit and becomes 1700000000000; 1700000000000 is returned as it is, and so is the
// limit itself. Zero stays zero, so a caller must test for a missing expiry first, as claimReward
// does.
qint64 activityExpiryMs(qint64 expireTime)
{
    return expireTime < 10'000'000'000LL ? expireTime * 1000 : expireTime;
}

ActivityAssetData ActivityAssetData::fromJson(const QJsonObject& json)
{
    return assetFields.read(json, kRaise);
}

OrderedJson ActivityAssetData::toJson() const
{
    return assetFields.writeOrdered(*this, json_record::Absent::null);
}

// The two times are kept as raw JSON values of whatever kind arrived and cannot raise. Only
// isInAct and userId are checked.
ActivityCheckData ActivityCheckData::fromJson(const QJsonObject& json)
{
    ActivityCheckData d;
    d.endTime = json.value(QLatin1String("endTime"));
    d.isInAct = strict<bool>(json, "isInAct", &json_record::flagValue);
    d.nowTime = json.value(QLatin1String("nowTime"));
    d.userId = strict<qint64>(json, "userId", intOf);
    return d;
}

OrderedJson ActivityCheckData::toJson() const
{
    OrderedJson o = OrderedJson::object();
    // A time that was missing is held as undefined, which is written as null; read back, it is
    // then null rather than undefined.
    o["endTime"] = endTime.isUndefined() ? OrderedJson() : toOrderedJson(endTime);
    o["isInAct"] = isInAct ? OrderedJson(*isInAct) : OrderedJson();
    o["nowTime"] = nowTime.isUndefined() ? OrderedJson() : toOrderedJson(nowTime);
    o["userId"] = userId ? OrderedJson(*userId) : OrderedJson();
    return o;
}

ActivityInviteTimeData ActivityInviteTimeData::fromJson(const QJsonObject& json)
{
    return inviteTimeFields.read(json, kRaise);
}

OrderedJson ActivityInviteTimeData::toJson() const
{
    return inviteTimeFields.writeOrdered(*this, json_record::Absent::null);
}

ActivityTaskItem ActivityTaskItem::fromJson(const QJsonObject& json)
{
    return taskFields.read(json, kRaise);
}

OrderedJson ActivityTaskItem::toJson() const
{
    return taskFields.writeOrdered(*this, json_record::Absent::null);
}

// Gives the id as a number, or nothing if it is absent, not a whole decimal number or too large
// for 64 bits. " 17 " gives 17, while "17a" gives nothing instead of a partial 17.
std::optional<qint64> ActivityTaskItem::numericTaskId() const
{
    if (!taskId)
        return std::nullopt;
    bool ok = false;
    const qint64 n = taskId->trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

ActivityAwaitCouponItem ActivityAwaitCouponItem::fromJson(const QJsonObject& json)
{
    return couponFields.read(json, kRaise);
}

OrderedJson ActivityAwaitCouponItem::toJson() const
{
    return couponFields.writeOrdered(*this, json_record::Absent::null);
}

// The member is called templ because template is a C++ keyword; the JSON key keeps the full word.
ActivityTaskMsgInfo ActivityTaskMsgInfo::fromJson(const QJsonObject& json)
{
    ActivityTaskMsgInfo m;
    m.templ = strict<QString>(json, "template", textOf);
    m.code = strict<QString>(json, "code", textOf);
    // The arguments are stored as an object without checking what is inside; an array or text in
    // their place raises.
    if (const QJsonValue a = json.value(QLatin1String("args")); a.isObject())
        m.args = a.toObject();
    else if (!a.isUndefined() && !a.isNull())
        wrongKind(QLatin1String("args"));
    return m;
}

OrderedJson ActivityTaskMsgInfo::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["template"] = templ ? OrderedJson(templ->toStdString()) : OrderedJson();
    o["args"] = args ? toOrderedJson(*args) : OrderedJson();
    o["code"] = code ? OrderedJson(code->toStdString()) : OrderedJson();
    return o;
}

// Item and MsgInfo must each offer a static fromJson and a toJson like the records above. The
// nested errors are not caught here, so the caller gets a complete entity or an exception.
template <class Item, class MsgInfo>
ActivityListEntity<Item, MsgInfo> ActivityListEntity<Item, MsgInfo>::fromJson(const QJsonObject& json)
{
    ActivityListEntity e;
    e.code = strict<qint64>(json, "code", intOf);
    e.msg = strict<QString>(json, "msg", textOf);
    e.ts = strict<qint64>(json, "ts", intOf);
    if (const QJsonValue m = json.value(QLatin1String("msgInfo")); m.isObject())
        e.msgInfo = MsgInfo::fromJson(m.toObject());
    else if (!m.isUndefined() && !m.isNull())
        wrongKind(QLatin1String("msgInfo"));
    // An absent or null list leaves data empty, which differs from an empty array: that gives a
    // list of size 0.
    if (const QJsonValue d = json.value(QLatin1String("data")); d.isArray()) {
        QList<Item> items;
        for (const QJsonValue& v : d.toArray()) {
            // One bad element rejects the whole answer instead of being skipped: an array of a
            // valid object followed by 5 raises, and so does a null element.
            if (!v.isObject())
                wrongKind(QLatin1String("data"));
            items.append(Item::fromJson(v.toObject()));
        }
        e.data = std::move(items);
    } else if (!d.isUndefined() && !d.isNull()) {
        wrongKind(QLatin1String("data"));
    }
    return e;
}

template <class Item, class MsgInfo> OrderedJson ActivityListEntity<Item, MsgInfo>::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["code"] = code ? OrderedJson(*code) : OrderedJson();
    o["msg"] = msg ? OrderedJson(msg->toStdString()) : OrderedJson();
    o["msgInfo"] = msgInfo ? msgInfo->toJson() : OrderedJson();
    // Keeps the same distinction on the way out: an empty list is written as an empty array, a
    // missing one as null.
    if (data) {
        OrderedJson list = OrderedJson::array();
        for (const Item& i : *data)
            list.push_back(i.toJson());
        o["data"] = std::move(list);
    } else {
        o["data"] = nullptr;
    }
    o["ts"] = ts ? OrderedJson(*ts) : OrderedJson();
    return o;
}

// The template bodies are in this source file, so other files can link only against the
// instantiations made here. A list of another item type needs its own line, placed after the
// definitions above.
template struct ActivityListEntity<ActivityTaskItem, ActivityTaskMsgInfo>;
template struct ActivityListEntity<ActivityAwaitCouponItem, ActivityTaskMsgInfo>;
