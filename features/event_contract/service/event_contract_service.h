#pragma once
// The event-contract REST client. Every read is silent: a failure gives an empty or default value and
// nothing is shown (a 401 still signs the user out in the HTTP client). The order and the draw give
// their answer or a RepoError: the order shows the loading overlay and lets the HTTP client say its
// failure, the draw leaves saying it to its caller. Holds no state, so every user builds its own
// instance over the one HTTP client.
#include "common/network/http/http_types.h"
#include "common/network/repo_result.h"
#include "features/event_contract/models/event_contract_models.h"
#include "features/event_contract/models/event_contract_reward_models.h"
#include "features/event_contract/models/event_contract_ws_models.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class ApiClient;
using CancelTokenPtr = std::shared_ptr<CancelToken>;

namespace event_contract_paths {
inline constexpr const char* entryConfig = "/v1/event-contract/public/entry-config";
inline constexpr const char* symbolList = "/v1/event-contract/public/symbol/list";
inline constexpr const char* indexHistory = "/v1/event-contract/public/index/history";
inline constexpr const char* exchangeStatus = "/v1/event-contract/public/exchange/status";
inline constexpr const char* order = "/v1/event-contract/event-contract/order";
inline constexpr const char* openOrders = "/v1/event-contract/event-contract/order/open";
inline constexpr const char* historyOrders = "/v1/event-contract/event-contract/order/history";
inline constexpr const char* stats = "/v1/event-contract/event-contract/order/stats";
inline constexpr const char* setting = "/v1/event-contract/event-contract/setting";
inline constexpr const char* settingOrderConfirm = "/v1/event-contract/event-contract/setting/order-confirm";
inline constexpr const char* fundBalance = "/v1/event-contract/event-contract/v2/fund/balance";
inline constexpr const char* couponList = "/v1/event-contract/event-contract/v2/coupon/list";
inline constexpr const char* marqueeTop = "/v1/event-contract/event-contract/v2/marquee";
inline constexpr const char* marqueeList = "/v1/event-contract/event-contract/v2/marquee/list";
inline constexpr const char* lotteryPending = "/v1/event-contract/event-contract/v2/lottery/pending";
inline constexpr const char* lotteryDraw = "/v1/event-contract/event-contract/v2/lottery/draw";
inline constexpr const char* lotteryPrizeConfig = "/v1/event-contract/event-contract/v2/lottery/prize-config";
inline constexpr const char* rewardCounter = "/v1/event-contract/event-contract/v2/counter";
} // namespace event_contract_paths

/// The order's arguments, in the order the service takes them.
struct EventContractOrderRequest
{
    int accountType = 4; // 4 contract account, 1 spot account
    bool isHigher = true;
    QString clientOrderId;
    std::optional<qint64> couponId;
    double payoutRate = 0;
    double stakeAmount = 0;
    qint64 period = 0;
    QString symbol;
};

class EventContractService
{
public:
    /// Over the app's client as it is at each call (tests rebuild it between cases).
    EventContractService() = default;
    explicit EventContractService(ApiClient& client) : _client(&client) {}

    QCoro::Task<EventContractEntryConfig> fetchEntryConfig();
    /// Failed (quietly) when no answer came or it did not read; throws EventContractReadError for an
    /// item whose periods are of the wrong kind.
    QCoro::Task<RepoResult<QList<EventContractSymbolListItem>>> fetchSymbolList(CancelTokenPtr cancelToken);
    /// Oldest first; one page of 60.
    QCoro::Task<QList<EventContractIndexHistoryItem>> fetchIndexHistory(CancelTokenPtr cancelToken, QString symbol,
                                                                         qint64 startTime, qint64 endTime);
    /// Whether the market of the symbol is closed.
    QCoro::Task<bool> fetchExchangeStatus(CancelTokenPtr cancelToken, QString symbol);
    /// The server's answer (an accepted order, or one it declined in its envelope), or the failure,
    /// which the HTTP client has said.
    QCoro::Task<RepoResult<EventContractPlaceOrderResult>> placeOrder(EventContractOrderRequest request,
                                                                      CancelTokenPtr cancelToken);
    /// Failed (quietly) when no answer came or it did not read.
    QCoro::Task<RepoResult<EventContractOpenOrderPage>> fetchOpenOrders(CancelTokenPtr cancelToken);
    QCoro::Task<EventContractOpenOrderPage> fetchHistoryOrders(CancelTokenPtr cancelToken,
                                                               std::optional<QString> fromId = std::nullopt);
    /// timeRange: "today", "yesterday", "month" or "all".
    QCoro::Task<EventContractTransactionSummary> fetchStats(CancelTokenPtr cancelToken, QString timeRange);
    QCoro::Task<std::optional<EventContractUserSetting>> fetchUserSetting(CancelTokenPtr cancelToken);
    QCoro::Task<bool> saveUserSetting(CancelTokenPtr cancelToken, bool orderConfirmEnabled);
    QCoro::Task<EventContractFundBalance> fetchFundBalance(CancelTokenPtr cancelToken);
    /// status: "AVAILABLE" or "USED".
    QCoro::Task<QList<EventContractCoupon>> fetchCouponList(CancelTokenPtr cancelToken,
                                                            QString status = QStringLiteral("AVAILABLE"));
    /// The newest 8 winners.
    QCoro::Task<QList<EventContractMarqueeItem>> fetchMarqueeTop(CancelTokenPtr cancelToken);
    /// 50 winners published before the given time (the newest without one).
    QCoro::Task<QList<EventContractMarqueeItem>> fetchMarqueeList(std::optional<qint64> beforePublishTime = std::nullopt);
    QCoro::Task<std::optional<EventContractLotteryPending>> fetchLotteryPending(CancelTokenPtr cancelToken);
    /// The prize drawn, or a failure nobody has said yet: failed for an id below 1 (no request),
    /// unknown for a lost answer, a 5xx or an ok one that does not read (it may have been drawn).
    QCoro::Task<RepoResult<EventContractLotteryDrawResult>> drawLottery(CancelTokenPtr cancelToken, qint64 lotteryRecordId);
    /// The community grand prize table, sorted.
    QCoro::Task<QList<EventContractLotteryPrizeConfigItem>> fetchLotteryPrizeConfig(CancelTokenPtr cancelToken);
    QCoro::Task<EventContractRewardCounter> fetchRewardCounter(CancelTokenPtr cancelToken);

    /// The order body, keys in the order the server reads them.
    static QByteArray orderBody(const EventContractOrderRequest& request);
    /// Reads what the HTTP client returned for an order.
    static std::optional<EventContractPlaceOrderResult> parsePlaceOrderResult(const std::optional<QJsonObject>& map);
    /// The map's "data" object when it has one, else the map; nothing for an absent or empty map.
    static std::optional<QJsonObject> unwrapPayload(const std::optional<QJsonObject>& map);

private:
    /// The envelope's data when its code is 0 or 200; nothing otherwise.
    /// order: the query names in the order they go out.
    QCoro::Task<std::optional<QJsonValue>> rawData(QString path, CancelTokenPtr cancelToken, QVariantMap query = {},
                                                   QStringList order = {});

    ApiClient& client() const;

    ApiClient* _client = nullptr;
};
