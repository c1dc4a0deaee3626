#pragma once
// The futures account's open state and its bonus, for screens outside the futures trade page.
// Both are quiet: no overlay and no error message.
#include <QCoro/QCoroTask>
#include <optional>

struct FuturesContractGiftInfo
{
    double currentAvailableGrant = 0;
};

class FuturesAccountRepository
{
public:
    /// false signed out; nothing when the request failed.
    static QCoro::Task<std::optional<bool>> isOpenFutureAccount();
    static QCoro::Task<std::optional<FuturesContractGiftInfo>> getFutureGiftInfo(bool showLoading = false);
};
