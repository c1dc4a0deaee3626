/*
 * Turns sort orders into stored text and back, and sorts symbol lists and rows by them. The list
 * functions all go through sorted, which reads the compared names or figures once, lets sortBy
 * order a list of positions, and then copies the symbols out in that order. sortBySpotMarketData
 * stands apart: it sorts whole rows, by change only. Inputs are never modified; each function
 * returns a list of its own.
 */
#include "common/market/market_symbol_sort_type.h"

#include "common/extensions/number_format_extension.h"

#include <algorithm>
#include <vector>

namespace market_sort {

namespace {
// Indexed by the enum's integer value, so the entries must follow the order of
// MarketSymbolSortType: volDescending is 4 and finds "vol_descending". These texts are also what
// storage holds, so rewording one makes orders saved under the old text read back as none.
const char* const kValues[] = {"none",           "name_ascending",  "name_descending", "vol_ascending", "vol_descending",
                               "price_ascending", "price_descending", "chg_ascending",  "chg_descending"};

Decimal dec(const QString& t)
{
    return StringDecimalExtension::toDecimalOrZero(t); // "," removed, unreadable reads as 0
}

template<class S>
QList<S> sorted(MarketSymbolSortType t, const QList<S>& in)
{
    const Key key = keyOf(t);
    if (key == Key::none)
        return in;
    // Only the future symbol's name is optional; an absent one becomes empty text and sorts before
    // all others when ascending.
    const auto name = [](const S& s) -> QString {
        if constexpr (std::is_same_v<S, SpotSymbol>)
            return s.symbol;
        else
            return s.symbol.value_or(QString());
    };
    const auto figure = [key](const S& s) -> Decimal {
        switch (key) {
        case Key::volume: return dec(s.volume.value_or(QString()));
        case Key::price: {
            const QString p = s.closePrice();
            // A closing price of "-" counts as 0, so such symbols come first in ascending price
            // order among non-negative prices.
            return p == QLatin1String("-") ? Decimal() : dec(p);
        }
        default: return dec(s.changeRate.value_or(QString()));
        }
    };
    // Each name or figure is read once, not at every comparison: the home's lists sort every symbol.
    std::vector<qsizetype> order(std::size_t(in.size()));
    // Just one of the two is filled, depending on key; the other stays empty and sortBy does not
    // ask for it.
    std::vector<QString> names;
    std::vector<Decimal> figures;
    for (qsizetype i = 0; i < in.size(); ++i) {
        order[std::size_t(i)] = i;
        if (key == Key::name)
            names.push_back(name(in[i]));
        else
            figures.push_back(figure(in[i]));
    }
    // Sorts positions, not symbols. With volumes "300", absent and "1,200" the figures are 300, 0
    // and 1200, so volDescending turns positions 0, 1, 2 into 2, 0, 1. The figure callback can
    // ignore its Key because the figures were already read for that key.
    sortBy(
        t, order.begin(), order.end(), [&](qsizetype i) -> const QString& { return names[std::size_t(i)]; },
        [&](qsizetype i, Key) -> const Decimal& { return figures[std::size_t(i)]; });
    QList<S> out;
    out.reserve(in.size());
    for (qsizetype i : order)
        out.append(in[i]);
    return out;
}
} // namespace

QString value(MarketSymbolSortType t)
{
    return QString::fromLatin1(kValues[int(t)]);
}

MarketSymbolSortType fromValue(const std::optional<QString>& text)
{
    if (text) {
        for (int i = 0; i < int(std::size(kValues)); ++i) {
            // The match is exact and case-sensitive; the position found is the enum value.
            if (*text == QLatin1String(kValues[i]))
                return MarketSymbolSortType(i);
        }
    }
    return MarketSymbolSortType::none;
}

Key keyOf(MarketSymbolSortType t)
{
    using T = MarketSymbolSortType;
    switch (t) {
    case T::nameAscending:
    case T::nameDescending: return Key::name;
    case T::volAscending:
    case T::volDescending: return Key::volume;
    case T::priceAscending:
    case T::priceDescending: return Key::price;
    case T::chgAscending:
    case T::chgDescending: return Key::change;
    case T::none: break;
    }
    return Key::none;
}

bool isAscending(MarketSymbolSortType t)
{
    using T = MarketSymbolSortType;
    return t == T::nameAscending || t == T::volAscending || t == T::priceAscending || t == T::chgAscending;
}

QList<SpotSymbol> sortSpotSymbolList(MarketSymbolSortType t, const QList<SpotSymbol>& symbols)
{
    return sorted(t, symbols);
}

QList<FutureSymbol> sortFutureSymbolList(MarketSymbolSortType t, const QList<FutureSymbol>& symbols)
{
    return sorted(t, symbols);
}

QList<SpotSymbol> sortSpotSymbolListHome(const SpotMarketSymbolList& list, MarketSymbolSortType type)
{
    return sorted(type, list.list());
}

QList<SpotMarketUiItem> sortBySpotMarketData(MarketSymbolSortType t, const QList<SpotMarketUiItem>& rows)
{
    if (t != MarketSymbolSortType::chgAscending && t != MarketSymbolSortType::chgDescending)
        return rows;
    QList<SpotMarketUiItem> out = rows;
    const bool asc = t == MarketSymbolSortType::chgAscending;
    // Descending swaps the operands instead of negating the result, so equal rates compare false
    // both ways, as stable_sort requires, and keep their given order. An absent rate counts as 0,
    // which places it between losses and gains.
    std::stable_sort(out.begin(), out.end(), [asc](const SpotMarketUiItem& a, const SpotMarketUiItem& b) {
        const Decimal ka = dec(a.symbol.changeRate.value_or(QString()));
        const Decimal kb = dec(b.symbol.changeRate.value_or(QString()));
        return asc ? ka < kb : kb < ka;
    });
    return out;
}

} // namespace market_sort
