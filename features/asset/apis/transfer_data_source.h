#pragma once
// Everything the transfer screens read or send, behind one seam so a test can answer late, fail or
// count calls. The real source calls asset's and the futures repositories, and asks the other
// accounts' owners through their TransferAccountProvider.
#include "common/market/market_rows.h"
#include "common/network/repo_result.h"
#include "features/asset/apis/transfer_accounts.h"
#include "features/asset/models/account_balance_models.h"
#include "features/asset/models/transfer/account_type.h"
#include "features/trade/futures/apis/futures_account_repository.h"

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
    virtual QCoro::Task<std::optional<QList<TransferBalance>>> getAiBalances();
    virtual QCoro::Task<std::optional<QList<TransferBalance>>> getFinanceBalances();
    virtual QCoro::Task<std::optional<QList<TransferCard>>> getCards();
    virtual QCoro::Task<std::optional<QList<TransferCard>>> getKYCCheck();
    /// The physical card's fee rate on the way in.
    virtual QCoro::Task<std::optional<Decimal>> physicalCardFeeRate();
    virtual QCoro::Task<std::optional<QList<TransferBalance>>> getVirtualCardBalances();
    virtual QCoro::Task<std::optional<QList<TransferBalance>>> getPhysicalCardBalances();
    virtual QCoro::Task<RepoResult<>> transfer(TransferRequest request);
    /// Whether the transfer records of the window hold one under bizId; nothing when they could not be
    /// read (quietly: the user did not ask).
    virtual QCoro::Task<std::optional<bool>> transferBooked(QString bizId, qint64 startMs, qint64 endMs);

    static TransferDataSource& instance();
    /// A test's source; nullptr restores the real one. The caller keeps ownership; the one it
    /// replaces is returned.
    static TransferDataSource* setInstance(TransferDataSource* source);
};
