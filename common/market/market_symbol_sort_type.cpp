#include "common/market/market_symbol_sort_type.h"

#include "common/extensions/number_format_extension.h"

#include <algorithm>
#include <variant>

namespace market_sort {

namespace {
const char* const kValues[] = {"none",           "name_ascending",  "name_descending", "vol_ascending", "vol_descending",
                               "price_ascending", "price_descending", "chg_ascending",  "chg_descending"};

Decimal dec(const QString& t)
{
    return StringDecimalExtension::toDecimalOrZero(t); // "," removed, unreadable reads as 0
}

template<class S>
QList<S> sorted(MarketSymbolSortType t, const QList<S>& in)
{
    using T = MarketSymbolSortType;
    if (t == T::none)
        return in;
    QList<S> out = in;
    const bool asc = t == T::nameAscending || t == T::volAscending || t == T::priceAscending || t == T::chgAscending;
    auto key = [t](const S& s) -> std::variant<QString, Decimal> {
        switch (t) {
        case T::nameAscending:
        case T::nameDescending:
            if constexpr (std::is_same_v<S, SpotSymbol>)
                return s.symbol;
            else
                return s.symbol.value_or(QString());
        case T::volAscending:
        case T::volDescending: return dec(s.volume.value_or(QString()));
        case T::priceAscending:
        case T::priceDescending: {
            const QString p = s.closePrice();
            return p == QLatin1String("-") ? Decimal() : dec(p);
        }
        default: return dec(s.changeRate.value_or(QString()));
        }
    };
    std::stable_sort(out.begin(), out.end(), [&](const S& a, const S& b) {
        const auto ka = key(a), kb = key(b);
        return asc ? ka < kb : kb < ka;
    });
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
            if (*text == QLatin1String(kValues[i]))
                return MarketSymbolSortType(i);
        }
    }
    return MarketSymbolSortType::none;
}

QList<SpotSymbol> sortSpotSymbolList(MarketSymbolSortType t, const QList<SpotSymbol>& symbols)
{
    return sorted(t, symbols);
}

QList<SpotMarketUiItem> sortBySpotMarketData(MarketSymbolSortType t, const QList<SpotMarketUiItem>& rows)
{
    if (t != MarketSymbolSortType::chgAscending && t != MarketSymbolSortType::chgDescending)
        return rows;
    QList<SpotMarketUiItem> out = rows;
    const bool asc = t == MarketSymbolSortType::chgAscending;
    std::stable_sort(out.begin(), out.end(), [asc](const SpotMarketUiItem& a, const SpotMarketUiItem& b) {
        const Decimal ka = dec(a.symbol.changeRate.value_or(QString()));
        const Decimal kb = dec(b.symbol.changeRate.value_or(QString()));
        return asc ? ka < kb : kb < ka;
    });
    return out;
}

} // namespace market_sort
