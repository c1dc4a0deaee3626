/*
 * Gives the transfer screens one place to ask for balances, cards, fees and the transfer itself.
 * Each call is forwarded to a repository or to the provider registered for an account kind. An
 * absent provider yields nothing, just like a failed call. The methods are reached through
 * instance(), which a caller can redirect with setInstance().
 */
#include "features/asset/apis/transfer_data_source.h"

#include "features/asset/apis/transfer_repository.h"
#include "features/asset/repository/asset_repository.h"
#include "common/network/submit_guard.h"
#include "platform/core/clock.h"
#include <utility>

namespace {
// Not owned: whoever installs a source keeps it alive until it is replaced. While this is null,
// the built-in source answers.
TransferDataSource* g_installed = nullptr;

/// The balances of an account kind; absent while no provider serves the kind.
QCoro::Task<std::optional<QList<TransferBalance>>> providerBalances(TransferAccountKind kind)
{
    // Looked up on every call, so a provider set or removed later takes effect with the next
    // request.
    auto* p = TransferAccountProvider::of(kind);
    if (!p)
        co_return std::nullopt;
    co_return co_await p->balances();
}
} // namespace

TransferDataSource& TransferDataSource::instance()
{
    static TransferDataSource real;
    return g_installed ? *g_installed : real;
}

// Returns the source installed before, so a caller can put it back afterwards; nullptr returns to
// the built-in one.
TransferDataSource* TransferDataSource::setInstance(TransferDataSource* source)
{
    return std::exchange(g_installed, source);
}

QCoro::Task<std::optional<SpotAsset>> TransferDataSource::getSpotAsset(QString currency, bool showLoading)
{
    co_return co_await AssetRepository::instance().getSpotAsset(currency, showLoading);
}

QCoro::Task<std::optional<SpotAssets>> TransferDataSource::getSpotAssets(bool showLoading)
{
    co_return co_await AssetRepository::instance().getSpotAssets(nullptr, showLoading);
}

QCoro::Task<std::optional<QList<FutureAsset>>> TransferDataSource::getFutureAssets(bool showLoading)
{
    co_return co_await AssetRepository::instance().getFutureAssets(showLoading);
}

QCoro::Task<std::optional<FuturesContractGiftInfo>> TransferDataSource::getFutureGiftInfo()
{
    // The temporary repository lives until the end of the full expression, and so through the
    // whole wait.
    co_return co_await FuturesAccountRepository().getFutureGiftInfo(false);
}

QCoro::Task<std::optional<bool>> TransferDataSource::isOpenFutureAccount()
{
    co_return co_await FuturesAccountRepository().isOpenFutureAccount();
}

QCoro::Task<std::optional<QList<TransferBalance>>> TransferDataSource::getAiBalances()
{
    co_return co_await providerBalances(TransferAccountKind::ai);
}

QCoro::Task<std::optional<QList<TransferBalance>>> TransferDataSource::getFinanceBalances()
{
    co_return co_await providerBalances(TransferAccountKind::finance);
}

// Only the provider registered as physicalCard is asked for the list; the virtualCard one serves
// balances alone.
QCoro::Task<std::optional<QList<TransferCard>>> TransferDataSource::getCards()
{
    auto* p = TransferAccountProvider::of(TransferAccountKind::physicalCard);
    if (!p)
        co_return std::nullopt;
    co_return co_await p->transferTargets();
}

// Asks the same provider as getCards() but for its checked list, so the two answers can differ or
// fail separately.
QCoro::Task<std::optional<QList<TransferCard>>> TransferDataSource::getKYCCheck()
{
    auto* p = TransferAccountProvider::of(TransferAccountKind::physicalCard);
    if (!p)
        co_return std::nullopt;
    co_return co_await p->checkedTransferTargets();
}

// Nothing can mean no provider, no fee or a rate that is not known, so it must not be read as a
// zero fee.
QCoro::Task<std::optional<Decimal>> TransferDataSource::physicalCardFeeRate()
{
    auto* p = TransferAccountProvider::of(TransferAccountKind::physicalCard);
    if (!p)
        co_return std::nullopt;
    co_return co_await p->transferInFeeRate();
}

QCoro::Task<std::optional<QList<TransferBalance>>> TransferDataSource::getVirtualCardBalances()
{
    co_return co_await providerBalances(TransferAccountKind::virtualCard);
}

QCoro::Task<std::optional<QList<TransferBalance>>> TransferDataSource::getPhysicalCardBalances()
{
    co_return co_await providerBalances(TransferAccountKind::physicalCard);
}

// The request is taken by value, so it stays valid in this coroutine's frame, and is then moved on
// because it is not needed again.
QCoro::Task<RepoResult<>> TransferDataSource::transfer(TransferRequest request)
{
    co_return co_await TransferRepository::transfer(std::move(request));
}

// Tells whether a transfer with this bizId appears in the history between the two times. There are
// three answers: true when a record matches, false when the page came back without a match, and
// nothing when the page could not be fetched. Callers must keep the last two apart, as a failed
// fetch says nothing about the transfer.
QCoro::Task<std::optional<bool>> TransferDataSource::transferBooked(QString bizId, qint64 startMs, qint64 endMs)
{
    // The newest page is enough: a key lives a day.
    const std::optional<TransferHistoryList> page =
        co_await AssetRepository::instance().getTransferHistoryListQuietly(startMs, endMs);
    if (!page)
        co_return std::nullopt;
    // A page without a list counts as an empty one and so ends in false, not in nothing.
    for (const TransferHistory& record : page->items.value_or(QList<TransferHistory>()))
        if (record.bizId.value_or(QString()) == bizId)
            co_return true;
    co_return false;
}
