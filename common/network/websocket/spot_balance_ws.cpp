#include "common/network/websocket/spot_balance_ws.h"

#include "common/market/record_readers.h"
#include "common/utils/safe_convert.h"

SpotBalanceWs SpotBalanceWs::fromJson(const QJsonObject& json)
{
    SpotBalanceWs r;
    r.c = asString(json, QStringLiteral("c"));
    r.b = asString(json, QStringLiteral("b"));
    r.f = asString(json, QStringLiteral("f"));
    // "a" and "t" ride along in the frame; nothing here uses them.
    return r;
}

// A frame whose known keys hold another kind is refused, naming the first such key.
std::optional<SpotBalance> SpotBalance::fromJson(const QJsonObject& json, QString* error)
{
    try {
        SpotBalance r;
        // "t" and "a" are checked, not kept.
        (void)record::integer(json, "t");
        r.coin = record::text(json, "c");
        r.balance = record::text(json, "b");
        (void)record::integer(json, "a");
        r.frozen = record::text(json, "f");
        r.bizType = bizTypeFromString(record::text(json, "z"));
        r.s = record::text(json, "s");
        r.available =
            Decimal::fromString(r.balance.value_or(QString())) - Decimal::fromString(r.frozen.value_or(QString()));
        return r;
    } catch (const RecordParseError& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

std::optional<EtfNetAsset> EtfNetAsset::fromJson(const QJsonObject& json, QString* error)
{
    try {
        EtfNetAsset r;
        r.s = record::text(json, "s");
        r.n = record::text(json, "n");
        return r;
    } catch (const RecordParseError& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}
