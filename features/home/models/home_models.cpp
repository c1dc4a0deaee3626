#include "features/home/models/home_models.h"

#include "common/constant/h5_path.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/utils/safe_convert.h"
#include "l10n/localization_host.h"

#include <stdexcept>

namespace {

[[noreturn]] void wrongType(const char* key)
{
    throw std::runtime_error(std::string("unexpected type of \"") + key + "\"");
}

// Strict readers: absent or null leaves the field empty, another type fails the record.
std::optional<QString> strictText(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isString())
        wrongType(key);
    return v.toString();
}

std::optional<qint64> strictInt(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isDouble())
        wrongType(key);
    const auto n = exactInt64(v.toDouble());
    if (!n)
        wrongType(key);
    return n;
}

// Lenient numbers: a number or the text of one; anything else is absent.
std::optional<double> lenientDouble(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isDouble())
        return v.toDouble();
    if (v.isString()) {
        bool ok = false;
        const double d = v.toString().toDouble(&ok);
        if (ok)
            return d;
    }
    return std::nullopt;
}

std::optional<qint64> lenientInt(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isDouble())
        return exactInt64(v.toDouble());
    if (v.isString()) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        if (ok)
            return n;
    }
    return std::nullopt;
}

template<class T>
QJsonValue orNull(const std::optional<T>& v)
{
    if (!v)
        return QJsonValue(QJsonValue::Null);
    if constexpr (std::is_same_v<T, qint64>)
        return QJsonValue(double(*v));
    else
        return QJsonValue(*v);
}

} // namespace

HomeBannerItem HomeBannerItem::fromJson(const QJsonObject& j)
{
    HomeBannerItem b;
    b.id = strictInt(j, "id");
    b.templateCode = strictText(j, "templateCode");
    b.weight = strictInt(j, "weight");
    b.lang = strictText(j, "lang");
    b.pic = strictText(j, "pic");
    b.blackPic = strictText(j, "blackPic");
    b.title = strictText(j, "title");
    b.desc = strictText(j, "desc");
    b.button = strictText(j, "button");
    b.url = strictText(j, "url");
    b.whiteUrl = strictText(j, "whiteUrl");
    b.blackUrl = strictText(j, "blackUrl");
    b.domesticUrl = strictText(j, "domesticUrl");
    b.visibilityScope = strictText(j, "visibilityScope");
    b.timeInterval = strictInt(j, "timeInterval");
    b.maxImpressions = strictInt(j, "maxImpressions");
    b.closeButton = strictInt(j, "closeButton");
    b.isNeedLogin = strictInt(j, "isNeedLogin");
    return b;
}

QJsonObject HomeBannerItem::toJson() const
{
    return QJsonObject{{"id", orNull(id)},
                       {"templateCode", orNull(templateCode)},
                       {"weight", orNull(weight)},
                       {"lang", orNull(lang)},
                       {"pic", orNull(pic)},
                       {"blackPic", orNull(blackPic)},
                       {"title", orNull(title)},
                       {"desc", orNull(desc)},
                       {"button", orNull(button)},
                       {"url", orNull(url)},
                       {"whiteUrl", orNull(whiteUrl)},
                       {"blackUrl", orNull(blackUrl)},
                       {"domesticUrl", orNull(domesticUrl)},
                       {"visibilityScope", orNull(visibilityScope)},
                       {"timeInterval", orNull(timeInterval)},
                       {"maxImpressions", orNull(maxImpressions)},
                       {"closeButton", orNull(closeButton)},
                       {"isNeedLogin", orNull(isNeedLogin)}};
}

QString HomeBannerItem::picture(bool dark) const
{
    const QString light = pic.value_or(QString());
    const QString black = blackPic.value_or(QString());
    if (dark)
        return black.isEmpty() ? light : black;
    return light.isEmpty() ? black : light;
}

