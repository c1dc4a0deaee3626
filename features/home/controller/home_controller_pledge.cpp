/*
 * Caches two yes/no answers about the account's AI pledges, each in its own PledgeCache. Both go
 * through fetchPledgeStatus, which returns the kept value, joins a request under way or sends a
 * new one. A cache belongs to one account, and its generation number marks answers that come too
 * late to be kept.
 */
#include "features/home/controller/home_controller_support.h"

// ---- AI pledge status cache ---------------------------------------------------------------------

namespace {
const QString kRegistrationStatusPath = QStringLiteral("/v1/invest-pledge/registration/status");
const QString kHasBeenPledgedPath = QStringLiteral("/v1/invest-pledge/order/hasBeenPledged");

// Gives 0 when nobody is signed in, the same value resetPledge leaves in a cache.
qint64 currentAccountId()
{
    UserService* user = Get::tryFind<UserService>();
    return user && user->isLogin() ? user->getUserId() : 0;
}
} // namespace

QCoro::Task<std::optional<bool>> HomeController::fetchAiPledgeRegistrationStatus(bool forceRefresh)
{
    return fetchPledgeStatus(_registrationCache, kRegistrationStatusPath, forceRefresh,
                             &HomeController::aiPledgeRegistrationStatusChanged);
}

QCoro::Task<std::optional<bool>> HomeController::fetchAiPledgeHasBeenPledgedStatus(bool forceRefresh)
{
    return fetchPledgeStatus(_pledgedCache, kHasBeenPledgedPath, forceRefresh, &HomeController::aiPledgeHasBeenPledgedChanged);
}

// Raising the generation makes a request still under way find its number outdated, so its answer
// is not stored. The signal is sent last, and just when a value was lost.
void HomeController::resetPledge(PledgeCache& cache, void (HomeController::*changed)())
{
    const bool had = cache.value->has_value();
    cache.value->reset();
    cache.request = nullptr;
    cache.accountId = 0;
    ++cache.generation;
    if (had)
        Q_EMIT(this->*changed)();
}

// The reads run one after the other, and an exception from the first skips the second.
QCoro::Task<> HomeController::_loadAiPledgeStatuses(bool forceRefresh)
{
    QPointer<HomeController> guard(this);
    try {
        co_await fetchAiPledgeHasBeenPledgedStatus(forceRefresh);
        if (guard)
            co_await fetchAiPledgeRegistrationStatus(forceRefresh);
    } catch (const std::exception& e) {
        logFailure("reading the pledge statuses", e);
    }
}

void HomeController::_resetAiPledgeState()
{
    resetPledge(_registrationCache, &HomeController::aiPledgeRegistrationStatusChanged);
    resetPledge(_pledgedCache, &HomeController::aiPledgeHasBeenPledgedChanged);
}

void HomeController::markAiPledgeHasBeenPledged()
{
    // True for an unknown status as well as for a stored false, since an empty optional differs
    // from true.
    const bool changed = _aiPledgeHasBeenPledged != true;
    _aiPledgeHasBeenPledged = true;
    // Without the account's id the next fetch would take the cache for another account's and reset
    // it.
    _pledgedCache.accountId = currentAccountId();
    if (changed)
        Q_EMIT aiPledgeHasBeenPledgedChanged();
}

QCoro::Task<std::optional<bool>> HomeController::fetchPledgeStatus(PledgeCache& cache, QString path, bool forceRefresh,
                                                                  void (HomeController::*changed)())
{
    QPointer<HomeController> self(this);
    if (!isLogin()) {
        resetPledge(cache, changed);
        co_return std::nullopt;
    }
    const qint64 account = currentAccountId();
    if (account != cache.accountId) {
        resetPledge(cache, changed);
        cache.accountId = account;
        forceRefresh = true;
    }
    if (!forceRefresh) {
        if (cache.value->has_value())
            co_return *cache.value;
        // The local copy keeps the request alive while this caller waits, even if the cache drops
        // it.
        if (std::shared_ptr<AiPledgeRequest> pending = cache.request) {
            // A signal already sent does not come again, so waiting on a finished request would
            // never end.
            if (!pending->finished)
                co_await qCoro(pending.get(), &AiPledgeRequest::done);
            if (!self)
                co_return std::nullopt;
            if (pending->failed)
                throw std::runtime_error(pending->error.toStdString());
            co_return pending->result;
        }
    }
    // Deleted on a later turn of the loop: a waiter may be resumed from its signal.
    const std::shared_ptr<AiPledgeRequest> request(new AiPledgeRequest(), [](AiPledgeRequest* r) { r->deleteLater(); });
    cache.request = request;
    // A forced refresh also outdates an earlier request: if that one holds 4 and this one takes 5,
    // the earlier answer is not stored.
    const int generation = ++cache.generation;
    std::optional<bool> result;
    try {
        result = co_await HomeRepository::getPledgeStatus(path);
    } catch (const std::exception& e) {
        request->failed = true;
        request->error = QString::fromUtf8(e.what());
        // The cache is a part of the controller, so self is tested first. A newer request in its
        // place is left alone.
        if (self && cache.request == request)
            cache.request = nullptr;
        request->finish();
        throw;
    }
    if (!self) {
        // Waiters must be woken even though the controller is gone, or they would hang.
        request->finish();
        co_return std::nullopt;
    }
    if (cache.request == request)
        cache.request = nullptr;
    if (generation != cache.generation) {
        // Reset (sign-out, another account) while this was asked: the answer is not kept.
        request->result = *cache.value;
        request->finish();
        co_return *cache.value;
    }
    // An empty answer keeps the older value, and an equal one sends no signal.
    if (isLogin() && currentAccountId() == cache.accountId && result && result != *cache.value) {
        *cache.value = result;
        Q_EMIT(this->*changed)();
    }
    request->result = *cache.value;
    request->finish();
    co_return *cache.value;
}
