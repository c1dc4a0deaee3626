#include "features/ai/repository/ai_pledge_status.h"

#include "common/network/api_client.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "features/ai/repository/ai_repository.h"
#include "platform/get/get.h"

#include <QCoro/QCoroSignal>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcAiPledgeStatus, "ravu.ai.pledge.status")

namespace {

const QString kRegistrationStatusPath = QStringLiteral("/v1/invest-pledge/registration/status");
const QString kHasBeenPledgedPath = QStringLiteral("/v1/invest-pledge/order/hasBeenPledged");

qint64 currentAccountId()
{
    UserService* user = Get::tryFind<UserService>();
    return user && user->isLogin() ? user->getUserId() : 0;
}

/// The boolean "data", else nothing. Quiet (no message of the client's own), but the failure
/// reaches the caller.
QCoro::Task<std::optional<bool>> getPledgeStatus(QString path)
{
    auto failure = std::make_shared<std::optional<ApiException>>();
    ApiClient::GetOptions options = ApiClient::GetOptions::withoutLoading();
    options.errorCallback = [failure](const ApiException& e) {
        *failure = e;
        return true;
    };
    const auto data = co_await ApiClient::instance().get(path, std::move(options));
    if (*failure)
        throw **failure;
    if (!data)
        co_return std::nullopt;
    const QJsonValue v = data->value(QLatin1String("data"));
    co_return v.isBool() ? std::optional<bool>(v.toBool()) : std::nullopt;
}

QCoro::Task<std::optional<bool>> quietly(QCoro::Task<std::optional<bool>> task, const char* what)
{
    try {
        co_return co_await std::move(task);
    } catch (const std::exception& e) {
        qCWarning(lcAiPledgeStatus) << what << "not read:" << e.what();
        co_return std::nullopt;
    }
}

} // namespace

AiPledgeState::AiPledgeState(QObject* parent) : QObject(parent) {}

AiPledgeState::~AiPledgeState() = default;

AiPledgeState* AiPledgeState::find()
{
    return Get::tryFind<AiPledgeState>();
}

QCoro::Task<std::optional<bool>> AiPledgeState::fetchRegistrationStatus(bool forceRefresh)
{
    return fetch(_registrationCache, kRegistrationStatusPath, forceRefresh, &AiPledgeState::registrationStatusChanged);
}

QCoro::Task<std::optional<bool>> AiPledgeState::fetchHasBeenPledged(bool forceRefresh)
{
    return fetch(_pledgedCache, kHasBeenPledgedPath, forceRefresh, &AiPledgeState::hasBeenPledgedChanged);
}

QCoro::Task<> AiPledgeState::load(bool forceRefresh)
{
    QPointer<AiPledgeState> guard(this);
    try {
        co_await fetchHasBeenPledged(forceRefresh);
        if (guard)
            co_await fetchRegistrationStatus(forceRefresh);
    } catch (const std::exception& e) {
        qCWarning(lcAiPledgeStatus) << "reading the pledge statuses failed:" << e.what();
    }
}

void AiPledgeState::reset()
{
    resetCache(_registrationCache, &AiPledgeState::registrationStatusChanged);
    resetCache(_pledgedCache, &AiPledgeState::hasBeenPledgedChanged);
}

void AiPledgeState::markHasBeenPledged()
{
    const bool changed = _hasBeenPledged != true;
    _hasBeenPledged = true;
    _pledgedCache.accountId = currentAccountId();
    if (changed)
        Q_EMIT hasBeenPledgedChanged();
}

void AiPledgeState::resetCache(Cache& cache, void (AiPledgeState::*changed)())
{
    const bool had = cache.value->has_value();
    cache.value->reset();
    cache.request = nullptr;
    cache.accountId = 0;
    ++cache.generation;
    if (had)
        Q_EMIT(this->*changed)();
}

QCoro::Task<std::optional<bool>> AiPledgeState::fetch(Cache& cache, QString path, bool forceRefresh,
                                                      void (AiPledgeState::*changed)())
{
    QPointer<AiPledgeState> self(this);
    if (!UserSession::signedIn()) {
        resetCache(cache, changed);
        co_return std::nullopt;
    }
    const qint64 account = currentAccountId();
    if (account != cache.accountId) {
        resetCache(cache, changed);
        cache.accountId = account;
        forceRefresh = true;
    }
    if (!forceRefresh) {
        if (cache.value->has_value())
            co_return *cache.value;
        if (std::shared_ptr<AiPledgeRequest> pending = cache.request) {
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
    const int generation = ++cache.generation;
    std::optional<bool> result;
    try {
        result = co_await getPledgeStatus(path);
    } catch (const std::exception& e) {
        if (self && generation != cache.generation) {
            // Reset while this was asked: its failure was the last account's, as its answer would be.
            request->result = *cache.value;
            request->finish();
            co_return *cache.value;
        }
        request->failed = true;
        request->error = QString::fromUtf8(e.what());
        if (self && cache.request == request)
            cache.request = nullptr;
        request->finish();
        throw;
    }
    if (!self) {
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
    if (UserSession::signedIn() && currentAccountId() == cache.accountId && result && result != *cache.value) {
        *cache.value = result;
        Q_EMIT(this->*changed)();
    }
    request->result = *cache.value;
    request->finish();
    co_return *cache.value;
}

QCoro::Task<AiPledgeStatus> ai_pledge_status::fetch()
{
    AiPledgeStatus out;
    // The home tab's state may go while the first answer is awaited: it is looked up again.
    if (AiPledgeState* state = AiPledgeState::find())
        out.hasBeenPledged = co_await quietly(state->fetchHasBeenPledged(), "pledged");
    else
        out.hasBeenPledged = co_await quietly(AiRepository::getAiPledgeHasBeenPledged(), "pledged");
    if (AiPledgeState* state = AiPledgeState::find())
        out.registered = co_await quietly(state->fetchRegistrationStatus(), "registration");
    else
        out.registered = co_await quietly(AiRepository::getAiPledgeRegistrationStatus(), "registration");
    co_return out;
}
