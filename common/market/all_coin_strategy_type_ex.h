#pragma once
// The time in force of a limit order as the order buttons show and choose it: its label, its
// explanation and the member at a chooser position.
#include "common/market/futures_enums.h"
#include "l10n/lt.h"

#include <optional>

namespace AllCoinStrategyTypeEx {
inline constexpr AllCoinStrategyType kAll[] = {AllCoinStrategyType::gtc, AllCoinStrategyType::ioc, AllCoinStrategyType::foc};

/// The member whose code (its position: gtc 0, ioc 1, foc 2) is index, or none.
inline std::optional<AllCoinStrategyType> fromInt(int index)
{
    for (AllCoinStrategyType t : kAll) {
        if (int(t) == index)
            return t;
    }
    return std::nullopt;
}

/// "GTC", "IOC" or "FOK".
inline QString label(AllCoinStrategyType t)
{
    switch (t) {
    case AllCoinStrategyType::ioc: return QStringLiteral("IOC");
    case AllCoinStrategyType::foc: return QStringLiteral("FOK");
    case AllCoinStrategyType::gtc: break;
    }
    return QStringLiteral("GTC");
}

/// The explanation in the current language ("Good-Til-Cancelled", ...).
inline QString intro(AllCoinStrategyType t)
{
    switch (t) {
    case AllCoinStrategyType::ioc: return Lt::of().futures_deal_cancel_now();
    case AllCoinStrategyType::foc: return Lt::of().futures_completed_cancelled();
    case AllCoinStrategyType::gtc: break;
    }
    return Lt::of().futures_until_cancelled();
}
} // namespace AllCoinStrategyTypeEx
