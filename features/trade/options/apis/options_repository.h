#pragma once
// The binary-options client: periods, ordering, one order and the order pages. The signed-in
// operations give nothing at once while nobody is signed in.
#include "common/network/repo_result.h"
#include "features/trade/options/models/options_config.h"
#include "features/trade/options/models/options_create_order_req.h"
#include "features/trade/options/models/options_order.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

class OptionsRepository
{
public:
    static inline const QString configPath = QStringLiteral("/v1/spot/order/binary-options/config");
    static inline const QString orderPath = QStringLiteral("/v1/spot/order/binary-options");
    static inline const QString oneOrderPath = QStringLiteral("/v1/spot/order/binary-options/order");
    static inline const QString pagePath = QStringLiteral("/v1/spot/order/binary-options/order/page");
    static constexpr int pageSize = 20;

    /// Nothing when the call failed or its data is not a list.
    static QCoro::Task<std::optional<QList<OptionsConfig>>> getOptionsConfig();
    /// The order placed, or its failure, said by the client: a success answer without the order is
    /// of unknown outcome, and signed out nothing is sent.
    static QCoro::Task<RepoResult<OptionsOrder>> createOptionsOrder(OptionsCreateOrderReq req);
    static QCoro::Task<std::optional<OptionsOrder>> getOptionsOrder(qint64 id);
    /// Open orders (status 0 and 1).
    static QCoro::Task<std::optional<OptionsOrderLists>> getOptionsPositionHistoryList(std::optional<qint64> fromId);
    /// Settled orders (status 2).
    static QCoro::Task<std::optional<OptionsOrderLists>> getOptionsOrderHistoryList(std::optional<qint64> fromId);

    static QCoro::Task<std::optional<OptionsOrderLists>> _getOptionsOrderList(std::optional<qint64> fromId, QString statuses);
};
