/*
 * Maps a banner record between JSON and optional fields, with type checks stricter than a
 * conversion would be. The three readers take a value only if it already has the expected JSON
 * type, and orNull writes absent fields as null. Since a null reads back as absent, toJson output
 * can be fed to fromJson again. A new field has to be added to both methods.
 */
#include "features/home/models/home_banner_item.h"

#include <cmath>

namespace {

std::optional<QString> textOf(const QJsonObject& j, const char* key)
{
    const QJsonValue v = j.value(QLatin1String(key));
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

std::optional<qint64> intOf(const QJsonObject& j, const char* key)
{
    const QJsonValue v = j.value(QLatin1String(key));
    // JSON has a single number type, so whole numbers are recognised by value: 3 and 3.0 give 3,
    // 3.5 gives nothing and is not truncated. The text "3" is absent too.
    if (!v.isDouble() || v.toDouble() != std::trunc(v.toDouble()))
        return std::nullopt;
    return static_cast<qint64>(v.toDouble());
}

std::optional<bool> flagOf(const QJsonObject& j, const char* key)
{
    const QJsonValue v = j.value(QLatin1String(key));
    // Absent is not the same as false: 0, 1 or "true" leave the flag empty, and the user of the
    // field decides what that means.
    return v.isBool() ? std::optional<bool>(v.toBool()) : std::nullopt;
}

template<class T>
QJsonValue orNull(const std::optional<T>& v)
{
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

} // namespace

HomeBannerItem HomeBannerItem::fromJson(const QJsonObject& j)
{
    HomeBannerItem b;
    b.id = intOf(j, "id");
    b.templateCode = textOf(j, "templateCode");
    b.weight = intOf(j, "weight");
    b.lang = textOf(j, "lang");
    b.pic = textOf(j, "pic");
    b.blackPic = textOf(j, "blackPic");
    b.title = textOf(j, "title");
    b.desc = textOf(j, "desc");
    b.button = textOf(j, "button");
    b.url = textOf(j, "url");
    b.whiteUrl = textOf(j, "whiteUrl");
    b.blackUrl = textOf(j, "blackUrl");
    b.domesticUrl = textOf(j, "domesticUrl");
    b.visibilityScope = textOf(j, "visibilityScope");
    b.timeInterval = intOf(j, "timeInterval");
    b.maxImpressions = intOf(j, "maxImpressions");
    b.closeButton = flagOf(j, "closeButton");
    b.isNeedLogin = flagOf(j, "isNeedLogin");
    return b;
}

QJsonObject HomeBannerItem::toJson() const
{
    return {{"id", orNull(id)},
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
