#pragma once
// The futures REST reads the market data layer uses, one instance per market kind.
#include "features/trade/common/constant/kline_market_type.h"
#include "features/trade/common/models/futures_kline.h"
#include "features/trade/common/models/market_records.h"
#include "features/trade/common/request/http_request.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QStringList>
#include <optional>

class FuturesRepository
{
public:
    explicit FuturesRepository(KlineMarketType kind = KlineMarketType::uType) : _kind(kind) {}

    /// "v1/future-u", or "v1/future-c" for coin-margined kinds.
    QString api() const;
    QString marketBase() const { return u'/' + api() + QStringLiteral("/market/public"); }
    QString userBase() const { return u'/' + api() + QStringLiteral("/user"); }

    QCoro::Task<std::optional<FuturesDepth>> depth(int limit, QString symbol);
    QCoro::Task<std::optional<QList<FuturesKline>>> kline(QString interval, QString symbol,
                                                          std::optional<qint64> endTime = std::nullopt, int limit = 500);
    QCoro::Task<std::optional<FuturesTicker>> ticker(QString symbol);
    /// The latest public trades of a contract, newest first; nothing when the answer is not a list.
    QCoro::Task<std::optional<QList<FuturesTrade>>> deal(QString symbol, int limit = 30);
    QCoro::Task<std::optional<QList<FuturesMarkIndexPrice>>> markPrice(std::optional<QString> symbol = std::nullopt);
    QCoro::Task<std::optional<FuturesMarkIndexPrice>> symbolIndexPrice(QString symbol);
    QCoro::Task<std::optional<QString>> listenKey();
    /// The futures plates (sectors), or nothing when the answer is not a list.
    QCoro::Task<std::optional<QList<QJsonObject>>> plateList();
    /// The signed-in user's futures favourites; failures are taken silently.
    QCoro::Task<std::optional<QStringList>> collectionList();
    /// The server's answer when it is a boolean.
    QCoro::Task<std::optional<bool>> collectionAdd(QString symbol);
    QCoro::Task<std::optional<bool>> collectionCancel(QString symbol);

private:
    KlineMarketType _kind;
};
