#pragma once
// One futures K-line bar.
#include "common/market/depth_models.h"

#include <QJsonObject>
#include <QString>
#include <optional>

struct FuturesKline
{
    /// Bar time, milliseconds since the epoch.
    std::optional<qint64> t{};
    /// Close price as decimal text.
    std::optional<QString> c{};
    std::optional<QString> o{}, h{}, l{}, a{};

    /// The bar of a REST list or a socket frame: "t" an integer, "o", "c", "h", "l", "a" texts,
    /// "s" and "v" texts when present; another type fails.
    static FuturesKline fromJson(const QJsonObject& json)
    {
        FuturesKline k;
        k.t = record::integer(json, "t");
        k.o = record::text(json, "o");
        k.c = record::text(json, "c");
        k.h = record::text(json, "h");
        k.l = record::text(json, "l");
        k.a = record::text(json, "a");
        record::text(json, "s");
        record::text(json, "v");
        return k;
    }

    KLineEntityData toKLineEntity() const { return record::toCandle(t, o, c, h, l, a); }
};
