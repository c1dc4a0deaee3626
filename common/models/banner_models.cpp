#include "common/models/banner_models.h"

#include "common/market/record_readers.h"
#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"

#include <type_traits>

namespace {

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


using Ad = BannerModel;
const json_record::Fields<Ad> adFields{
    custom("id", &Ad::id, &json_record::integerOrTextValue, integerOrNull), custom("templateCode", &Ad::templateCode, &record::text),
    custom("title", &Ad::title, &record::text), custom("dayBanner", &Ad::dayBanner, &record::text),
    custom("dayBannerWid", &Ad::dayBannerWid, &record::text), custom("dayBannerWebP", &Ad::dayBannerWebP, &record::text),
    custom("nightBanner", &Ad::nightBanner, &record::text),
    custom("nightBannerWide", &Ad::nightBannerWide, &record::text),
    custom("nightBannerWebP", &Ad::nightBannerWebP, &record::text), custom("link", &Ad::link, &record::text),
    custom("isNeedLogin", &Ad::isNeedLogin, &record::integer, integerOrNull),
    custom("actType", &Ad::actType, &record::integer, integerOrNull)};
} // namespace

HomeBannerItem HomeBannerItem::fromJson(const QJsonObject& j)
{
    return bannerFields.read(j);
}

OrderedJson HomeBannerItem::toJson() const
{
    return bannerFields.writeOrdered(*this, json_record::Absent::null);
}

OrderedJson HomeBannerItem::toOrderedJson() const
{
    return toJson();
}

QJsonObject HomeBannerItem::toJsonObject() const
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

HomeBannerListModel HomeBannerListModel::fromJson(const QJsonObject& json)
{
    HomeBannerListModel m;
    // An entry that is no object reads as an empty banner, so the positions stay those the back end sent.
    m.data = json_record::records<HomeBannerItem>(json, "data", json_record::NonObject::readEmpty);
    m.ts = record::integer(json, "ts");
    return m;
}

OrderedJson HomeBannerListModel::toJson() const
{
    OrderedJson o = OrderedJson::object();
    if (data) {
        OrderedJson list = OrderedJson::array();
        for (const HomeBannerItem& item : *data)
            list.push_back(bannerFields.writeOrdered(item, json_record::Absent::null));
        o["data"] = std::move(list);
    }
    o["ts"] = ts ? OrderedJson(*ts) : OrderedJson(nullptr);
    return o;
}

BannerModel BannerModel::fromJson(const QJsonObject& j)
{
    return adFields.read(j);
}

QJsonObject BannerModel::toJson() const
{
    return adFields.write(*this, json_record::Absent::null);
}

BannerListModel BannerListModel::fromJson(const QJsonObject& json)
{
    BannerListModel m;
    m.data = json_record::records<BannerModel>(json, "data", json_record::NonObject::readEmpty);
    return m;
}
