#pragma once
// One page of a card list answer (fund flows, transactions): its place, its size, the total and the
// records, read leniently; missing or mistyped numbers give 0 and a missing list no records.
#include "common/utils/safe_convert.h"
#include "common/widgets/pulltorefresh/page_number_paging.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

namespace ravu_card_records {
/// total / pageSize rounded up; 0 when the page size is 0.
qint64 pageCount(qint64 total, qint64 pageSize);
} // namespace ravu_card_records

template <class T>
struct ravuCardRecordPage
{
    qint64 page = 0;
    qint64 pageSize = 0;
    qint64 total = 0;
    QList<T> items;

    static ravuCardRecordPage fromJson(const QJsonObject& json)
    {
        ravuCardRecordPage p;
        p.page = asInt(json, QStringLiteral("page"));
        p.pageSize = asInt(json, QStringLiteral("pageSize"));
        p.total = asInt(json, QStringLiteral("total"));
        const QJsonArray items = asList(json, QStringLiteral("items"));
        p.items.reserve(items.size());
        for (const QJsonValue& v : items)
            p.items.append(T::fromJson(v.toObject()));
        return p;
    }

    pulltorefresh::PagingData<T> toPagingData() const
    {
        pulltorefresh::PagingData<T> out;
        out.pageIndex = int(page);
        out.pageCount = int(ravu_card_records::pageCount(total, pageSize));
        out.totalCount = int(total);
        out.data = items;
        return out;
    }
};
