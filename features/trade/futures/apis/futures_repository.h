#pragma once
// The futures REST client of one market kind: the market data layer's reads, and the market, user
// and trade groups the futures screens call (FuturesRepositoryMarket, FuturesRepositoryUser,
// FuturesRepositoryTrade are sections of this one class).
//
// "Quiet" operations claim every failure and answer their reading of no data; the others let the
// request layer show the message and raise. While signed out, gets of the user and trade families
// send nothing and read as no data.
#include "common/market/futures_kline.h"
#include "common/market/futures_symbol_model.h"
#include "common/market/http_request.h"
#include "common/market/kline_market_type.h"
#include "common/network/repo_result.h"
#include "features/trade/common/apis/quota_repositories.h"
#include "features/trade/common/models/futures_market_records.h"
#include "features/trade/common/models/futures_position_model.h"
#include "features/trade/common/models/market_records.h"
#include "features/trade/futures/models/futures_history_records.h"
#include "features/trade/futures/models/futures_leverage.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QStringList>
#include <optional>

// Outside the class: a nested struct's member defaults are not known yet where createOrder's
// default argument needs them.
struct FuturesCreateOrderOptions
{
    std::optional<QString> price{}, welfareClose{}, isFastClose{};
    std::optional<QList<std::pair<QString, QString>>> stopPLParams{};
};

class FuturesRepository
{
public:
    explicit FuturesRepository(KlineMarketType kind = KlineMarketType::uType) : _kind(kind), _api(apiOf(kind)) {}

    /// The API base of a market kind: "fapi" (spot, margin), "v1/future-u", "dapi" (coin-margined),
    /// "fapp-mock/fapi" and "fapp-mock/dapi" (the simulated kinds).
    static QString apiOf(KlineMarketType kind);
    QString api() const { return _api; }
    KlineMarketType marketType() const { return _kind; }
    // The path prefixes of the market kind's three services, each under both of its names.
    QString _marketPath() const { return u'/' + _api + QStringLiteral("/market/public"); }
    QString _futuresMarket() const { return _marketPath(); }
    QString _userPath() const { return u'/' + _api + QStringLiteral("/user"); }
    QString _futuresUser() const { return _userPath(); }
    QString _tradePath() const { return u'/' + _api + QStringLiteral("/trade"); }
    QString _futuresTrade() const { return _tradePath(); }
    /// A JSON object as a text-keyed map; none for any other value.
    static std::optional<QJsonObject> _asStringKeyMap(const QJsonValue& value);

    /// The elements of a paged answer: a bare list, or the "items" list of an object; else empty.
    static QJsonArray _readPagedItems(const Request::Response& value);

    // --- The market data layer's reads.
    QCoro::Task<std::optional<FuturesDepth>> depth(int limit, QString symbol);
    QCoro::Task<std::optional<QList<FuturesKline>>> kline(QString interval, QString symbol,
                                                          std::optional<qint64> endTime = std::nullopt, int limit = 500);
    QCoro::Task<std::optional<FuturesTicker>> ticker(QString symbol);
    /// The latest public trades of a contract (the server's default count).
    QCoro::Task<std::optional<QList<FuturesTrade>>> deal(QString symbol);
    QCoro::Task<std::optional<QList<FuturesMarkIndexPrice>>> markPrice(std::optional<QString> symbol = std::nullopt);
    QCoro::Task<std::optional<FuturesMarkIndexPrice>> symbolIndexPrice(QString symbol);
    QCoro::Task<std::optional<QString>> listenKey();
    QCoro::Task<std::optional<QList<QJsonObject>>> plateList();
    QCoro::Task<std::optional<QStringList>> collectionList();
    QCoro::Task<std::optional<bool>> collectionAdd(QString symbol);
    /// Shows a failure but answers nothing instead of raising.
    QCoro::Task<std::optional<bool>> collectionCancel(QString symbol);
    /// type "ORDER" | "ENTRUST", state "UNFINISHED" | "HISTORY"; the rest only when given.
    QCoro::Task<std::optional<FuturesOrderPaging>> orderEntrustList(std::optional<qint64> endTime, std::optional<int> page,
                                                                    std::optional<int> size,
                                                                    std::optional<qint64> startTime, QString state,
                                                                    std::optional<QString> symbol, QString type);
    /// Nothing when any element cannot be read (never a partial list).
    QCoro::Task<std::optional<QList<FuturesPosition>>> positionList(QString symbol);

