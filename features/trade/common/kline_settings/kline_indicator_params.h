/*
 * Defines plain value types for the indicator settings, together with their JSON conversion and
 * defaults. The records are aggregates filled by position in their fromJson functions and in
 * DefaultKlineData, so the order of their members is part of the contract. KlineIndicatorParams
 * bundles the records, and DefaultKlineData::all() yields a bundle with everything set.
 */
#pragma once
// The indicator parameters the user saves: one record per indicator, stored as JSON text under its key.
// Periods may be unset (JSON null); colours are 32-bit ARGB integers.
#include <QtGlobal>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

using OrderedJson = nlohmann::ordered_json;

// One line of the MA or EMA list; the list is stored as a JSON array of these.
struct ProxyData
{
    bool isChecked = false;
    // May be unset even on a line that has a colour, as in most of the default lines.
    std::optional<int> referenceValue;
    quint32 color = 0;
    OrderedJson toJson() const;
    static ProxyData fromJson(const nlohmann::json& j);
    // Compares member by member, so a new member is covered at once. toJson, fromJson and the
    // defaults have to be extended by hand.
    friend bool operator==(const ProxyData&, const ProxyData&) = default;
};

struct BollData
{
    std::optional<int> period;
    // Compared exactly by operator==, with no tolerance for rounding.
    std::optional<double> bandwidth;
    // Zero has no alpha, so a colour left at its initial value is fully transparent.
    quint32 upColor = 0, mbColor = 0, dnColor = 0;
    OrderedJson toJson() const;
    static BollData fromJson(const nlohmann::json& j);
    friend bool operator==(const BollData&, const BollData&) = default;
};

struct SarData
{
    std::optional<double> startValue;
    std::optional<double> maxValue;
    quint32 sarColor = 0;
    OrderedJson toJson() const;
    static SarData fromJson(const nlohmann::json& j);
    friend bool operator==(const SarData&, const SarData&) = default;
};

struct MacdData
{
    // Three members of one type in a row: reordering them would still compile but would mix up the
    // default 12, 26 and 9.
    std::optional<int> shortPeriod, longPeriod, avgPeriod;
    quint32 difColor = 0, deaColor = 0;
    OrderedJson toJson() const;
    static MacdData fromJson(const nlohmann::json& j);
    friend bool operator==(const MacdData&, const MacdData&) = default;
};

struct KdjData
{
    std::optional<int> period, avgPeriod1, avgPeriod2;
    quint32 kColor = 0, dColor = 0, jColor = 0;
    OrderedJson toJson() const;
    static KdjData fromJson(const nlohmann::json& j);
    friend bool operator==(const KdjData&, const KdjData&) = default;
};

struct RsiData
{
    std::optional<int> rsi1Value, rsi2Value, rsi3Value;
    quint32 rsi1Color = 0, rsi2Color = 0, rsi3Color = 0;
    OrderedJson toJson() const;
    static RsiData fromJson(const nlohmann::json& j);
    friend bool operator==(const RsiData&, const RsiData&) = default;
};

struct WrData
{
    std::optional<int> wr1Value, wr2Value;
    quint32 wr1Color = 0, wr2Color = 0;
    OrderedJson toJson() const;
    static WrData fromJson(const nlohmann::json& j);
    friend bool operator==(const WrData&, const WrData&) = default;
};

struct ObvData
{
    quint32 obvColor = 0;
    OrderedJson toJson() const;
    static ObvData fromJson(const nlohmann::json& j);
    friend bool operator==(const ObvData&, const ObvData&) = default;
};

struct StochRSIData
{
    // kValue and dValue are whole numbers like the two periods, and fromJson reads them by the
    // same rule.
    std::optional<int> rsiPeriod, stochPeriod, kValue, dValue;
    quint32 kColor = 0, dColor = 0;
    OrderedJson toJson() const;
    static StochRSIData fromJson(const nlohmann::json& j);
    friend bool operator==(const StochRSIData&, const StochRSIData&) = default;
};

// A default-constructed set has no records at all, so check an optional before dereferencing it
// unless the set came from all() or KlineIndicatorPrefs::read().
struct KlineIndicatorParams
{
    // Unset differs from an empty list: the former means no record, the latter a record with no
    // lines.
    std::optional<std::vector<ProxyData>> ma;
    std::optional<std::vector<ProxyData>> ema;
    std::optional<BollData> boll;
    std::optional<SarData> sar;
    std::optional<MacdData> macd;
    std::optional<KdjData> kdj;
    std::optional<RsiData> rsi;
    std::optional<WrData> wr;
    std::optional<ObvData> obv;
    std::optional<StochRSIData> stochRSI;
    friend bool operator==(const KlineIndicatorParams&, const KlineIndicatorParams&) = default;
};

class DefaultKlineData
{
public:
    static std::vector<ProxyData> getDefaultMaEmaData();
    static BollData getDefaultBollData();
    static SarData getDefaultSarData();
    static MacdData getDefaultMacdData();
    static KdjData getDefaultKdjData();
    static RsiData getDefaultRsiData();
    static WrData getDefaultWrData();
    static ObvData getDefaultObvData();
    static StochRSIData getDefaultStochRSIData();
    static KlineIndicatorParams all();
};
