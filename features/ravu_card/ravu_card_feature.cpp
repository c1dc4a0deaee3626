/*
 * Feeds the transfer screens the card's balances. Installing registers one provider under the
 * virtual-card kind; each balance query then asks the card repository for the Visa balances and
 * converts the reply, or returns no value without one.
 */
#include "features/ravu_card/ravu_card_feature.h"

#include "features/ravu_card/apis/ravu_card_repository.h"
#include "features/visa/visa_transfer_accounts.h"

namespace {
class VirtualCardAccount : public TransferAccountProvider
{
public:
    TransferAccountKind kind() const override { return TransferAccountKind::virtualCard; }
    QCoro::Task<std::optional<QList<TransferBalance>>> balances() override
    {
        const auto reply = co_await RavuCardRepository::getVisaBalances();
        co_return reply ? std::optional(visa_transfer::balances(*reply)) : std::nullopt;
    }
};
} // namespace

void installRavuCardFeature()
{
    TransferAccountProvider::setProvider(TransferAccountKind::virtualCard, new VirtualCardAccount());
}
