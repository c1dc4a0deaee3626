/*
 * Converts the indicator records to and from JSON and supplies their default values. Each fromJson
 * pulls its fields through a few strict helpers, which throw std::runtime_error at the first field
 * that does not fit, so a record is either built whole or not at all. Unset numbers are tolerated,
 * whereas colours and the checked flag are required. The JSON keys in a toJson must match those in
 * its fromJson, or saved records stop reading back.
 */
#include "features/trade/common/kline_settings/kline_indicator_params.h"

#include <stdexcept>

namespace {

// Opaque ARGB colours shared by the defaults below.
constexpr quint32 kYellow = 0xFFFFC453, kBlue = 0xFF238FDD, kPurple = 0xFF8A67CA;

// Looks up a key and treats an absent one like an explicit null, so callers need a single null
// check. The result is a reference, either into j or to the shared null, which is why that null is
// static; it must not outlive j.
const nlohmann::json& field(const nlohmann::json& j, const char* key)
{
    static const nlohmann::json null;
    if (!j.is_object())
        throw std::runtime_error("not an object");
    auto it = j.find(key);
    return it == j.end() ? null : *it;
}

// Absent or null means unset. Only JSON integers pass: 14 is accepted, while 14.0 is a
// floating-point number in JSON terms and throws.
std::optional<int> period(const nlohmann::json& j, const char* key)
{
    const auto& v = field(j, key);
    if (v.is_null())
        return std::nullopt;
    if (!v.is_number_integer())
        throw std::runtime_error(std::string("period ") + key + " is not a whole number");
    return v.get<int>();
}

std::optional<double> real(const nlohmann::json& j, const char* key)
{
    const auto& v = field(j, key);
    if (v.is_null())
        return std::nullopt;
    if (!v.is_number()) // a whole number is a real too
        throw std::runtime_error(std::string(key) + " is not a number");
    return v.get<double>();
}

// Unlike a period, a colour has no unset state, so null or a missing key throws.
quint32 color(const nlohmann::json& j, const char* key)
{
    const auto& v = field(j, key);
    if (!v.is_number_integer())
        throw std::runtime_error(std::string("colour ") + key + " missing");
    // Opaque colours exceed the range of int: 0xFFFFC453 is 4294952019. Reading through 64 bits
    // keeps the value, and the cast also maps a signed form of the same bits, here -15277, to that
    // colour.
    return quint32(v.get<qint64>());
}

// An unset value is written as null, so the key stays in the record and reads back as unset.
OrderedJson opt(const std::optional<int>& v)
{
    return v ? OrderedJson(*v) : OrderedJson(nullptr);
}

OrderedJson opt(const std::optional<double>& v)
{
    return v ? OrderedJson(*v) : OrderedJson(nullptr);
}

} // namespace

OrderedJson ProxyData::toJson() const
{
    return {{"isChecked", isChecked}, {"referenceValue", opt(referenceValue)}, {"color", color}};
}

ProxyData ProxyData::fromJson(const nlohmann::json& j)
{
    const auto& checked = field(j, "isChecked");
    if (!checked.is_boolean())
        throw std::runtime_error("isChecked missing");
    // The braces fill the members in declaration order and are evaluated left to right. The :: is
    // needed because the member named color hides the helper inside this struct.
    return {checked.get<bool>(), period(j, "referenceValue"), ::color(j, "color")};
}

OrderedJson BollData::toJson() const
{
    return {{"period", opt(period)}, {"bandwidth", opt(bandwidth)}, {"upColor", upColor}, {"mbColor", mbColor},
            {"dnColor", dnColor}};
}

BollData BollData::fromJson(const nlohmann::json& j)
{
    // Here the member named period hides the helper, hence the ::, while color has no such clash.
    // KdjData below is in the same position.
    return {::period(j, "period"), real(j, "bandwidth"), color(j, "upColor"), color(j, "mbColor"), color(j, "dnColor")};
}

OrderedJson SarData::toJson() const
{
    return {{"startValue", opt(startValue)}, {"maxValue", opt(maxValue)}, {"sarColor", sarColor}};
}

SarData SarData::fromJson(const nlohmann::json& j)
{
    return {real(j, "startValue"), real(j, "maxValue"), color(j, "sarColor")};
}

OrderedJson MacdData::toJson() const
{
    return {{"shortPeriod", opt(shortPeriod)}, {"longPeriod", opt(longPeriod)}, {"avgPeriod", opt(avgPeriod)},
            {"difColor", difColor}, {"deaColor", deaColor}};
}

MacdData MacdData::fromJson(const nlohmann::json& j)
{
    return {period(j, "shortPeriod"), period(j, "longPeriod"), period(j, "avgPeriod"), color(j, "difColor"),
            color(j, "deaColor")};
}

