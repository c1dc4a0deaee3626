/*
 * Lists the ways to add balance and names them; any type but depositCrypto gets the transfer
 * label, so a new one needs its own case.
 */
#include "features/trade/common/models/increase_balance_type.h"

#include "l10n/lt.h"

const QList<IncreaseBalanceType>& increaseBalanceTypes()
{
    static const QList<IncreaseBalanceType> all{IncreaseBalanceType::depositCrypto, IncreaseBalanceType::transfer};
    return all;
}

QString increaseBalanceTypeDisplayName(IncreaseBalanceType type)
{
    const Lt& lt = Lt::of();
    return type == IncreaseBalanceType::depositCrypto ? lt.wallet_recharge() : lt.transfer();
}
