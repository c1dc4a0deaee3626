#pragma once
// REST of the spot copy-trade lists. Each list is read from the answer's data; an answer whose
// data is not a list gives nothing. The symbol filter is sent only when given.
#include "features/trade/copy_trade/copy_trade_order_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <memory>
#include <optional>

class CopyRepository
{
public:
    CopyRepository(QString spotBase, QString futuresBase) : spotBase(std::move(spotBase)), futuresBase(std::move(futuresBase)) {}
    virtual ~CopyRepository() = default;

    virtual QCoro::Task<std::optional<QList<CopyTradeOrderModel>>> getLeaderOrderList(std::optional<QString> symbol = std::nullopt) = 0;
    virtual QCoro::Task<std::optional<QList<CopyTradeOrderModel>>> getFollowerOrderList(std::optional<QString> symbol = std::nullopt) = 0;
    virtual QCoro::Task<std::optional<QList<CopyTradeOrderModel>>> getPublicLeaderOrderPage(qint64 leaderAccountId,
                                                                                          std::optional<QString> symbol = std::nullopt) = 0;

    const QString spotBase, futuresBase;
};

class CopySpotRepository : public CopyRepository
{
public:
    CopySpotRepository() : CopyRepository(QStringLiteral("/v1/spot/order/"), QStringLiteral("/v1/future-u/trade/v1/")) {}

    QCoro::Task<std::optional<QList<CopyTradeOrderModel>>> getLeaderOrderList(std::optional<QString> symbol = std::nullopt) override;
    QCoro::Task<std::optional<QList<CopyTradeOrderModel>>> getFollowerOrderList(std::optional<QString> symbol = std::nullopt) override;
    QCoro::Task<std::optional<QList<CopyTradeOrderModel>>> getPublicLeaderOrderPage(qint64 leaderAccountId,
                                                                                  std::optional<QString> symbol = std::nullopt) override;

    /// The orders of a list answer; none when it is not a list (non-object entries are skipped).
    static std::optional<QList<CopyTradeOrderModel>> ordersOf(const std::optional<QJsonValue>& data);
};

/// The copy-trade REST client of the spot trade page.
std::unique_ptr<CopyRepository> getTypeRepository();
