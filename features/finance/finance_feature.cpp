/*
 * Supplies the earn account's balances to the transfer code: one provider object is registered for
 * the finance kind, and each balances() call fetches the list anew.
 */
#include "features/finance/finance_feature.h"

#include "common/extensions/number_format_extension.h"
#include "features/asset/apis/transfer_accounts.h"
#include "features/finance/apis/finance_common_repository.h"

namespace {
class FinanceAccount : public TransferAccountProvider
{
public:
    TransferAccountKind kind() const override { return TransferAccountKind::finance; }
    QCoro::Task<std::optional<QList<TransferBalance>>> balances() override
    {
        const auto reply = co_await FinanceCommonRepository::fetchFinanceTransCoinBalanceList(QStringLiteral("INVEST"));
        // No reply gives nullopt, which callers can tell from the empty list of an account without
        // coins.
        if (!reply)
            co_return std::nullopt;
        QList<TransferBalance> out;
        // An amount that does not parse is listed as zero, so its coin is kept.
        for (const FinanceTransBalanceModel& m : *reply)
            out.append(TransferBalance{std::nullopt, m.coin, StringDecimalExtension::toDecimalOrZero(m.amount)});
        co_return out;
    }
};
} // namespace

void installFinanceFeature()
{
    TransferAccountProvider::setProvider(TransferAccountKind::finance, new FinanceAccount());
}
