#pragma once
// The role of a fill: taker or maker, with the server's text.
#include <QString>
#include <optional>

enum class TakerMaker { taker, maker };

inline QString takerMakerKey(TakerMaker r)
{
    return r == TakerMaker::taker ? QStringLiteral("TAKER") : QStringLiteral("MAKER");
}

/// The role whose text equals text exactly; none otherwise.
inline std::optional<TakerMaker> takerMakerFromString(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    if (*text == takerMakerKey(TakerMaker::taker))
        return TakerMaker::taker;
    if (*text == takerMakerKey(TakerMaker::maker))
        return TakerMaker::maker;
    return std::nullopt;
}
