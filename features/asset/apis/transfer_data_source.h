#pragma once
// Everything the transfer screens read or send, behind one seam so a test can answer late, fail or
// count calls. The real source calls the repositories of the accounts' owners.
#include "common/market/market_rows.h"
#include "features/ai/models/ai_records.h"
#include "features/asset/models/account_balance_models.h"
#include "features/asset/models/transfer/account_type.h"
#include "features/finance/apis/finance_common_repository.h"
#include "features/trade/futures/apis/futures_account_repository.h"
#include "features/visa/models/visa_account_models.h"

#include <QCoro/QCoroTask>
#include <optional>

class TransferDataSource
{
public:
    virtual ~TransferDataSource() = default;

    virtual QCoro::Task<std::optional<SpotAsset>> getSpotAsset(QString currency, bool showLoading);
    virtual QCoro::Task<std::optional<SpotAssets>> getSpotAssets(bool showLoading);
    virtual QCoro::Task<std::optional<QList<FutureAsset>>> getFutureAssets(bool showLoading);
    virtual QCoro::Task<std::optional<FuturesContractGiftInfo>> getFutureGiftInfo();
    virtual QCoro::Task<std::optional<bool>> isOpenFutureAccount();
    virtual QCoro::Task<std::optional<AiBalancesEntity>> getAiBalances();
    virtual QCoro::Task<std::optional<QList<FinanceTransBalanceModel>>> getFinanceBalances();
    virtual QCoro::Task<std::optional<QList<VisaAccountCardData>>> getCards();
    virtual QCoro::Task<std::optional<VisaKycCheckEntity>> getKYCCheck();
    virtual QCoro::Task<std::optional<VisaAccountConfigData>> visaGetOpenParams(QString cardType);
    virtual QCoro::Task<std::optional<VisaAccountBalanceData>> getVirtualCardBalances();
    virtual QCoro::Task<std::optional<VisaAccountBalanceData>> getPhysicalCardBalances();
    virtual QCoro::Task<bool> transfer(TransferRequest request);

    static TransferDataSource& instance();
    /// A test's source; nullptr restores the real one. The caller keeps ownership.
    static void setInstance(TransferDataSource* source);
};
