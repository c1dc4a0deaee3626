#pragma once
// The asset REST client: balances, bills, the first-deposit flag, the public market indicators and
// banner templates. Every operation answers nothing (never throws) when the request failed; the
// private ones send nothing and answer nothing while nobody is signed in. Every failure is reported
// by the HTTP client (snack bar, sign-out on 401) before the operation answers nothing. The market
// indicators are served by trade's MarketIndicatorRepository and the banners by common's
// BannerRepository, so each endpoint has one client; trade's own market page, which cannot reach up
// to asset, reads the indicators there directly.
//
// Virtual so a test can install a fake (setInstance); the app uses the one real instance.
#include "features/asset/fund_records/fund_history_records.h"
#include "common/models/spot_bill.h"
#include "features/asset/models/account_balance_models.h"
#include "common/models/banner_models.h"
#include "features/asset/models/balance_history_item.h"
#include "features/asset/models/transition_currency_model.h"
#include "features/trade/market/models/market_indicator_models.h"

#include <memory>

class CancelToken;

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

class AssetRepository
{
public:
    virtual ~AssetRepository() = default;

    // ---- balances (signed in only) ----------------------------------------------------------
    virtual QCoro::Task<std::optional<TotalAssetsBalance>> getTotalAssetsBalance(bool showLoading);
    virtual QCoro::Task<std::optional<SpotAsset>> getSpotAsset(QString currency, bool showLoading = false);
    virtual QCoro::Task<std::optional<SpotAssets>> getSpotAssets(std::shared_ptr<CancelToken> cancelToken = nullptr,
                                                                 bool showLoading = false);
    virtual QCoro::Task<std::optional<SpotAssets>> getSpotAssetsV2(bool showLoading);
    virtual QCoro::Task<std::optional<QList<FutureAsset>>> getFutureAssets(bool showLoading);
    virtual QCoro::Task<std::optional<AiPledgeAccountOverviewModel>> getAiPledgeAccountOverview();
    virtual QCoro::Task<std::optional<QList<TransitionCurrencyModel>>> getTransitionCurrencies();
    /// The total balance per day over the last `days` days; nothing when "data" is not a list.
    virtual QCoro::Task<std::optional<QList<BalanceFundBalanceTotalHistoryItem>>> getBalanceFundBalanceTotalHistory(
        int days);
    virtual QCoro::Task<std::optional<bool>> confirmFundFirstDeposit();

    // ---- records (signed in only) -----------------------------------------------------------
    struct BillQuery
    {
        std::optional<QString> currency, fromId;
        bool showLoading = false;
        QString types;
        std::optional<qint64> startTime, endTime;
        int limit = 10;
    };
    virtual QCoro::Task<std::optional<SpotBillList>> getSpotBillList(BillQuery query);
    QCoro::Task<std::optional<SpotBillList>> getOtherBillList(std::optional<QString> currency, qint64 startTime,
                                                              qint64 endTime, std::optional<QString> fromId,
                                                              bool showLoading, SpotBillType type);
    QCoro::Task<std::optional<SpotBillList>> getEventContractBillList(qint64 startTime, qint64 endTime,
                                                                      std::optional<QString> fromId, bool showLoading,
                                                                      QString types);
    virtual QCoro::Task<std::optional<TradeHistoryList>> getTradeHistoryList(std::optional<QString> symbol,
                                                                             std::optional<QString> orderSide,
                                                                             qint64 startTime, qint64 endTime,
                                                                             std::optional<QString> fromId,
                                                                             bool showLoading);

    struct DepositQuery
    {
        std::optional<QString> currency;
        std::optional<int> status;
        std::optional<qint64> startTime, endTime;
        bool showloading = false;
    };
    virtual QCoro::Task<std::optional<DepositHistoryList>> getDepositHistoryList(int page, int size, DepositQuery query);
    /// multiStatus: the codes of a WithdrawStatus (withdraw_status::codes); size 20.
    virtual QCoro::Task<std::optional<WithdrawHistoryList>> getWithdrawHistoryList(std::optional<QString> currency,
                                                                                   std::optional<QString> multiStatus,
                                                                                   std::optional<int> type,
                                                                                   qint64 startTime, qint64 endTime,
                                                                                   int page, bool showLoading);
    /// limit 20; fromId: the last record already shown.
    virtual QCoro::Task<std::optional<TransferHistoryList>> getTransferHistoryList(std::optional<QString> currency,
                                                                                   qint64 startTime, qint64 endTime,
                                                                                   std::optional<QString> fromId,
                                                                                   bool showLoading);
    /// The newest transfer records of the window as getTransferHistoryList reads them, for a lookup the
    /// user did not ask for: no overlay and no message; nothing when they could not be read.
    QCoro::Task<std::optional<TransferHistoryList>> getTransferHistoryListQuietly(qint64 startTime, qint64 endTime);

    // ---- public ------------------------------------------------------------------------------
    virtual QCoro::Task<std::optional<QList<MarketBtcDominanceItem>>> getMarketBtcDominance();
    virtual QCoro::Task<std::optional<MarketFearGreedIndex>> getMarketFearGreedIndex();
    virtual QCoro::Task<std::optional<MarketGainersLosersRange>> getMarketGainersLosersRange();
    virtual QCoro::Task<std::optional<MarketCapVolumeEntity>> getMarketCapVolume();
    virtual QCoro::Task<std::optional<MarketEthFlowModel>> getEthMarketData(QString period, QString type);
    /// Nothing after a failed request (which the client reported); a wrong-typed "ts" raises.
    virtual QCoro::Task<std::optional<HomeBannerListModel>> getHomeBannerListNew(QString templateCode);

    static AssetRepository& instance();
    /// Installs a repository (tests); nullptr restores the real one. Returns the one it replaces.
    static AssetRepository* setInstance(AssetRepository* repository);
};