QVariantMap HomeBannerItem::toVariant(bool dark) const
{
    return {{"id", id ? QVariant(*id) : QVariant()},
            {"picture", picture(dark)},
            {"title", title.value_or(QString())},
            {"desc", desc.value_or(QString())},
            {"url", url.value_or(QString())},
            {"templateCode", templateCode.value_or(QString())}};
}

HomeBannerListModel HomeBannerListModel::fromJson(const QJsonObject& json)
{
    HomeBannerListModel m;
    const QJsonValue data = json.value(QLatin1String("data"));
    if (data.isArray()) {
        QList<HomeBannerItem> items;
        for (const QJsonValue& v : data.toArray())
            items.append(HomeBannerItem::fromJson(v.toObject()));
        m.data = items;
    }
    m.ts = lenientInt(json, "ts");
    return m;
}

BannerModel BannerModel::fromJson(const QJsonObject& j)
{
    BannerModel b;
    // The id arrives as a number or as its text; anything else is no id.
    const QJsonValue id = j.value(QLatin1String("id"));
    if (!id.isUndefined() && !id.isNull()) {
        bool ok = false;
        const qint64 n = toString(id).toLongLong(&ok);
        if (ok)
            b.id = n;
    }
    b.templateCode = strictText(j, "templateCode");
    b.title = strictText(j, "title");
    b.dayBanner = strictText(j, "dayBanner");
    b.dayBannerWid = strictText(j, "dayBannerWid");
    b.dayBannerWebP = strictText(j, "dayBannerWebP");
    b.nightBanner = strictText(j, "nightBanner");
    b.nightBannerWide = strictText(j, "nightBannerWide");
    b.nightBannerWebP = strictText(j, "nightBannerWebP");
    b.link = strictText(j, "link");
    b.isNeedLogin = strictInt(j, "isNeedLogin");
    b.actType = strictInt(j, "actType");
    return b;
}

QJsonObject BannerModel::toJson() const
{
    return QJsonObject{{"id", orNull(id)},
                       {"templateCode", orNull(templateCode)},
                       {"title", orNull(title)},
                       {"dayBanner", orNull(dayBanner)},
                       {"dayBannerWid", orNull(dayBannerWid)},
                       {"dayBannerWebP", orNull(dayBannerWebP)},
                       {"nightBanner", orNull(nightBanner)},
                       {"nightBannerWide", orNull(nightBannerWide)},
                       {"nightBannerWebP", orNull(nightBannerWebP)},
                       {"link", orNull(link)},
                       {"isNeedLogin", orNull(isNeedLogin)},
                       {"actType", orNull(actType)}};
}

BannerListModel BannerListModel::fromJson(const QJsonObject& json)
{
    BannerListModel m;
    const QJsonValue data = json.value(QLatin1String("data"));
    if (data.isArray()) {
        QList<BannerModel> items;
        for (const QJsonValue& v : data.toArray())
            items.append(BannerModel::fromJson(v.toObject()));
        m.data = items;
    }
    return m;
}

HomeFunctionItem HomeFunctionItem::fromJson(const QJsonObject& j)
{
    HomeFunctionItem f;
    f.id = asInt(j, QStringLiteral("id"));
    f.dayIcon = asString(j, QStringLiteral("dayIcon"));
    f.nightIcon = asString(j, QStringLiteral("nightIcon"));
    f.link = asString(j, QStringLiteral("link"));
    f.needLogin = asBool(j, QStringLiteral("isNeedLogin"));
    f.label = asInt(j, QStringLiteral("label"));
    f.newLabel = asString(j, QStringLiteral("newLabel"));
    const QJsonObject names = asMap(j, QStringLiteral("nameAll"));
    for (auto it = names.begin(); it != names.end(); ++it)
        f.nameMap.insert(it.key(), toString(it.value()));
    f.isDefaulted = asInt(j, QStringLiteral("isDefaulted"), 1);
    return f;
}

