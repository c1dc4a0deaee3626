#pragma once
// The home page's cached lists: the spot symbols and tickers of the last load, so the next start shows
// lists before the network answers, and lists packaged with the app for when the back end gives none.
#include "common/models/token_model.h"
#include "common/network/websocket/symbol_ticker.h"
#include "features/asset/models/account_balance_models.h"
#include "features/asset/models/market_indicator_models.h"
#include "features/home/models/flash_news_models.h"
#include "features/home/models/home_models.h"
#include "features/trade/market/models/market_rows.h"

#include <QJsonObject>
#include <QList>
#include <optional>

class HomeCache
{
public:
    static inline const QString tokenListAsset = QStringLiteral(":/assets/json/spot_token_list_1205.json");

    /// "data"."currencies" of the packaged coin list; empty when the file or the list is missing.
    static QList<TokenModel> getTokenList();

    static inline const QString spotSymbolListKey = QStringLiteral("SpotSymbolList");
    static inline const QString spotTickerListKey = QStringLiteral("SpotTickerList");

    /// The stored symbols, else the packaged ones, else an empty list.
    static QList<QJsonObject> getSpotSymbolList();
    static void saveSpotSymbolList(const QList<QJsonObject>& symbols);
    /// The stored tickers, else the packaged ones, else an empty list.
    static QList<SpotSymbolTicker> getSpotTickerList();
    /// Stores the tickers; none removes the stored ones.
    static void saveSpotTickerList(const std::optional<QList<QJsonObject>>& tickers);

    // The home page's lists: each entry is the JSON text of its records; an empty text is no entry.
    static inline const QString functionListKey = QStringLiteral("FunctionList");
    static inline const QString homeBannerTopListKey = QStringLiteral("HomeBannerTopList");
    static inline const QString homeBannerListKey = QStringLiteral("HomeBannerList");
    static inline const QString bannerListKey = QStringLiteral("BannerList");
    static inline const QString aiProductListKey = QStringLiteral("AiProductList");
    static inline const QString marketTopSymbolsKey = QStringLiteral("TopSymbolModel");
    static inline const QString newMarketTopSymbolsKey = QStringLiteral("NewMarketTopSymbols");
    static inline const QString hotMarketTopSymbolsKey = QStringLiteral("HotMarketTopSymbols");
    static inline const QString marketBtcDominanceKey = QStringLiteral("MarketBtcDominance");
    static inline const QString marketFearGreedIndexKey = QStringLiteral("MarketFearGreedIndex");
    static inline const QString balanceHistoryKey = QStringLiteral("BalanceFundBalanceTotalHistory");
    static inline const QString flashNewsKey = QStringLiteral("FlashNewsModel");
    /// The last non-empty flash-news page, else the packaged items; an unreadable entry raises.
    static QList<FlashNewsModel> getFlashNewsModel();
    /// Nothing removes the entry.
    static void saveFlashNewsModel(const std::optional<QList<FlashNewsModel>>& items);

    /// The stored shortcuts, else the packaged ones. A stored entry that does not decode throws.
    static QList<HomeFunctionItem> getFunctionList();
    static void saveFunctionList(const QList<HomeFunctionItem>& list);
    /// The stored top banners, else the packaged ones; an entry that does not decode is empty.
    static QList<HomeBannerItem> getHomeBannerTopList();
    static void saveHomeBannerTopList(const std::optional<QList<HomeBannerItem>>& list);
    /// No packaged copy: empty without an entry or when it does not decode.
    static QList<HomeBannerItem> getHomeBannerList();
    static void saveHomeBannerList(const std::optional<QList<HomeBannerItem>>& list);
    static QList<BannerModel> getBannerList();
    static void saveBannerList(const QList<BannerModel>& list);
    /// The AI product answer {"pageCount", "totalCount", "items"}, else the packaged one; null when
    /// the entry does not decode.
    static std::optional<QJsonObject> getAiProductList();
    static void saveAiProductList(const QJsonObject& record);
    /// The home page's hot coins, else the packaged list.
    static QList<TopSymbolModel> getMarketTopSymbols();
    static void saveMarketTopSymbols(const QList<TopSymbolModel>& list);
    static QList<TopSymbolModel> getNewMarketTopSymbols();
    static void saveNewMarketTopSymbols(const QList<TopSymbolModel>& list);
    static QList<TopSymbolModel> getHotMarketTopSymbols();
    static void saveHotMarketTopSymbols(const QList<TopSymbolModel>& list);
    static QList<MarketBtcDominanceItem> getMarketBtcDominance();
    static void saveMarketBtcDominance(const QList<MarketBtcDominanceItem>& list);
    static std::optional<MarketFearGreedIndex> getMarketFearGreedIndex();
    static void saveMarketFearGreedIndex(const MarketFearGreedIndex& index);
    static std::optional<QList<BalanceFundBalanceTotalHistoryItem>> getBalanceFundBalanceTotalHistory();
    static void saveBalanceFundBalanceTotalHistory(const QList<BalanceFundBalanceTotalHistoryItem>& list);
    /// The last total balance, kept per user id ("<id>.TotalAssetBalance") so one account's figures
    /// never show for another; the unkeyed entry of older builds is never read.
    static inline const QString totalAssetBalanceKey = QStringLiteral("TotalAssetBalance");
    static QString totalAssetBalanceKeyFor(qint64 userId);
    /// Nothing for user 0, an empty text or one that is not a JSON map.
    static std::optional<TotalAssetsBalance> getTotalAssetBalance(qint64 userId);
    static void saveTotalAssetBalance(qint64 userId, const TotalAssetsBalance& balance);
};
