/*
 * Supplies the transfer screens with the physical card's data: each provider method awaits one
 * repository call and, when it yields a value, maps the reply with the free functions further
 * down. A reply without a value is passed on as nullopt, so a failed load stays distinct from an
 * empty list. The provider takes effect once install() has registered it.
 */
#include "features/visa/visa_transfer_accounts.h"

#include "features/visa/apis/visa_repository.h"

namespace {
class PhysicalCardAccount : public TransferAccountProvider
{
public:
    TransferAccountKind kind() const override { return TransferAccountKind::physicalCard; }
    QCoro::Task<std::optional<QList<TransferBalance>>> balances() override
    {
        const auto reply = co_await VisaRepository::visaEntityBalances();
        co_return reply ? std::optional(visa_transfer::balances(*reply)) : std::nullopt;
    }
    QCoro::Task<std::optional<QList<TransferCard>>> transferTargets() override
    {
        const auto list = co_await VisaRepository::getCards();
        co_return list ? std::optional(visa_transfer::cards(*list)) : std::nullopt;
    }
    // Takes its cards from the KYC check reply, not from the card list request that
    // transferTargets() uses, so the two lists need not match.
    QCoro::Task<std::optional<QList<TransferCard>>> checkedTransferTargets() override
    {
        const auto check = co_await VisaRepository::getKYCCheck();
        co_return check ? std::optional(visa_transfer::cards(check->visaCards)) : std::nullopt;
    }
    QCoro::Task<std::optional<Decimal>> transferInFeeRate() override
    {
        const auto config = co_await VisaRepository::visaGetOpenParams(QStringLiteral("PHYSICAL"));
        // The result is nullopt in two cases: no config came back, or the config has no rate.
        co_return config ? config->transferInFeeRate : std::nullopt;
    }
};
} // namespace

namespace visa_transfer {

TransferCard card(const VisaAccountCardData& c)
{
    TransferCard t;
    t.cardId = c.cardId;
    t.maskCardNumber = c.maskCardNumber;
    t.physical = c.isPhysical();
    t.usable = c.isUsable();
    return t;
}

QList<TransferCard> cards(const QList<VisaAccountCardData>& list)
{
    QList<TransferCard> out;
    out.reserve(list.size());
    for (const VisaAccountCardData& c : list)
        out.append(card(c));
    return out;
}

QList<TransferBalance> balances(const VisaAccountBalanceData& data)
{
    QList<TransferBalance> out;
    // An absent account list gives an empty result. An amount of 10.5 with 0.5 frozen becomes 10;
    // with no frozen value it stays 10.5.
    for (const VisaAccountBalanceAccountBalance& b : data.accountBalances.value_or(QList<VisaAccountBalanceAccountBalance>()))
        out.append(TransferBalance{b.cardId, b.currency.value_or(QString()),
                                   b.amount.value_or(Decimal()) - b.frozen.value_or(Decimal())});
    return out;
}

void install()
{
    TransferAccountProvider::setProvider(TransferAccountKind::physicalCard, new PhysicalCardAccount());
}

} // namespace visa_transfer
