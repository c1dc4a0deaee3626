#pragma once
// The staking-bonus requests: the user's bonuses by status, and claiming one by code (raw; its
// failures are its caller's to show: the sheet shows a refusal, an unknown outcome is said as every
// submit's).
#include "common/network/repo_result.h"
#include "features/finance/models/finance_bonus_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

class FinanceBonusRepository
{
public:
    /// Every status for `all` (no status sent). Nothing after a failed request (the client has said
    /// it); an answer with a record that does not read throws FinanceFormatError.
    static QCoro::Task<std::optional<QList<FinanceBonusModel>>> fetchBonus(FinanceBonusStatus status = FinanceBonusStatus::all);
    /// Done on an envelope of code 0; refused with the earn text of another code; unknown when the
    /// request may have been booked (a 5xx, a time-out after sending, a lost or unreadable answer).
    /// Nothing is said yet.
    static QCoro::Task<RepoResult<>> claimBonus(QString code);
};
