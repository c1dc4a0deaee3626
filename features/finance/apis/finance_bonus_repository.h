#pragma once
// The staking-bonus requests: the user's bonuses by status, and claiming one by code (raw, silent).
#include "common/network/api_response.h"
#include "features/finance/models/finance_bonus_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

class FinanceBonusRepository
{
public:
    /// Every status for `all` (no status sent).
    static QCoro::Task<std::optional<QList<FinanceBonusModel>>> fetchBonus(FinanceBonusStatus status = FinanceBonusStatus::all);
    static QCoro::Task<std::optional<ApiResponse>> claimBonus(QString code);
};
