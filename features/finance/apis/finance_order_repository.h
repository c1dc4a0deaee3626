#pragma once
// The earn order requests: pages, detail, incomes, auto-reinvest (raw), and renew / redeem, which
// give their data or a RepoError whose refusal the caller shows.
#include "common/network/api_response.h"
#include "common/network/repo_result.h"
#include "features/finance/models/finance_order_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

class FinanceOrderRepository
{
public:
    static constexpr int pageSize = 10;
    /// `status` is what the list request sends (FinanceOrderStatusEx::listValue).
    static QCoro::Task<std::optional<QList<FinanceOrderModel>>> fetchOrderList(QString coin, int completeStatus,
                                                                              QString endTime, int page,
                                                                              QString startTime, QString status,
                                                                              int productType = 0);
    static QCoro::Task<std::optional<FinanceOrderModel>> fetchOrderDetail(QString orderId);
    static QCoro::Task<std::optional<QList<FinanceOrderIncomeModel>>> fetchOrderIncomeList(QString orderId);
    static QCoro::Task<RepoResult<QJsonValue>> financeOrderReOrder(QString orderId);
    static QCoro::Task<RepoResult<QJsonValue>> fetchFinanceOrderRecycle(QString orderId);
    /// A submit as the stake's moves are: refused with the earn text, or of unknown outcome.
    static QCoro::Task<RepoResult<QJsonValue>> fetchFinanceOrderAutoReOrder(bool autoMake, QString orderId);
};
