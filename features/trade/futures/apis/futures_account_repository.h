#pragma once
// The trial bonus summary and bills, and whether the futures account is open. Nothing is sent
// while signed out; the reads fail silently (nothing is shown), opening shows its failure.
#include "features/trade/futures/models/futures_contract_gift.h"

#include <QCoro/QCoroTask>
#include <optional>

class FuturesAccountRepository
{
public:
    QCoro::Task<std::optional<FuturesContractGiftInfo>> getFutureGiftInfo(bool showLoading = false);
    QCoro::Task<std::optional<FuturesContractGiftBillPage>> getFutureGiftBills(FuturesContractGiftBillsQuery query,
                                                                              bool showLoading = false);
    QCoro::Task<std::optional<bool>> isOpenFutureAccount();
    QCoro::Task<bool> openFutureAccount();
};
