#include "features/invite/models/invite_models.h"

#include "common/network/request_locale.h"
#include "l10n/app_locale.h"
#include "platform/decimal/decimal.h"

#include <QDateTime>
#include <QJsonArray>
#include <QLocale>
#include <cmath>

namespace invite_json {
namespace {
QJsonValue present(const QJsonObject& json, const QString& key)
{
    const QJsonValue v = json.value(key);
    return v.isUndefined() || v.isNull() ? QJsonValue() : v;
}
[[noreturn]] void wrongType(const QString& key, const char* wanted)
{
    throw JsonTypeError(QStringLiteral("%1: not %2").arg(key, QLatin1String(wanted)));
}
} // namespace

std::optional<double> number(const QJsonObject& json, const QString& key)
{
    const QJsonValue v = present(json, key);
    if (v.isNull())
        return std::nullopt;
    if (!v.isDouble())
        wrongType(key, "a number");
    return v.toDouble();
}

std::optional<qint64> integer(const QJsonObject& json, const QString& key)
{
    const QJsonValue v = present(json, key);
    if (v.isNull())
        return std::nullopt;
    const double d = v.toDouble();
    if (!v.isDouble() || std::trunc(d) != d || std::abs(d) > 9007199254740992.0)
        wrongType(key, "an integer");
    return qint64(d);
}

std::optional<QString> text(const QJsonObject& json, const QString& key)
{
    const QJsonValue v = present(json, key);
    if (v.isNull())
        return std::nullopt;
    if (!v.isString())
        wrongType(key, "a text");
    return v.toString();
}

std::optional<bool> boolean(const QJsonObject& json, const QString& key)
{
    const QJsonValue v = present(json, key);
    if (v.isNull())
        return std::nullopt;
    if (!v.isBool())
        wrongType(key, "a bool");
    return v.toBool();
}

QString numberText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (std::trunc(value) == value && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

int wholePercent(std::optional<double> rate)
{
    if (!rate || !std::isfinite(*rate))
        return 0;
    // In binary 0.29 × 100 is 28.999…; the rate's own digits give 29.
    const auto d = Decimal::parse(QString::number(*rate, 'g', QLocale::FloatingPointShortest));
    if (!d)
        return 0;
    const Decimal percent = (*d * Decimal(100)).truncate(0);
    return int(percent.toDouble());
}
} // namespace invite_json

using namespace invite_json;

namespace {
void put(QJsonObject& o, const char* key, const std::optional<double>& v)
{
    if (v)
        o.insert(QLatin1String(key), *v);
}
void put(QJsonObject& o, const char* key, const std::optional<qint64>& v)
{
    if (v)
        o.insert(QLatin1String(key), double(*v));
}
void put(QJsonObject& o, const char* key, const std::optional<QString>& v)
{
    if (v)
        o.insert(QLatin1String(key), *v);
}
void put(QJsonObject& o, const char* key, const std::optional<bool>& v)
{
    if (v)
        o.insert(QLatin1String(key), *v);
}
#define K(name) QStringLiteral(name)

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
        if (!e.isObject())
            throw JsonTypeError(QStringLiteral("items: an element is not an object"));
        out.append(T::fromJson(e.toObject()));
    }
    return out;
}
} // namespace

InviteProfileInfo InviteProfileInfo::fromJson(const QJsonObject& j)
{
    InviteProfileInfo p;
    p.highCommissionRate = number(j, K("highCommissionRate"));
    p.inviteCode = text(j, K("inviteCode"));
    p.inviteeCommissionRate = number(j, K("inviteeCommissionRate"));
    p.isLoginLimit = boolean(j, K("isLoginLimit"));
    p.isPartner = boolean(j, K("isPartner"));
    p.selfCommissionRate = number(j, K("selfCommissionRate"));
    return p;
}

QJsonObject InviteProfileInfo::toJson() const
{
    QJsonObject o;
    put(o, "highCommissionRate", highCommissionRate);
    put(o, "inviteCode", inviteCode);
    put(o, "inviteeCommissionRate", inviteeCommissionRate);
    put(o, "isLoginLimit", isLoginLimit);
    put(o, "isPartner", isPartner);
    put(o, "selfCommissionRate", selfCommissionRate);
    return o;
}

