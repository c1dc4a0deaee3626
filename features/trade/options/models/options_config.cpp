/*
 * Reads an option period from JSON, tolerating numbers sent as text and amounts sent as numbers,
 * and writes it back in a fixed key order. Fields that are absent stay empty instead of becoming
 * zero, and toJson() writes them as null, so a stored period reads back equal to the one saved.
 */
#include "features/trade/options/models/options_config.h"

#include "common/market/record_readers.h"
#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"

#include "common/extensions/number_format_extension.h"

#include <nlohmann/json.hpp>

namespace {
// Amounts may arrive as numbers; they are kept as their text.
std::optional<QString> decimalText(const QJsonObject& json, const char* key)
{
    // A key that is not there gives an undefined value, which is neither string nor number and so
    // ends, like null, as an empty result.
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return Decimal::fromDouble(v.toDouble(), 18).toPlainString(true);
    return std::nullopt;
}
std::optional<qint64> integerOrText(const QJsonObject& json, const char* key)
{
    return json_record::integerOrTextValue(json.value(QLatin1String(key)));
}
// Absent and unreadable are kept apart: no text gives no bound at all, while "x" gives a bound of
// 0 and "1,000" gives 1000.
std::optional<Decimal> asDecimal(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    return StringDecimalExtension::toDecimalOrZero(*text);
}
} // namespace

std::optional<Decimal> OptionsConfig::minAmountDecimal() const { return asDecimal(minAmount); }
std::optional<Decimal> OptionsConfig::maxAmountDecimal() const { return asDecimal(maxAmount); }

QString OptionsConfig::label() const
{
    // An empty time type counts as absent, or the button would have no label although the seconds
    // are known.
    if (timeType && !timeType->isEmpty())
        return *timeType;
    return secondsNum ? QString::number(*secondsNum) + QLatin1Char('s') : QString();
}

OptionsConfig OptionsConfig::fromJson(const QJsonObject& json)
{
    OptionsConfig c;
    c.id = integerOrText(json, "id");
    c.configName = record::textIf(json, "configName");
    c.timeType = record::textIf(json, "timeType");
    c.secondsNum = integerOrText(json, "secondsNum");
    c.maxAmount = decimalText(json, "maxAmount");
    c.minAmount = decimalText(json, "minAmount");
    c.odds = decimalText(json, "odds");
    c.fee = decimalText(json, "fee");
    c.status = integerOrText(json, "status");
    c.currencyId = integerOrText(json, "currencyId");
    c.remark = record::textIf(json, "remark");
    c.createdTime = integerOrText(json, "createdTime");
    c.updatedTime = integerOrText(json, "updatedTime");
    return c;
}

// ordered_json keeps the keys as inserted, where the plain json type would sort them; the order of
// the put() calls below is therefore the order of the output.
QByteArray OptionsConfig::toJson() const
{
    using json = nlohmann::ordered_json;
    auto put = [](json& j, const char* key, const auto& v) {
        // The JSON library does not know QString, so text goes through std::string; the integer
        // fields are passed on directly.
        if constexpr (std::is_same_v<std::decay_t<decltype(*v)>, QString>)
            j[key] = v ? json(v->toStdString()) : json(nullptr);
        else
            j[key] = v ? json(*v) : json(nullptr);
    };
    json j = json::object();
    put(j, "id", id);
    put(j, "configName", configName);
    put(j, "timeType", timeType);
    put(j, "secondsNum", secondsNum);
    put(j, "maxAmount", maxAmount);
    put(j, "minAmount", minAmount);
    put(j, "odds", odds);
    put(j, "fee", fee);
    put(j, "status", status);
    put(j, "currencyId", currencyId);
    put(j, "remark", remark);
    put(j, "createdTime", createdTime);
    put(j, "updatedTime", updatedTime);
    return QByteArray::fromStdString(j.dump());
}
