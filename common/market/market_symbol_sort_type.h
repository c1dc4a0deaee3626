#pragma once
// The nine orders every market list offers, with the text a sort header stores.
#include "common/market/future_market_symbol.h"
#include "common/market/market_rows.h"
#include "common/market/spot_symbol.h"

#include <QList>
#include <QString>

enum class MarketSymbolSortType { none, nameAscending, nameDescending, volAscending, volDescending, priceAscending,
                                  priceDescending, chgAscending, chgDescending };
enum class MarketSymbolType { spot, future };

namespace market_sort {
QString value(MarketSymbolSortType t);
/// Exact stored value; none otherwise.
MarketSymbolSortType fromValue(const std::optional<QString>& text);
QList<SpotSymbol> sortSpotSymbolList(MarketSymbolSortType t, const QList<SpotSymbol>& symbols);
/// Rows by change only; any other order keeps them as given.
QList<SpotMarketUiItem> sortBySpotMarketData(MarketSymbolSortType t, const QList<SpotMarketUiItem>& rows);
} // namespace market_sort