InviteCodeItem InviteCodeItem::fromJson(const QJsonObject& j)
{
    InviteCodeItem c;
    c.id = integer(j, K("id"));
    c.inviteCode = text(j, K("inviteCode"));
    c.inviteNum = integer(j, K("inviteNum"));
    c.inviteeCommissionRate = number(j, K("inviteeCommissionRate"));
    c.isDefault = boolean(j, K("isDefault"));
    c.remark = text(j, K("remark"));
    c.selfCommissionRate = number(j, K("selfCommissionRate"));
    return c;
}

QJsonObject InviteCodeItem::toJson() const
{
    QJsonObject o;
    put(o, "id", id);
    put(o, "inviteCode", inviteCode);
    put(o, "inviteNum", inviteNum);
    put(o, "inviteeCommissionRate", inviteeCommissionRate);
    put(o, "isDefault", isDefault);
    put(o, "remark", remark);
    put(o, "selfCommissionRate", selfCommissionRate);
    return o;
}

InviteRecordItem InviteRecordItem::fromJson(const QJsonObject& j)
{
    InviteRecordItem r;
    r.all = number(j, K("all"));
    r.depositAmount = number(j, K("depositAmount"));
    r.fundRetentionAmount = number(j, K("fundRetentionAmount"));
    r.id = number(j, K("id"));
    r.inviteCode = text(j, K("inviteCode"));
    r.inviteNum = number(j, K("inviteNum"));
    r.inviteeCommissionRate = number(j, K("inviteeCommissionRate"));
    r.isDefault = boolean(j, K("isDefault"));
    r.remark = text(j, K("remark"));
    r.selfCommissionRate = number(j, K("selfCommissionRate"));
    return r;
}

QJsonObject InviteRecordItem::toJson() const
{
    QJsonObject o;
    put(o, "all", all);
    put(o, "depositAmount", depositAmount);
    put(o, "fundRetentionAmount", fundRetentionAmount);
    put(o, "id", id);
    put(o, "inviteCode", inviteCode);
    put(o, "inviteNum", inviteNum);
    put(o, "inviteeCommissionRate", inviteeCommissionRate);
    put(o, "isDefault", isDefault);
    put(o, "remark", remark);
    put(o, "selfCommissionRate", selfCommissionRate);
    return o;
}

