#include "common/network/websocket/spot_balance_ws.h"

#include "common/utils/safe_convert.h"

namespace {

// A key that must hold text or nothing.
bool readText(const QJsonObject& json, const char* key, std::optional<QString>& out, QString* error)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return true;
    if (!v.isString()) {
        if (error)
            *error = QStringLiteral("\"%1\" is not text").arg(QLatin1String(key));
        return false;
    }
    out = v.toString();
    return true;
}

// A key that must hold a whole number or nothing; the value itself is not kept.
bool checkInteger(const QJsonObject& json, const char* key, QString* error)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return true;
    if (v.isDouble() && double(v.toInteger()) == v.toDouble())
        return true;
    if (error)
        *error = QStringLiteral("\"%1\" is not an integer").arg(QLatin1String(key));
    return false;
}

} // namespace

SpotBalanceWs SpotBalanceWs::fromJson(const QJsonObject& json)
{
    SpotBalanceWs r;
    r.c = asString(json, QStringLiteral("c"));
    r.b = asString(json, QStringLiteral("b"));
    r.f = asString(json, QStringLiteral("f"));
    // "a" and "t" ride along in the frame; nothing here uses them.
    return r;
}

std::optional<SpotBalance> SpotBalance::fromJson(const QJsonObject& json, QString* error)
{
    SpotBalance r;
    std::optional<QString> z;
    if (!checkInteger(json, "t", error) || !readText(json, "c", r.coin, error) ||
        !readText(json, "b", r.balance, error) || !checkInteger(json, "a", error) ||
        !readText(json, "f", r.frozen, error) || !readText(json, "z", z, error) || !readText(json, "s", r.s, error))
        return std::nullopt;
    r.bizType = bizTypeFromString(z);
    r.available =
        Decimal::fromString(r.balance.value_or(QString())) - Decimal::fromString(r.frozen.value_or(QString()));
    return r;
}

std::optional<EtfNetAsset> EtfNetAsset::fromJson(const QJsonObject& json, QString* error)
{
    EtfNetAsset r;
    if (!readText(json, "s", r.s, error) || !readText(json, "n", r.n, error))
        return std::nullopt;
    return r;
}
