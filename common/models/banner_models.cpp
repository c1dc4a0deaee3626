#include "common/models/banner_models.h"

#include "common/market/record_readers.h"
#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"

#include <QJsonArray>
#include <type_traits>

namespace {

// A number or the text of one; anything else is absent.
std::optional<qint64> lenientInt(const QJsonObject& json, const char* key)
{
    return json_record::integerOrTextValue(json.value(QLatin1String(key)));
}

/// Read strictly; the whole numbers go out as JSON reals, as record::orNull writes them.
QJsonValue (*const integerOrNull)(const std::optional<qint64>&) = &record::orNull<qint64>;
using json_record::custom;
using Banner = HomeBannerItem;
const json_record::Fields<Banner> bannerFields{
    custom("id", &Banner::id, &record::integer, integerOrNull),
    custom("templateCode", &Banner::templateCode, &record::text),
    custom("weight", &Banner::weight, &record::integer, integerOrNull), custom("lang", &Banner::lang, &record::text),
    custom("pic", &Banner::pic, &record::text), custom("blackPic", &Banner::blackPic, &record::text),
    custom("title", &Banner::title, &record::text), custom("desc", &Banner::desc, &record::text),
    custom("button", &Banner::button, &record::text), custom("url", &Banner::url, &record::text),
    custom("whiteUrl", &Banner::whiteUrl, &record::text), custom("blackUrl", &Banner::blackUrl, &record::text),
    custom("domesticUrl", &Banner::domesticUrl, &record::text),
    custom("visibilityScope", &Banner::visibilityScope, &record::text),
    custom("timeInterval", &Banner::timeInterval, &record::integer, integerOrNull),
    custom("maxImpressions", &Banner::maxImpressions, &record::integer, integerOrNull),
    custom("closeButton", &Banner::closeButton, &record::integer, integerOrNull),
    custom("isNeedLogin", &Banner::isNeedLogin, &record::integer, integerOrNull)};

} // namespace

using record::orNull;

HomeBannerItem HomeBannerItem::fromJson(const QJsonObject& j)
{
    return bannerFields.read(j);
}

QJsonObject HomeBannerItem::toJson() const
{
    return bannerFields.write(*this, json_record::Absent::null);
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
    b.templateCode = record::text(j, "templateCode");
    b.title = record::text(j, "title");
    b.dayBanner = record::text(j, "dayBanner");
    b.dayBannerWid = record::text(j, "dayBannerWid");
    b.dayBannerWebP = record::text(j, "dayBannerWebP");
    b.nightBanner = record::text(j, "nightBanner");
    b.nightBannerWide = record::text(j, "nightBannerWide");
    b.nightBannerWebP = record::text(j, "nightBannerWebP");
    b.link = record::text(j, "link");
    b.isNeedLogin = record::integer(j, "isNeedLogin");
    b.actType = record::integer(j, "actType");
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
