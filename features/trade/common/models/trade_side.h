#pragma once
// The side and the role of a trade as the fund records' trade history filters and shows them, with
// the server's texts.
#include <QString>
#include <initializer_list>
#include <optional>

namespace trade_side_detail {
/// The value among values whose server text equals key exactly; none otherwise.
template <class E>
std::optional<E> byKey(const QString& key, std::initializer_list<E> values, QString (*text)(E))
{
    for (E v : values) {
        if (key == text(v))
            return v;
    }
    return std::nullopt;
}
} // namespace trade_side_detail

enum class TradeSide { buy, sell };

inline QString tradeSideKey(TradeSide s)
{
    return s == TradeSide::buy ? QStringLiteral("BUY") : QStringLiteral("SELL");
}

/// The side whose server text equals key exactly; none otherwise.
inline std::optional<TradeSide> tradeSideFromKey(const QString& key)
{
    return trade_side_detail::byKey(key, {TradeSide::buy, TradeSide::sell}, &tradeSideKey);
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
    return trade_side_detail::byKey(key, {TradeRole::maker, TradeRole::taker}, &tradeRoleKey);
}
