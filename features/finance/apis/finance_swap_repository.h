#pragma once
// The conversion history of the earn account.
#include "features/finance/models/finance_swap_history_model.h"

#include <QCoro/QCoroTask>
#include <optional>

class FinanceSwapRepository
{
public:
    /// Dates are "yyyy-MM-dd"; both are sent only when both are given.
    static QCoro::Task<std::optional<FinanceSwapHistoryListModel>> fetchSwapHistoryList(
        std::optional<QString> coin, std::optional<QString> startTime, std::optional<QString> endTime, int page,
        bool showLoading);
};
