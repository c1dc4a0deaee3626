#pragma once
// Which indicators the chart shows: several main-pane overlays, and one lower pane per secondary state.
#include <QString>
#include <optional>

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