    // --- FuturesRepositoryMarket
    QCoro::Task<FuturesTickertModel> symbolTicker(QString symbol);
    QCoro::Task<FuturesPriceModel> oneMarkPrice(QString symbol);
    QCoro::Task<FuturesPriceModel> oneIndexPrice(QString symbol);
    QCoro::Task<FuturesFundRateModel> symbolFundRate(QString symbol);
    QCoro::Task<FuturesSymbolModel> symbolDetail(QString symbol);
    QCoro::Task<QStringList> allSymbols();
    QCoro::Task<QList<FuturesSymbolModel>> allSymbolList();
    QCoro::Task<QList<FuturesTickertModel>> allCoinTicker();
    QCoro::Task<QList<FuturesPriceModel>> allMarkPrice();
    QCoro::Task<QList<FuturesPriceModel>> allIndexPrice();
    /// Quiet, but no data (a failure, or signed out) fails the call.
    QCoro::Task<QList<FuturesLeaderOrderModel>> currentLeaderList(int type);
    QCoro::Task<QList<FuturesPositionBillModel>> copyTradeBillList(QString positionSide, QString symbol);

    // --- FuturesRepositoryUser
    QCoro::Task<std::optional<bool>> openFutures();
    /// "allowTrade" when the answer is an object (false unless a boolean); nothing otherwise.
    QCoro::Task<std::optional<bool>> isOpenFutures();
    QCoro::Task<std::optional<bool>> balanceMockReceive(QString coin);
    QCoro::Task<std::optional<FuturesBalanceModel>> coinBanlance(QString coin);
    QCoro::Task<QList<FuturesBalanceModel>> allBanlanceList();
    /// Never nothing: the record of an empty object when the answer cannot be read.
    QCoro::Task<FuturesUserStepRateModel> userStepRate();
    QCoro::Task<FuturesLeverageResult> symbolLeverBracket(QString symbol);
    QCoro::Task<RepoResult<QList<FuturesLeverageResult>>> allSymbolLeverList();
    QCoro::Task<Request::Response> updatePositionLever(QString leverage, QString positionSide, QString symbol);
    QCoro::Task<Request::Response> updatePositionType(QString positionSide, QString positionType, QString symbol);
    QCoro::Task<std::optional<bool>> modifyMargin(QString margin, QString positionSide, QString symbol, QString type);
    QCoro::Task<std::optional<bool>> closeAllPositions(std::optional<QString> symbol = std::nullopt);
    /// Failed (quietly) when no answer came, the answer did not read, an element did not, or the data
    /// is neither a list, a page object with an "items" list, nor null: a list that cannot be read is
    /// not an empty one.
    QCoro::Task<RepoResult<QList<FuturesPositionModel>>> allPositionList();
    /// Failed as allPositionList is; elements that are not objects are dropped.
    QCoro::Task<RepoResult<QList<FuturesCoinAdlModel>>> getPositionAdl();
    QCoro::Task<QList<FuturesCouponModel>> validCoupons(QString symbol);

    // --- FuturesRepositoryTrade
    using CreateOrderOptions = FuturesCreateOrderOptions;
    // The three placements answer one result: done, or an error that says whether it may have been
    // booked (unknown) and whether the user was told. The client says a raised failure itself.
    /// Done when the request answered any data.
    QCoro::Task<RepoResult<>> createOrder(QString orderSide, QString orderType, QString quantity, QString positionSide,
                                  QString symbol, QString timeInForce, CreateOrderOptions options = {});
    /// The body createOrder sends, in its order.
    static QList<std::pair<QString, QString>> createOrderBody(const QString& orderSide, const QString& orderType,
                                                              const QString& quantity, const QString& positionSide,
                                                              const QString& symbol, const QString& timeInForce,
                                                              const CreateOrderOptions& options);
    /// Done on true; a false answer is refused (said to nobody); any other answer is unknown.
    QCoro::Task<RepoResult<>> createPlanOrder(QString entrustType, QString orderSide, QString quantity,
                                                     QString positionSide, std::optional<QString> price,
                                                     QString stopPrice, QString symbol, QString timeInForce,
                                                     QString triggerPriceType);
    /// As createPlanOrder.
    QCoro::Task<RepoResult<>> createTrackOrder(std::optional<QString> activationPrice, QString callback,
                                                      QString callbackVal, QString orderSide, QString quantity,
                                                      QString positionSide, QString positionType, QString symbol,
                                                      QString triggerPriceType);
    QCoro::Task<std::optional<bool>> createStopProfitLoss(QString closeType, QString quantity, QString positionSide,
                                                          QList<std::pair<QString, QString>> params, QString symbol,
                                                          QString triggerPriceType);
    QCoro::Task<std::optional<bool>> cancelEntrust(QString id, QString type);
    QCoro::Task<std::optional<bool>> cancelStopPL(QString profitId, bool isShowLoading = false);
    QCoro::Task<std::optional<bool>> cancelTrack(QString trackId);
    QCoro::Task<std::optional<bool>> cancelAllEntrust(std::optional<QString> symbol = std::nullopt);
    QCoro::Task<std::optional<bool>> cancelAllStopPL(std::optional<QString> symbol = std::nullopt);
    QCoro::Task<std::optional<bool>> cancelAllTrack(std::optional<QString> symbol = std::nullopt);
    QCoro::Task<std::optional<bool>> cancelAllPlanEntrust(std::optional<QString> symbol = std::nullopt);
    QCoro::Task<std::optional<bool>> closeCopyTrade(bool leaderOrder, QString trackNo);
    QCoro::Task<std::optional<bool>> closeAllCopyTrade(QString closeSide, QString symbol);
    /// A track number that is not a whole number is refused here: nothing is sent.
    QCoro::Task<std::optional<bool>> updateCopyTradeStopPL(bool leaderOrder, QString trackNo, QString triggerPriceType,
                                                           QString takeProfitPrice, QString stopLossPrice);
    /// The open orders; failed as allPositionList is.
    QCoro::Task<RepoResult<QList<FuturesOrderModel>>> entrustList();
    QCoro::Task<RepoResult<QList<FuturesOrderModel>>> stopProfitLossList();

