#pragma once
// Which indicators the chart shows: several main-pane overlays, and one lower pane per secondary state.
#include <QString>
#include <algorithm>
#include <optional>
#include <vector>

enum class MainState { MA, EMA, BOLL, SAR };
enum class SecondaryState { VOL, MACD, KDJ, RSI, WR, OBV, StochRSI };

/// "ma", "ema", "boll", "sar" (the settings store's texts).
QString mainStateKey(MainState s);
std::optional<MainState> mainStateFromKey(const QString& key);
/// "vol", "macd", "kdj", "rsi", "wr", "obv", "stochrsi".
QString secondaryStateKey(SecondaryState s);
std::optional<SecondaryState> secondaryStateFromKey(const QString& key);
/// "MainState.MA", "SecondaryState.StochRSI".
QString toString(MainState s);
QString toString(SecondaryState s);

/// Whether the chart shows s.
inline bool hasState(const std::vector<MainState>& states, MainState s)
{
    return std::find(states.begin(), states.end(), s) != states.end();
}
inline bool hasState(const std::vector<SecondaryState>& states, SecondaryState s)
{
    return std::find(states.begin(), states.end(), s) != states.end();
}
