#include "features/finance/models/finance_order_state.h"

#include "l10n/lt_runtime.h"

namespace FinanceOrderStateEx {
QString name(FinanceOrderState s)
{
    return LtRuntime::textByKey(s == FinanceOrderState::inProgress ? QStringLiteral("finance_order_status_progress")
                                                                   : QStringLiteral("finance_order_status_end"));
}
QList<FinanceOrderStatus> statusList(FinanceOrderState s)
{
    using S = FinanceOrderStatus;
    if (s == FinanceOrderState::inProgress)
        return {S::all, S::beQueuing, S::staking};
    return {S::all, S::pendingRedemption, S::repeatedPledge, S::redeemed};
}
QString typeName(FinanceOrderState s)
{
    return s == FinanceOrderState::inProgress ? QStringLiteral("FinanceOrderState.inProgress")
                                              : QStringLiteral("FinanceOrderState.finished");
}
} // namespace FinanceOrderStateEx
