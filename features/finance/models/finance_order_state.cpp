/*
 * Maps the two order groups to their names, keys and status tabs. statusList is the base:
 * statusTitles and listTags both walk it in the same order, so the title and the tag at one index
 * belong to the same tab.
 */
#include "features/finance/models/finance_order_state.h"

#include "l10n/lt_runtime.h"

namespace FinanceOrderStateEx {
QString name(FinanceOrderState s)
{
    return LtRuntime::textByKey(s == FinanceOrderState::inProgress ? QStringLiteral("finance_order_status_progress")
                                                                   : QStringLiteral("finance_order_status_end"));
}
QStringList groupNames()
{
    return {name(FinanceOrderState::inProgress), name(FinanceOrderState::finished)};
}
QList<FinanceOrderStatus> statusList(FinanceOrderState s)
{
    using S = FinanceOrderStatus;
    // Both groups open with S::all, so a status alone does not identify a list; listTag puts the
    // group in front.
    if (s == FinanceOrderState::inProgress)
        return {S::all, S::beQueuing, S::staking};
    return {S::all, S::pendingRedemption, S::repeatedPledge, S::redeemed};
}
QString groupKey(FinanceOrderState s)
{
    return s == FinanceOrderState::inProgress ? QStringLiteral("inProgress") : QStringLiteral("finished");
}
QString statusKey(FinanceOrderStatus s)
{
    // For a name without a dot indexOf gives -1, and mid(0) returns the whole text.
    const QString full = FinanceOrderStatusEx::name(s);
    return full.mid(full.indexOf(u'.') + 1);
}
QString listTag(FinanceOrderState state, FinanceOrderStatus status)
{
    return name(state) + statusKey(status);
}
QStringList statusTitles(FinanceOrderState s)
{
    QStringList out;
    for (FinanceOrderStatus status : statusList(s))
        out << FinanceOrderStatusEx::title(status);
    return out;
}
QStringList listTags(FinanceOrderState s)
{
    QStringList out;
    for (FinanceOrderStatus status : statusList(s))
        out << listTag(s, status);
    return out;
}
} // namespace FinanceOrderStateEx