OrderedJson KdjData::toJson() const
{
    return {{"period", opt(period)}, {"avgPeriod1", opt(avgPeriod1)}, {"avgPeriod2", opt(avgPeriod2)},
            {"kColor", kColor}, {"dColor", dColor}, {"jColor", jColor}};
}

KdjData KdjData::fromJson(const nlohmann::json& j)
{
    return {::period(j, "period"), ::period(j, "avgPeriod1"), ::period(j, "avgPeriod2"), color(j, "kColor"),
            color(j, "dColor"), color(j, "jColor")};
}

OrderedJson RsiData::toJson() const
{
    return {{"rsi1Value", opt(rsi1Value)}, {"rsi2Value", opt(rsi2Value)}, {"rsi3Value", opt(rsi3Value)},
            {"rsi1Color", rsi1Color}, {"rsi2Color", rsi2Color}, {"rsi3Color", rsi3Color}};
}

RsiData RsiData::fromJson(const nlohmann::json& j)
{
    return {period(j, "rsi1Value"), period(j, "rsi2Value"), period(j, "rsi3Value"), color(j, "rsi1Color"),
            color(j, "rsi2Color"), color(j, "rsi3Color")};
}

OrderedJson WrData::toJson() const
{
    return {{"wr1Value", opt(wr1Value)}, {"wr2Value", opt(wr2Value)}, {"wr1Color", wr1Color}, {"wr2Color", wr2Color}};
}

WrData WrData::fromJson(const nlohmann::json& j)
{
    return {period(j, "wr1Value"), period(j, "wr2Value"), color(j, "wr1Color"), color(j, "wr2Color")};
}

OrderedJson ObvData::toJson() const
{
    // The outer braces make this an object with one pair. A single level would give a two-element
    // array, which fromJson rejects.
    return {{"obvColor", obvColor}};
}

ObvData ObvData::fromJson(const nlohmann::json& j)
{
    return {color(j, "obvColor")};
}

OrderedJson StochRSIData::toJson() const
{
    return {{"rsiPeriod", opt(rsiPeriod)}, {"stochPeriod", opt(stochPeriod)}, {"kValue", opt(kValue)},
            {"dValue", opt(dValue)}, {"kColor", kColor}, {"dColor", dColor}};
}

StochRSIData StochRSIData::fromJson(const nlohmann::json& j)
{
    return {period(j, "rsiPeriod"), period(j, "stochPeriod"), period(j, "kValue"), period(j, "dValue"),
            color(j, "kColor"), color(j, "dColor")};
}

// Ten lines, used for both MA and EMA. The first three are checked, with periods 7, 25 and 99; the
// other seven are unchecked and have a colour but no period.
std::vector<ProxyData> DefaultKlineData::getDefaultMaEmaData()
{
    return {{true, 7, kYellow},        {true, 25, kBlue},           {true, 99, kPurple},
            {false, {}, 0xFF5C00F3},   {false, {}, 0xFF6CDF86},     {false, {}, 0xFFAA1660},
            {false, {}, 0xFFE343B3},   {false, {}, 0xFF3DDFB9},     {false, {}, 0xFF0075FF},
            {false, {}, 0xFFFF7A00}};
}

BollData DefaultKlineData::getDefaultBollData()
{
    // Period 21 and bandwidth 2.0, then the upper, middle and lower colours in member order.
    return {21, 2.0, kYellow, kBlue, kPurple};
}

SarData DefaultKlineData::getDefaultSarData()
{
    return {0.02, 0.2, kYellow};
}

MacdData DefaultKlineData::getDefaultMacdData()
{
    // Short, long and average period, in that order.
    return {12, 26, 9, kYellow, kBlue};
}

KdjData DefaultKlineData::getDefaultKdjData()
{
    return {9, 3, 3, kYellow, kBlue, kPurple};
}

RsiData DefaultKlineData::getDefaultRsiData()
{
    return {6, 12, 24, kYellow, kBlue, kPurple};
}

WrData DefaultKlineData::getDefaultWrData()
{
    return {10, 6, kYellow, kBlue};
}

ObvData DefaultKlineData::getDefaultObvData()
{
    return {kYellow};
}

StochRSIData DefaultKlineData::getDefaultStochRSIData()
{
    return {14, 14, 3, 3, kYellow, kBlue};
}

// Sets every optional, which code that dereferences the result relies on. The order follows the
// members of KlineIndicatorParams; the first two entries are separate copies of the same list.
KlineIndicatorParams DefaultKlineData::all()
{
    return {getDefaultMaEmaData(), getDefaultMaEmaData(), getDefaultBollData(), getDefaultSarData(),
            getDefaultMacdData(),  getDefaultKdjData(),   getDefaultRsiData(),  getDefaultWrData(),
            getDefaultObvData(),   getDefaultStochRSIData()};
}
