#pragma once
// The words the futures screens show for an order type and a price kind, in the current language.
#include "common/market/futures_enums.h"
#include "l10n/lt_runtime.h"

namespace CoinSelectedPriceEx {
/// "Mark", "Latest" or "Index".
inline QString title(CoinSelectedPrice p) { return LtRuntime::textByKey(titleKey(p)); }
/// The pickers' and trigger lines' form; the same words as the title.
inline QString shortTitle(CoinSelectedPrice p) { return LtRuntime::textByKey(titleKey(p)); }
} // namespace CoinSelectedPriceEx

namespace FuturesOrderTypeEx {
/// "Market Order", "Limit Order", "Conditional Order", "Post only" or "Trailing Stop Order".
inline QString showText(FuturesOrderType t) { return LtRuntime::textByKey(showTextKey(t)); }
} // namespace FuturesOrderTypeEx