QJsonObject HomeFunctionItem::toJson() const
{
    QJsonObject names;
    for (auto it = nameMap.begin(); it != nameMap.end(); ++it)
        names.insert(it.key(), it.value());
    return QJsonObject{{"id", double(id)},         {"nameKey", nameKey},    {"dayIcon", dayIcon},
                       {"nightIcon", nightIcon},   {"link", link},          {"isNeedLogin", needLogin},
                       {"label", double(label)},   {"newLabel", newLabel},  {"nameAll", names},
                       {"isDefaulted", double(isDefaulted)}};
}

QString homeFunctionLanguageCode(const QString& localeName)
{
    if (localeName.isEmpty())
        return {};
    const QString normal = QString(localeName).replace('-', '_');
    const QStringList parts = normal.split('_');
    if (parts.size() > 1 && parts.last().toUpper() == QLatin1String("CN"))
        return QStringLiteral("cn");
    if (normal.compare(QLatin1String("zh_TW"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("tw");
    return parts.first().toLower();
}

QString HomeFunctionItem::name(const QString& localeName) const
{
    if (!nameKey.isEmpty()) {
        if (auto* host = LocalizationHost::instance())
            return host->text(nameKey);
        return nameKey;
    }
    const QString code = homeFunctionLanguageCode(localeName);
    if (nameMap.contains(code))
        return nameMap.value(code);
    return nameMap.value(QStringLiteral("en"));
}

QString HomeFunctionItem::name() const
{
    auto* host = LocalizationHost::instance();
    return name(host ? host->localeName() : QString());
}

QString HomeFunctionItem::linkUrl() const
{
    const QString trimmed = link.trimmed();
    if (trimmed.startsWith(QLatin1String("ravuex://app.com")))
        return trimmed;
    if (trimmed.startsWith(QLatin1String("http://")) || trimmed.startsWith(QLatin1String("https://")))
        return H5Path::pathLan(trimmed);
    return SpeedTestDomainManager::instance().getH5Url(trimmed);
}

BalanceFundBalanceTotalHistoryItem BalanceFundBalanceTotalHistoryItem::fromJson(const QJsonObject& j)
{
    BalanceFundBalanceTotalHistoryItem h;
    const auto intIf = [&](const char* key) -> std::optional<qint64> {
        const QJsonValue v = j.value(QLatin1String(key));
        return v.isDouble() ? exactInt64(v.toDouble()) : std::nullopt;
    };
    h.id = intIf("id");
    h.statsDate = optionalString(j, "statsDate");
    h.userId = intIf("userId");
    const QJsonValue amount = j.value(QLatin1String("usdtAmount"));
    if (amount.isDouble())
        h.usdtAmount = amount.toDouble();
    h.createTime = optionalString(j, "createTime");
    h.updateTime = optionalString(j, "updateTime");
    return h;
}

QJsonObject BalanceFundBalanceTotalHistoryItem::toJson() const
{
    return QJsonObject{{"id", orNull(id)},           {"statsDate", orNull(statsDate)},
                       {"userId", orNull(userId)},   {"usdtAmount", orNull(usdtAmount)},
                       {"createTime", orNull(createTime)}, {"updateTime", orNull(updateTime)}};
}

TeamVipConfigEntity TeamVipConfigEntity::fromJson(const QJsonObject& json)
{
    return TeamVipConfigEntity{lenientInt(json, "level"), lenientDouble(json, "profitRate")};
}

HomeLetterItem HomeLetterItem::fromJson(const QJsonObject& json)
{
    HomeLetterItem m;
    m.id = lenientInt(json, "id");
    m.title = asString(json, QStringLiteral("title"));
    m.createTime = lenientInt(json, "createTime");
    m.type = lenientInt(json, "type");
    return m;
}

HomeLetterCategory HomeLetterCategory::fromJson(const QJsonObject& json)
{
    HomeLetterCategory c;
    c.name = asString(json, QStringLiteral("name"));
    c.type = lenientInt(json, "type");
    c.unreadNum = std::max<qint64>(0, lenientInt(json, "unreadNum").value_or(0));
    const QJsonValue latest = json.value(QLatin1String("latest"));
    if (latest.isObject())
        c.latest = HomeLetterItem::fromJson(latest.toObject());
    return c;
}
