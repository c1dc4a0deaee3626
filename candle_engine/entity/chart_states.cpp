/*
 * Converts indicator states to and from text through constant tables indexed by the enum's numeric
 * value. Writing a state is a direct array access, while reading a key is a linear search whose
 * position becomes the state.
 */
#include "candle_engine/entity/chart_states.h"

#include <array>

namespace {

// Entries must stand in the order of the enumerators: "boll" is at index 2, so it reads back as
// MainState::BOLL. Reordering only one side silently changes what stored keys mean.
constexpr std::array<const char*, 4> kMainKeys{"ma", "ema", "boll", "sar"};
constexpr std::array<const char*, 4> kMainNames{"MA", "EMA", "BOLL", "SAR"};
constexpr std::array<const char*, 7> kSecondaryKeys{"vol", "macd", "kdj", "rsi", "wr", "obv", "stochrsi"};
constexpr std::array<const char*, 7> kSecondaryNames{"VOL", "MACD", "KDJ", "RSI", "WR", "OBV", "StochRSI"};

/// The state whose key is key, by its place in keys.
template<class State, size_t N>
std::optional<State> stateOfKey(const std::array<const char*, N>& keys, const QString& key)
{
    // The comparison is case-sensitive, so "MA" matches no key and gives nullopt.
    for (size_t i = 0; i < N; ++i)
        if (key == QLatin1String(keys[i]))
            return State(i);
    return std::nullopt;
}

} // namespace

QString mainStateKey(MainState s)
{
    return QString::fromLatin1(kMainKeys[size_t(s)]);
}

std::optional<MainState> mainStateFromKey(const QString& key)
{
    return stateOfKey<MainState>(kMainKeys, key);
}

QString secondaryStateKey(SecondaryState s)
{
    return QString::fromLatin1(kSecondaryKeys[size_t(s)]);
}

std::optional<SecondaryState> secondaryStateFromKey(const QString& key)
{
    return stateOfKey<SecondaryState>(kSecondaryKeys, key);
}

QString toString(MainState s)
{
    return QStringLiteral("MainState.") + QLatin1String(kMainNames[size_t(s)]);
}

QString toString(SecondaryState s)
{
    return QStringLiteral("SecondaryState.") + QLatin1String(kSecondaryNames[size_t(s)]);
}