template<class T>
InvitePage<T> InvitePage<T>::fromJson(const QJsonObject& j)
{
    InvitePage<T> page;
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
template struct InvitePage<InviteCodeItem>;
template struct InvitePage<InviteRecordItem>;

InviteRewardItem InviteRewardItem::fromJson(const QJsonObject& j)
{
    InviteRewardItem r;
    r.avgAmount = number(j, K("avgAmount"));
    r.createTime = integer(j, K("createTime"));
    r.dateKey = integer(j, K("dateKey"));
    r.fatherId = number(j, K("fatherId"));
    r.id = integer(j, K("id"));
    r.inviteCode = text(j, K("inviteCode"));
    r.proportion = number(j, K("proportion"));
    r.rate = number(j, K("rate"));
    r.status = number(j, K("status"));
    r.stubAmount = number(j, K("stubAmount"));
    r.type = number(j, K("type"));
    r.updateTime = integer(j, K("updateTime"));
    r.usdtAmount = number(j, K("usdtAmount"));
    r.userId = number(j, K("userId"));
    return r;
}

QJsonObject InviteRewardItem::toJson() const
{
    QJsonObject o;
    put(o, "avgAmount", avgAmount);
    put(o, "createTime", createTime);
    put(o, "dateKey", dateKey);
    put(o, "fatherId", fatherId);
    put(o, "id", id);
    put(o, "inviteCode", inviteCode);
    put(o, "proportion", proportion);
    put(o, "rate", rate);
    put(o, "status", status);
    put(o, "stubAmount", stubAmount);
    put(o, "type", type);
    put(o, "updateTime", updateTime);
    put(o, "usdtAmount", usdtAmount);
    put(o, "userId", userId);
    return o;
}

QString InviteRewardItem::getDate() const
{
    if (!createTime)
        return {};
    return QDateTime::fromMSecsSinceEpoch(*createTime).toLocalTime().toString(QStringLiteral("yyyy/MM/dd"));
}

InviteRewardModel InviteRewardModel::fromJson(const QJsonObject& j)
{
    InviteRewardModel m;
    m.hasNext = boolean(j, K("hasNext"));
    m.hasPrev = boolean(j, K("hasPrev"));
    m.items = readItems<InviteRewardItem>(j);
    return m;
}

QJsonObject InviteRewardModel::toJson() const
{
    QJsonObject o;
    put(o, "hasNext", hasNext);
    put(o, "hasPrev", hasPrev);
    if (items) {
        QJsonArray a;
        for (const auto& i : *items)
            a.append(i.toJson());
        o.insert(K("items"), a);
    }
    return o;
}

InviteCommissionData InviteCommissionData::fromJson(const QJsonObject& j)
{
    InviteCommissionData c;
    c.depositRewards = text(j, K("depositRewards"));
    c.fundRetention = text(j, K("fundRetention"));
    c.rewardAll = text(j, K("rewardAll"));
    c.inviteesNum = number(j, K("inviteesNum"));
    c.rebateAmount = text(j, K("rebateAmount"));
    c.rebateBackAmount = text(j, K("rebateBackAmount"));
    c.tradeUserNum = number(j, K("tradeUserNum"));
    c.yesterdayInviteesNum = number(j, K("yesterdayInviteesNum"));
    c.yesterdayRebateAmount = text(j, K("yesterdayRebateAmount"));
    return c;
}

QJsonObject InviteCommissionData::toJson() const
{
    QJsonObject o;
    put(o, "depositRewards", depositRewards);
    put(o, "fundRetention", fundRetention);
    put(o, "rewardAll", rewardAll);
    put(o, "inviteesNum", inviteesNum);
    put(o, "rebateAmount", rebateAmount);
    put(o, "rebateBackAmount", rebateBackAmount);
    put(o, "tradeUserNum", tradeUserNum);
    put(o, "yesterdayInviteesNum", yesterdayInviteesNum);
    put(o, "yesterdayRebateAmount", yesterdayRebateAmount);
    return o;
}

NotReceivedRewardInfo NotReceivedRewardInfo::fromJson(const QJsonObject& j)
{
    NotReceivedRewardInfo n;
    n.all = number(j, K("all"));
    n.depositAmount = number(j, K("depositAmount"));
    n.fundRetentionAmount = number(j, K("fundRetentionAmount"));
    n.allCnt = number(j, K("allCnt"));
    // Checked, not kept.
    number(j, K("depositNumCnt"));
    number(j, K("fundRetentionCnt"));
    return n;
}

QJsonObject NotReceivedRewardInfo::toJson() const
{
    QJsonObject o;
    put(o, "all", all);
    put(o, "depositAmount", depositAmount);
    put(o, "fundRetentionAmount", fundRetentionAmount);
    return o;
}

namespace {
const char* const kNodeKeys[] = {"level",        "nodeName",          "totalQuota",          "personalQuota",
                                 "remainingPurchaseQuota", "rewardQuota", "releasedTotal", "linearReleasedTotal",
                                 "acceleratedReleasedTotal", "teamPerformanceTotal", "remainingToRelease",
                                 "remainingDaysToRelease", "nextReleaseCountdown", "directInvitedCount"};
}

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
        if (k == QLatin1String("nodeName"))
            o.insert(k, nodeName ? QJsonValue(*nodeName) : QJsonValue());
        else
            o.insert(k, values.value(k).isUndefined() ? QJsonValue() : values.value(k));
    }
    return o;
}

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

QJsonObject inviteBannerEntity::toJson() const
{
    QJsonObject o;
    o.insert(K("globalKey"), globalKey);
    o.insert(K("imgPath"), imgPath);
    o.insert(K("title"), title ? QJsonValue(*title) : QJsonValue());
    o.insert(K("desc"), desc ? QJsonValue(*desc) : QJsonValue());
    o.insert(K("numStr"), numStr);
    return o;
}

QVariantMap inviteBannerEntity::toVariant() const
{
    return {{K("globalKey"), globalKey},
            {K("imgPath"), imgPath},
            {K("title"), title.value_or(QString())},
            {K("desc"), desc.value_or(QString())},
            {K("numStr"), numStr}};
}

ShareContentShareContentLanguagesCn ShareContentShareContentLanguagesCn::fromJson(const QJsonObject& j)
{
    return {text(j, K("title")), text(j, K("content"))};
}

QJsonObject ShareContentShareContentLanguagesCn::toJson() const
{
    QJsonObject o;
    put(o, "title", title);
    put(o, "content", content);
    return o;
}

ShareContentShareContent ShareContentShareContent::fromJson(const QJsonObject& j)
{
    ShareContentShareContent s;
    const QJsonValue langs = j.value(K("languages"));
    if (!langs.isUndefined() && !langs.isNull()) {
        if (!langs.isObject())
            throw JsonTypeError(QStringLiteral("languages: not an object"));
        QMap<QString, ShareContentShareContentLanguagesCn> map;
        const QJsonObject o = langs.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (!it.value().isObject())
                throw JsonTypeError(QStringLiteral("languages.%1: not an object").arg(it.key()));
            map.insert(it.key(), ShareContentShareContentLanguagesCn::fromJson(it.value().toObject()));
        }
        s.languages = map;
    }
    s.imageUrl = text(j, K("imageUrl"));
    return s;
}

