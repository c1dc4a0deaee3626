#pragma once
// A banner template's items. "ts" is read strictly: a value of another kind fails the reading
// (RecordParseError), as the server's own generated reader did.
#include "features/home/models/home_banner_item.h"

#include <QList>
#include <optional>

struct HomeBannerListModel
{
    std::optional<QList<HomeBannerItem>> data;
    std::optional<qint64> ts;

    static HomeBannerListModel fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
