/*
 * Turns a market list's sort order into text and back through one table indexed by the enum's
 * value.
 */
#include "features/trade/market/models/market_symbol_sort_type.h"

#include <array>

namespace {
// Must keep the enum's order: volAscending is 3, so entry 3 is "vol_ascending".
constexpr std::array<const char*, 9> kValues = {"none",           "name_ascending",  "name_descending",
                                                "vol_ascending",  "vol_descending",  "price_ascending",
                                                "price_descending", "chg_ascending", "chg_descending"};
}

QString marketSymbolSortTypeValue(MarketSymbolSortType type)
{
    return QString::fromLatin1(kValues[size_t(type)]);
}

MarketSymbolSortType marketSymbolSortTypeFromValue(const QString& text)
{
    // Entry 0 is skipped because "none" gives the same result as the fallback.
    for (size_t i = 1; i < kValues.size(); ++i)
        if (text == QLatin1String(kValues[i]))
            return MarketSymbolSortType(i);
    return MarketSymbolSortType::none;
}