QJsonObject ShareContentShareContent::toJson() const
{
    QJsonObject o;
    if (languages) {
        QJsonObject l;
        for (auto it = languages->begin(); it != languages->end(); ++it)
            l.insert(it.key(), it.value().toJson());
        o.insert(K("languages"), l);
    }
    put(o, "imageUrl", imageUrl);
    return o;
}

QStringList ShareContentShareContent::keysFor(const QString& localeName)
{
    // AppLocale has already replaced deprecated subtags (iw -> he, BU -> MM, ...).
    const AppLocale locale = AppLocale::fromName(localeName);
    const QString l = locale.languageCode().toLower();
    const QString c = locale.countryCode().value_or(QString()).toLower();
    QStringList parts{locale.languageCode()};
    if (!locale.scriptCode().isEmpty())
        parts << locale.scriptCode();
    if (!c.isEmpty())
        parts << c;
    const QString t = parts.join(QLatin1Char('-')).toLower();
    if (c == QLatin1String("cn"))
        return {K("cn"), K("en")};
    if (t == QLatin1String("zh-tw") || c == QLatin1String("tw"))
        return {K("tw"), K("zh_tw"), K("en")};
    QStringList keys;
    if (!l.isEmpty() && !c.isEmpty())
        keys << l + QLatin1Char('_') + c << l + QLatin1Char('-') + c;
    keys << t << l << c << K("en");
    return keys;
}

std::optional<ShareContentShareContentLanguagesCn> ShareContentShareContent::nameFor(const QString& localeName) const
{
    if (localeName.isEmpty() || !languages || languages->isEmpty())
        return std::nullopt;
    for (const QString& key : keysFor(localeName)) {
        const auto it = languages->constFind(key);
        if (it != languages->constEnd())
            return *it;
    }
    return std::nullopt;
}

std::optional<ShareContentShareContentLanguagesCn> ShareContentShareContent::name() const
{
    const auto locale = currentRequestLocale();
    if (!locale)
        return std::nullopt;
    return nameFor(locale->toString());
}

ShareContentEntity ShareContentEntity::fromJson(const QJsonObject& j)
{
    ShareContentEntity e;
    const QJsonValue list = j.value(K("shareContent"));
    if (!list.isUndefined() && !list.isNull()) {
        if (!list.isArray())
            throw JsonTypeError(QStringLiteral("shareContent: not an array"));
        QList<ShareContentShareContent> out;
        for (const QJsonValue& v : list.toArray()) {
            if (!v.isObject())
                throw JsonTypeError(QStringLiteral("shareContent: an element is not an object"));
            out.append(ShareContentShareContent::fromJson(v.toObject()));
        }
        e.shareContent = out;
    }
    e.inviteCode = text(j, K("inviteCode"));
    return e;
}

QJsonObject ShareContentEntity::toJson() const
{
    QJsonObject o;
    if (shareContent) {
        QJsonArray a;
        for (const auto& s : *shareContent)
            a.append(s.toJson());
        o.insert(K("shareContent"), a);
    }
    put(o, "inviteCode", inviteCode);
    return o;
}

QVariantMap InviteFilterItem::toJson() const
{
    return {{K("id"), id}, {K("name"), name}, {K("isAll"), isAll}};
}

InviteFilterItem InviteFilterItem::fromJson(const QVariantMap& map)
{
    InviteFilterItem i;
    i.id = map.value(K("id"), -1).toInt();
    i.name = map.value(K("name")).toString();
    return i;
}

QVariantMap InviteFilterModel::toJson() const
{
    QVariantList items;
    for (const auto& i : list)
        items.append(i.toJson());
    return {{K("title"), title}, {K("selectedId"), selectedId}, {K("selectedName"), selectedName}, {K("list"), items}};
}

InviteFilterModel InviteFilterModel::fromJson(const QVariantMap& map)
{
    InviteFilterModel m;
    m.title = map.value(K("title")).toString();
    m.selectedId = map.value(K("selectedId"), -1).toInt();
    m.selectedName = map.value(K("selectedName")).toString();
    for (const QVariant& v : map.value(K("list")).toList())
        m.list.append(InviteFilterItem::fromJson(v.toMap()));
    return m;
}
