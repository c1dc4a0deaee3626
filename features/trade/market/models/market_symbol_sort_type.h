#pragma once
// The nine orders of a market list and the texts they are stored under.
#include <QString>

enum class MarketSymbolSortType {
    none,
    nameAscending,
    nameDescending,
    volAscending,
    volDescending,
    priceAscending,
    priceDescending,
    chgAscending,
    chgDescending,
};

/// The stored text; `none` stores "none".
QString marketSymbolSortTypeValue(MarketSymbolSortType type);
/// The value stored under text; `none` for anything else.
MarketSymbolSortType marketSymbolSortTypeFromValue(const QString& text);
