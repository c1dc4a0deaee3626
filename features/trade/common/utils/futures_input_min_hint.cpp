/*
 * Picks the localized message for a hint kind and fills in the figure and the coin code;
 * minOrderNum is the one kind whose message takes no code.
 */
#include "features/trade/common/utils/futures_input_min_hint.h"

#include "l10n/lt.h"

QString hint(FuturesInputMinHintEnum kind, const QString& amount, const QString& code)
{
    const Lt& lt = Lt::of();
    switch (kind) {
    case FuturesInputMinHintEnum::minOrderNum:
        return lt.futures_min_order_num_hint(amount);
    case FuturesInputMinHintEnum::minOrderAmount:
        return lt.futures_min_order_amount_hint(amount, code);
    case FuturesInputMinHintEnum::minBuyAmount:
        return lt.futures_min_buy_amount_hint(amount, code);
    case FuturesInputMinHintEnum::minBuyNum:
        return lt.futures_min_buy_num_hint(amount, code);
    case FuturesInputMinHintEnum::minSellAmount:
        return lt.futures_min_sell_amount_hint(amount, code);
    case FuturesInputMinHintEnum::minSellNum:
        return lt.futures_min_sell_num_hint(amount, code);
    }
    // Reached only by a value outside the enumerators, for example one cast from an integer; the
    // caller then gets a null string.
    return {};
}
