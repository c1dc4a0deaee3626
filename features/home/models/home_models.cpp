/*
 * Builds the home page's shortcut, VIP level and letter records from JSON, and works out a
 * shortcut's displayed name and target address. Shortcuts are read with the safe_convert helpers,
 * while the optional numbers of the other records go through the lenient readers below. A name is
 * picked when asked for, from the current locale, so a language change needs no new record.
 */
#include "features/home/models/home_models.h"

#include "common/constant/h5_path.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"
#include "l10n/localization_host.h"


namespace {

// Lenient numbers: a number or the text of one; anything else is absent.
std::optional<double> lenientDouble(const QJsonObject& json, const char* key)
{
    return json_record::numberOrTextValue(json.value(QLatin1String(key)));
}

std::optional<qint64> lenientInt(const QJsonObject& json, const char* key)
{
    return json_record::integerOrTextValue(json.value(QLatin1String(key)));
}

} // namespace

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
    // A record without this key counts as 1, the same as the member's initial value.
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
    // Both separators are accepted, so "zh-CN" and "zh_CN" give the same code. The region is
    // compared as the last part, so "zh_Hans_CN" also gives "cn", while "en_US" falls through to
    // "en".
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
    // A name key wins over the name map. Without a localization host the key itself is shown, so
    // the entry still has a label.
    if (!nameKey.isEmpty()) {
        if (auto* host = LocalizationHost::instance())
            return host->text(nameKey);
        return nameKey;
    }
    const QString code = homeFunctionLanguageCode(localeName);
    // Tests for the key, not for a non-empty text: an empty name stored for the language is
    // returned as it is. English is used only when the language has no entry, and without an
    // English one the result is empty.
    if (nameMap.contains(code))
        return nameMap.value(code);
    return nameMap.value(QStringLiteral("en"));
}

QString HomeFunctionItem::name() const
{
    auto* host = LocalizationHost::instance();
    // With no host the locale name is empty, its code is empty as well, and the lookup normally
    // ends at the English name.
    return name(host ? host->localeName() : QString());
}

QString HomeFunctionItem::linkUrl() const
{
    // Trimmed first, since a leading space would defeat the prefix checks and send a full link
    // down the path branch at the end.
    const QString trimmed = link.trimmed();
    if (trimmed.startsWith(QLatin1String("ravuex://app.com")))
        return trimmed;
    if (trimmed.startsWith(QLatin1String("http://")) || trimmed.startsWith(QLatin1String("https://")))
        return H5Path::pathLan(trimmed);
    return SpeedTestDomainManager::instance().getH5Url(trimmed);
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
    // Never negative: a missing or unreadable count gives 0, and so does -3. The explicit qint64
    // is needed because the literal 0 is an int and std::max takes two values of one type.
    c.unreadNum = std::max<qint64>(0, lenientInt(json, "unreadNum").value_or(0));
    const QJsonValue latest = json.value(QLatin1String("latest"));
    // A null or missing value leaves latest absent, so a category without letters can be told from
    // one whose letter has an empty title.
    if (latest.isObject())
        c.latest = HomeLetterItem::fromJson(latest.toObject());
    return c;
}
