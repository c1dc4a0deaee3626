#pragma once
// The side and the role of a trade as the fund records' trade history filters and shows them, with
// the server's texts.
#include <QString>
#include <optional>

enum class TradeSide { buy, sell };

inline QString tradeSideKey(TradeSide s)
{
    return s == TradeSide::buy ? QStringLiteral("BUY") : QStringLiteral("SELL");
}

/// The side whose server text equals key exactly; none otherwise.
inline std::optional<TradeSide> tradeSideFromKey(const QString& key)
{
    for (TradeSide s : {TradeSide::buy, TradeSide::sell}) {
        if (key == tradeSideKey(s))
            return s;
    }
    return std::nullopt;
}

enum class TradeRole { maker, taker };

inline QString tradeRoleKey(TradeRole r)
{
    return r == TradeRole::maker ? QStringLiteral("MAKER") : QStringLiteral("TAKER");
}

/// The label of the role in the trade history.
inline QString tradeRoleTitle(TradeRole r)
{
    return r == TradeRole::maker ? QStringLiteral("Maker") : QStringLiteral("Taker");
}

/// The role whose server text equals key exactly; none otherwise.
inline std::optional<TradeRole> tradeRoleFromKey(const QString& key)
{
    for (TradeRole r : {TradeRole::maker, TradeRole::taker}) {
        if (key == tradeRoleKey(r))
            return r;
    }
    return std::nullopt;
}
