#pragma once
// REST of spot market data and the few spot account reads the K-line and coin pages need.
// Instances are throw-away; every call goes through Request.
#include "common/market/http_request.h"
#include "common/market/market_rows.h"
#include "features/trade/common/models/coin_introduction_model.h"
#include "features/trade/common/models/currency_info.h"
#include "features/trade/common/models/market_records.h"
#include "features/trade/common/models/spot_order_info.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

/// One favourite symbol (futures ones also carry contract type and names).
struct SpotSymbolStar
{
    QString symbol{};
    std::optional<QString> contractType{}, cnName{}, enName{};
    bool operator==(const SpotSymbolStar&) const = default;
};

struct SpotTradeInfo
{
    std::optional<QString> symbol, orderId, orderSide, price;
    std::optional<qint64> time;
    static SpotTradeInfo fromJson(const QJsonObject& json);
};

struct SpotTradeInfoPaging
{
    std::optional<QList<SpotTradeInfo>> items;
    static SpotTradeInfoPaging fromJson(const QJsonObject& json);
};

/// Each element of a list payload through reader; a non-object element fails the whole list.
template<class T, class Reader>
std::optional<QList<T>> listPayload(const Request::Response& response, Reader reader)
{
    if (!response || !response->isArray())
        return std::nullopt;
    QList<T> out;
    for (const QJsonValue& v : response->toArray()) {
        if (!v.isObject())
            throw RecordParseError("list element is not an object");
        out.append(reader(v.toObject()));
    }
    return out;
}

class SpotRepository
{
public:
    const QString market = QStringLiteral("/v1/spot/market");
    const QString account = QStringLiteral("/v1/spot/account");
    const QString balance = QStringLiteral("/v1/spot/balance");
    const QString order = QStringLiteral("/v1/spot/order");

    QCoro::Task<std::optional<QList<SpotKline>>> kline(QString interval, QString symbol,
                                                       std::optional<qint64> startTime = std::nullopt,
                                                       std::optional<qint64> endTime = std::nullopt, int limit = 500);
    QCoro::Task<std::optional<SpotDepth>> depth(int limit, QString symbol);
    QCoro::Task<std::optional<QList<SpotTrade>>> tradeRecent(QString symbol);
    QCoro::Task<std::optional<QList<SpotTicker24h>>> ticker24h(std::optional<QString> symbol = std::nullopt,
                                                                std::optional<QString> symbols = std::nullopt);
    QCoro::Task<qint64> time();
    QCoro::Task<std::optional<QList<PlateConfig>>> plate();
    QCoro::Task<std::optional<SpotTradeInfoPaging>> getTrade(QString bizType, QString symbol, qint64 startTime,
                                                              qint64 endTime);
    QCoro::Task<std::optional<QList<SpotOrderInfo>>> getOpenOrder(QString bizType, QString symbol);
    QCoro::Task<std::optional<QList<SpotSymbolStar>>> getSymbolStar();
    /// The records below are nothing when the answer is not an object; a mistyped field throws
    /// RecordParseError.
    QCoro::Task<std::optional<CurrencyInfo>> getCurrencyInfo(QString currency);
    QCoro::Task<std::optional<CoinIntroductionModel>> getCurrencyDetail(QString currency, QString vsCurrency);
    QCoro::Task<std::optional<bool>> currencySupported(QString currency);
    QCoro::Task<std::optional<CurrencyOverview>> currencyOverview(QString currency);
};
