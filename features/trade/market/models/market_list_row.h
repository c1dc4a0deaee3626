#pragma once
// One row of a market list, taken from a market data entry with its latest ticker: the figures as
// decimals for sorting and the display texts the rows draw. Spot and futures rows share it; a
// futures row has a contract type and pair spans, a spot row base and quote spans.
#include "common/market/market_symbol_sort_type.h"
#include "common/service/market_data/market_data_source.h"
#include "features/trade/market/utils/market_search_match_util.h"
#include "platform/decimal/decimal.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

struct MarketListRow
{
    enum class Kind { spot, future };
    /// How far a spot symbol is shown: `search` only in lists and searches, `direct` and `none`
    /// never in a search result.
    enum class DisplayLevel { full, search, direct, none };

    // What a moved price reads and writes comes first, so it touches few cache lines of the row.
    std::optional<Decimal> close;
    /// The close as shown (cut to its precision; 0 without a close), the price sort's key.
    Decimal priceKey;
    /// The figures as shown (with volumeText and changeText), kept by computeTexts() so the model
    /// formats each row once.
    QString priceText;
    /// Set by the list that keeps the row: a new value each time what the row shows may have
    /// changed, so an unchanged row is passed over without comparing it. 0: not kept.
    quint64 version = 0;
    int sign = 0;
    bool isStar = false;
    /// The symbol picker shades the opener's current symbol.
    bool checked = false;
    bool hasSpans = false;
    std::optional<int> pricePrecision;
    std::optional<Decimal> changeRate, volume;
    QString volumeText, changeText;

    Kind kind = Kind::spot;
    QString symbol; ///< the symbol id as the server sends it ("btc_usdt")
    QString base, quote; ///< upper case
    QList<qint64> plates;
    DisplayLevel displayLevel = DisplayLevel::full;
    QString contractType; ///< futures: "PERPETUAL" or another type

    /// The coin's logo (hot and new lists; empty elsewhere) and, in the new list, its listing time in ms.
    QString iconUrl;
    std::optional<qint64> listingTime;

    MatchSpans baseSpans, quoteSpans, pairSpans;

    static MarketListRow fromSpot(const SpotMarketEntry& entry);
    static MarketListRow fromFuture(const FutureMarketEntry& entry);
    /// Refreshes the ticker figures of a row made earlier from the same entry.
    void applySpotTicker(const SpotSymbolTicker& t);
    void applyFutureTicker(const FutureSymbolTicker& t);

    /// "BTC/USDT".
    QString pairText() const { return base + u'/' + quote; }
    /// "BTCUSDT".
    QString displayPair() const { return base + quote; }
    /// The close cut toward zero to the price precision (8 without one), grouped; "-" without a close.
    QString closePrice() const;
    /// The volume with two decimals, K/M/B from a thousand up; a missing volume counts as 0.
    QString displayVolume() const;
    /// "+1.23%", "-0.50%", "0.00%".
    QString displayChangePercent() const;
    /// 1 above zero, -1 below, 0 at zero or without a change rate.
    int changeSign() const;
    bool isPerpetual() const { return contractType == QLatin1String("PERPETUAL"); }
    /// The listing time as a local "yyyy/MM/dd"; "--" without one.
    QString listingDate() const;

    /// Formats the texts of the figures that changed (all by default); true when a text or the
    /// sign now differs from what was shown.
    bool computeTexts(bool price = true, bool volume = true, bool rate = true);

    /// What the rows draw (after computeTexts()); two rows with equal display need no redraw.
    bool sameDisplay(const MarketListRow& o) const;
};

/// Orders rows kept elsewhere (after computeTexts()) by a sort value; only the pointers move. Names
/// as texts, figures as decimals (missing ones count as 0), the price as shown (cut to its
/// precision). Stable, so equal keys keep the list's order.
void sortMarketListRows(std::vector<const MarketListRow*>& rows, MarketSymbolSortType type);
