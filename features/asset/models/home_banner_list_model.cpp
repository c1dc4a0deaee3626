#include "features/asset/models/home_banner_list_model.h"

#include "features/trade/common/models/record_readers.h"

#include <QJsonArray>

HomeBannerListModel HomeBannerListModel::fromJson(const QJsonObject& j)
{
    HomeBannerListModel m;
    const QJsonValue list = j.value(QLatin1String("data"));
    if (list.isArray()) {
        QList<HomeBannerItem> items;
        for (const QJsonValue& e : list.toArray())
            if (e.isObject())
                items.append(HomeBannerItem::fromJson(e.toObject()));
        m.data = items;
    }
    m.ts = record::integer(j, "ts");
    return m;
}

QJsonObject HomeBannerListModel::toJson() const
{
    QJsonObject o;
    if (data) {
        QJsonArray a;
        for (const HomeBannerItem& i : *data)
            a.append(i.toJson());
        o.insert("data", a);
    }
    o.insert("ts", ts ? QJsonValue(*ts) : QJsonValue(QJsonValue::Null));
    return o;
}
