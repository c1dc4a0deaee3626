#pragma once
// The nine orders every market list offers, with the text a sort header stores.
#include "common/market/future_market_symbol.h"
#include "common/market/market_rows.h"
#include "common/market/spot_symbol.h"

#include <QList>
#include <algorithm>
#include <QString>

enum class MarketSymbolSortType { none, nameAscending, nameDescending, volAscending, volDescending, priceAscending,
                                  priceDescending, chgAscending, chgDescending };
enum class MarketSymbolType { spot, future };

namespace market_sort {
QString value(MarketSymbolSortType t);
/// Exact stored value; none otherwise.
MarketSymbolSortType fromValue(const std::optional<QString>& text);

/// What an order compares: the symbol's name, or one of its figures.
enum class Key { none, name, volume, price, change };
Key keyOf(MarketSymbolSortType t);
bool isAscending(MarketSymbolSortType t);

/// The one sort of every market list and of home: [first, last) in the order t, stable, with no
/// secondary key. name(item) gives the text compared by code units; figure(item, key) the Decimal of
/// the volume, price or change (a missing figure as 0). `none` leaves the range as it is.
template <class It, class Name, class Figure>
void sortBy(MarketSymbolSortType t, It first, It last, Name name, Figure figure)
{
    const Key key = keyOf(t);
    if (key == Key::none)
        return;
    const bool asc = isAscending(t);
    if (key == Key::name) {
        std::stable_sort(first, last, [&](const auto& a, const auto& b) { return asc ? name(a) < name(b) : name(b) < name(a); });
        return;
    }
    std::stable_sort(first, last, [&](const auto& a, const auto& b) {
        const int c = figure(a, key).compare(figure(b, key));
        return asc ? c < 0 : c > 0;
    });
}

QList<SpotSymbol> sortSpotSymbolList(MarketSymbolSortType t, const QList<SpotSymbol>& symbols);
QList<FutureSymbol> sortFutureSymbolList(MarketSymbolSortType t, const QList<FutureSymbol>& symbols);
/// The home page's lists: the same table with the order given as type.
QList<SpotSymbol> sortSpotSymbolListHome(const SpotMarketSymbolList& list, MarketSymbolSortType type);
/// Rows by change only; any other order keeps them as given.
QList<SpotMarketUiItem> sortBySpotMarketData(MarketSymbolSortType t, const QList<SpotMarketUiItem>& rows);
} // namespace market_sort
