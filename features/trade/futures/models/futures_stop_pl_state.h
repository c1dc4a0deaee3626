/*
 * Holds a settings tab's values as a plain value type. Changes are made by filling a Copy with the
 * fields to replace and calling copyWith, which leaves the source untouched and returns a new
 * state; comparing the two with == tells whether anything differs.
 */
#pragma once
// The values of one take-profit/stop-loss settings tab.
#include "common/market/futures_enums.h"

#include <QString>
#include <optional>

/// `fixed` and `all` share one state.
enum class FuturesStopPLSettingsTabType { order = 0, fixed = 1, all = 2, copyTrade = 3 };

// A new field also needs an optional in Copy and a take line in copyWith, or it can't be changed
// that way; the defaulted == picks it up by itself.
struct FuturesStopPLState
{
    bool isHighSettings = false;
    CoinSelectedPrice priceType = CoinSelectedPrice::MARK;
    bool isBuyLong = true, isProfitDelegateMarket = true, isLossDelegateMarket = true;
    QString pTriggerNormalPrice{}, lTriggerNormalPrice{}, pTriggerPrice{}, pDelegatePrice{}, lTriggerPrice{},
        lDelegatePrice{}, amounts{};

    // An unset optional means "keep". A set one is applied even when it holds false or an empty
    // string, so amounts = "" clears the amount.
    struct Copy
    {
        std::optional<bool> isHighSettings{};
        std::optional<CoinSelectedPrice> priceType{};
        std::optional<bool> isBuyLong{}, isProfitDelegateMarket{},
            isLossDelegateMarket{};
        std::optional<QString> pTriggerNormalPrice{}, lTriggerNormalPrice{}, pTriggerPrice{}, pDelegatePrice{},
            lTriggerPrice{}, lDelegatePrice{}, amounts{};
    };
    FuturesStopPLState copyWith(const Copy& c) const
    {
        FuturesStopPLState s = *this;
        // Tests whether the optional is set, not the value in it: isBuyLong = false gets through.
        auto take = [](auto& field, const auto& v) {
            if (v)
                field = *v;
        };
        take(s.isHighSettings, c.isHighSettings);
        take(s.priceType, c.priceType);
        take(s.isBuyLong, c.isBuyLong);
        take(s.isProfitDelegateMarket, c.isProfitDelegateMarket);
        take(s.isLossDelegateMarket, c.isLossDelegateMarket);
        take(s.pTriggerNormalPrice, c.pTriggerNormalPrice);
        take(s.lTriggerNormalPrice, c.lTriggerNormalPrice);
        take(s.pTriggerPrice, c.pTriggerPrice);
        take(s.pDelegatePrice, c.pDelegatePrice);
        take(s.lTriggerPrice, c.lTriggerPrice);
        take(s.lDelegatePrice, c.lDelegatePrice);
        take(s.amounts, c.amounts);
        return s;
    }
    friend bool operator==(const FuturesStopPLState&, const FuturesStopPLState&) = default;
};

/// Posted by a TP/SL dialog's confirm button before it validates; the shown forms point at what is missing.
struct FuturesStopPLConfirmEvent
{
};
