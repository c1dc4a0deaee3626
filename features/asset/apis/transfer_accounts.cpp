/*
 * Keeps one provider per account kind in the service locator and supplies the defaults for what a
 * provider need not offer. setProvider() and of() must build their key with the same tagOf(), or a
 * stored provider would not be found.
 */
#include "features/asset/apis/transfer_accounts.h"

#include "platform/core/injection_points.h"
#include "platform/get/get.h"

namespace {
// The four providers are stored under one type, so the tag alone tells them apart and has to
// differ for each kind.
QString tagOf(TransferAccountKind kind)
{
    switch (kind) {
    case TransferAccountKind::ai: return QStringLiteral("transfer.ai");
    case TransferAccountKind::finance: return QStringLiteral("transfer.finance");
    case TransferAccountKind::physicalCard: return QStringLiteral("transfer.physicalCard");
    case TransferAccountKind::virtualCard: return QStringLiteral("transfer.virtualCard");
    }
    return QString();
}
} // namespace

// Answers as a failed call would, so an account without cards has nothing to override.
QCoro::Task<std::optional<QList<TransferCard>>> TransferAccountProvider::transferTargets()
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<QList<TransferCard>>> TransferAccountProvider::checkedTransferTargets()
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<Decimal>> TransferAccountProvider::transferInFeeRate()
{
    co_return std::nullopt;
}

TransferAccountProvider* TransferAccountProvider::of(TransferAccountKind kind)
{
    return Get::tryFind<TransferAccountProvider>(tagOf(kind));
}

void TransferAccountProvider::setProvider(TransferAccountKind kind, TransferAccountProvider* provider)
{
    // Catches, in builds with asserts, a provider registered under a kind other than its own;
    // nullptr passes because it means removal.
    Q_ASSERT(!provider || provider->kind() == kind);
    if (provider)
        Get::put<TransferAccountProvider>(provider, tagOf(kind), true);
    else
        Get::remove<TransferAccountProvider>(tagOf(kind), true);
    // Looked up after the change, so the report shows the resulting state of all four kinds.
    const auto filled = [](TransferAccountKind k) { return of(k) != nullptr; };
    InjectionPoints::report(QStringLiteral("TransferAccountProvider::setProvider"),
                            {{"ai", filled(TransferAccountKind::ai)},
                             {"finance", filled(TransferAccountKind::finance)},
                             {"physicalCard", filled(TransferAccountKind::physicalCard)},
                             {"virtualCard", filled(TransferAccountKind::virtualCard)}});
}