    // --- History and contract-information lists (FuturesRepositoryTrade).
    // The history screen's lists: a page of rows as received (its detail screens read the rest of
    // each record), none when the page failed, so the rows shown stay and the page can be asked
    // for again. The order and TP/SL lists fail quietly; the others let the request layer say why.
    QCoro::Task<std::optional<QJsonArray>> entrustListHistory(qint64 endTime, std::optional<bool> forceClose, int page,
                                                              qint64 startTime, QString state, std::optional<QString> symbol,
                                                              std::optional<QString> type, bool welfareAccount);
    QCoro::Task<std::optional<QJsonArray>> stopProfitLossListHistory(qint64 endTime, int page, qint64 startTime, QString state,
                                                                     std::optional<QString> symbol);
    QCoro::Task<std::optional<QJsonArray>> takerOverListHistory(std::optional<QString> id, std::optional<QString> symbol,
                                                                bool welfareAccount);
    QCoro::Task<std::optional<QJsonArray>> autoDeleverageHistory(qint64 endTime, int page, qint64 startTime,
                                                                 std::optional<QString> symbol);
    QCoro::Task<std::optional<QJsonArray>> balanceBillsHistory(qint64 endTime, std::optional<QString> id, qint64 startTime,
                                                               std::optional<QString> symbol, std::optional<QString> type);
    QCoro::Task<QList<FuturesOrderModel>> planListHistory(std::optional<QString> id, std::optional<QString> symbol);
    QCoro::Task<QList<FuturesOrderModel>> trackListHistory(std::optional<QString> symbol);
    QCoro::Task<QList<FuturesOrderModel>> currentTrackListHistory(int page, QString state,
                                                                  std::optional<QString> symbol);
    QCoro::Task<QList<FuturesTradeInfo>> tradeListHistory(qint64 orderId, int page, bool welfareAccount);
    QCoro::Task<QStringList> allCoinSymbolCoins();
    QCoro::Task<std::optional<QList<IndexRoot>>> getQKlineList(QString symbol);
    QCoro::Task<std::optional<FundingRatesPaging>> getFundingRateRecordList(std::optional<QString> id, QString symbol);
    QCoro::Task<std::optional<RiskFundPaging>> getContractRiskBalanceList(QString symbol,
                                                                          std::optional<QString> pageId = std::nullopt);
    QCoro::Task<std::optional<LeverageBracketResult>> getSymbolRiskLimitsList(QString symbol);

private:
    KlineMarketType _kind;
    QString _api;
};

/// The contract-information tabs' client: the caller hands in the API base of its market kind.
class FuturesInformationRepository
{
public:
    QCoro::Task<std::optional<LeverageBracketResult>> getRiskLimitsList(QString base, QString symbol);
    QCoro::Task<std::optional<RiskFundPaging>> getRiskFundList(QString base, QString symbol);
    QCoro::Task<std::optional<FundingSingleRatesModel>> getFundRate(QString base, QString symbol);
};
