/*
 * Offers the AI account to the transfer screens as one provider, registered for the ai kind at
 * start-up. A balance request turns the repository's asset rows into currency and amount pairs,
 * with missing texts read as an empty currency or zero.
 */
#include "features/ai/ai_feature.h"

#include "common/extensions/number_format_extension.h"
#include "features/ai/repository/ai_repository.h"
#include "features/asset/apis/transfer_accounts.h"

namespace {
class AiAccount : public TransferAccountProvider
{
public:
    TransferAccountKind kind() const override { return TransferAccountKind::ai; }
    QCoro::Task<std::optional<QList<TransferBalance>>> balances() override
    {
        const auto reply = co_await AiRepository::getAiBalances();
        // A missing answer stays nullopt, so callers can tell it from an empty list.
        if (!reply)
            co_return std::nullopt;
        QList<TransferBalance> out;
        for (const AiBalancesAssets& a : reply->assets.value_or(QList<AiBalancesAssets>()))
            out.append(TransferBalance{std::nullopt, a.currency.value_or(QString()),
                                       StringDecimalExtension::toDecimalOrZero(a.availableAmount.value_or(QString()))});
        co_return out;
    }
};
} // namespace

void installAiFeature()
{
    TransferAccountProvider::setProvider(TransferAccountKind::ai, new AiAccount());
}
