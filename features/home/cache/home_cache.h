#pragma once
// The home page's cached lists, so the next start shows lists before the network answers. The coin,
// symbol and ticker lists the market data reads are in common/service/market_data/market_cache.h.
#include "common/market/market_rows.h"
#include "common/models/token_model.h"
#include "common/network/websocket/symbol_ticker.h"
#include "features/asset/models/account_balance_models.h"
#include "features/trade/market/models/market_indicator_models.h"
#include "features/home/models/flash_news_models.h"
#include "features/home/models/home_models.h"

#include <QJsonObject>
#include <QList>
#include <optional>

class HomeCache
{
public:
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
};
