/*
 * Fetches the market lists, plates, top symbols and favourites and turns the answers into plain
 * lists. Three large lists go through MarketLists, where a static slot per list keeps the running
 * request and the last good answer, so that asks arriving together share one request and later
 * ones may read the held copy. The remaining calls go straight to the HTTP client. Nothing here
 * locks the slots, so asks must come from one thread. An empty optional stands for a failed or
 * unusable answer, an empty list for an answer without entries.
 */
#include "common/service/market_data/market_repositories.h"

#include "common/base/error_zone.h"
#include "common/network/api_client.h"
#include "common/network/quiet_get.h"
#include "common/network/signed_in_request.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"

#include <QJsonArray>
#include <array>
#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

namespace {

// One request of a list, awaited by every ask that came while it ran.
struct Flight
{
    // Which line the request went to; an ask made after the base URL changed must not join it.
    QString baseUrl;
    bool done = false;
    Request::Response answer;
    // Set instead of the answer when the request threw, and rethrown to each waiter.
    std::exception_ptr error;
    std::vector<std::coroutine_handle<>> waiters;
};

// Awaiting this suspends the caller until the flight is done. The shared pointer keeps the flight
// alive for the caller's read even after the slot has let go of it.
struct JoinFlight
{
    std::shared_ptr<Flight> flight;
    // A flight that is already done has woken its waiters and would not wake a late one, so the
    // caller must go on without suspending.
    bool await_ready() const noexcept { return flight->done; }
    void await_suspend(std::coroutine_handle<> h) { flight->waiters.push_back(h); }
    Request::Response await_resume() const
    {
        if (flight->error)
            std::rethrow_exception(flight->error);
        return flight->answer;
    }
};

// What is known of one list: the request now running, if there is one, and the last good answer.
struct ListSlot
{
    std::shared_ptr<Flight> flight;
    // The last answer, from which line and when (app clock).
    Request::Response held;
    QString heldBaseUrl;
    qint64 heldAtMs = 0;
};

// MarketList values index the slots directly, so a new list needs a higher count here as well as a
// case in sendList().
constexpr int kListCount = 3;

std::array<ListSlot, kListCount>& listSlots()
{
    static std::array<ListSlot, kListCount> s;
    return s;
}

// The one form each list is asked in: the widest any holder needs (the futures ticker cache wants
// delivery contracts too; the symbol sources match tickers by name, so extra ones do no harm).
QCoro::Task<Request::Response> sendList(MarketList list)
{
    Request::GetArgs args;
    QString path;
    switch (list) {
    case MarketList::SpotSymbols:
        path = QStringLiteral("/v1/spot/market/public/symbol");
        args.query({{QStringLiteral("symbol"), QVariant()},
                    {QStringLiteral("symbols"), QVariant()},
                    {QStringLiteral("version"), QVariant()}});
        break;
    case MarketList::SpotTickers:
        path = QStringLiteral("/v1/spot/market/public/ticker/24h");
        args.query({{QStringLiteral("symbol"), QVariant()}, {QStringLiteral("symbols"), QVariant()}});
        break;
    case MarketList::FutureTickers:
        path = QStringLiteral("/v1/future-u/market/public/q/tickers");
        args.query({{QStringLiteral("isDelivery"), true}, {QStringLiteral("isPredict"), false}});
        break;
    }
    QCoro::Task<Request::Response> request = Request::instance().get(std::move(path), std::move(args));
    co_return co_await request;
}

// Runs one request to its end and wakes everyone waiting. The flight is taken by value, so it
// outlives a slot that is reset or given to another flight meanwhile.
QCoro::Task<> runFlight(MarketList list, std::shared_ptr<Flight> flight)
{
    try {
        QCoro::Task<Request::Response> request = sendList(list);
        flight->answer = co_await request;
    } catch (...) {
        // Kept rather than thrown on, so that the code below also runs after a failure; otherwise
        // the waiters would stay suspended and the slot would stay busy.
        flight->error = std::current_exception();
    }
    flight->done = true;
    ListSlot& slot = listSlots()[int(list)];
    // False if the slot was reset or the base URL changed while this request ran. The answer then
    // reaches its own waiters but does not overwrite newer state.
    if (slot.flight == flight) {
        slot.flight.reset();
        // Failures and empty answers are not held, and an earlier held answer stays as it was.
        if (!flight->error && flight->answer) {
            slot.held = flight->answer;
            slot.heldBaseUrl = flight->baseUrl;
            // Age counts from the arrival of the answer, not from the sending of the request.
            slot.heldAtMs = Clock::instance().elapsedMs();
        }
    }
    // Each resume() runs the waiter right here, and it may ask again at once. The slot is
    // therefore settled first, and the handles are moved out so that the loop walks a vector
    // nobody else can change.
    for (std::coroutine_handle<> h : std::exchange(flight->waiters, {}))
        h.resume();
}

// Reads an answer the way the HTTP client's "data" map held it: a list answer is a list.
std::optional<QList<QJsonObject>> objectsOf(const Request::Response& answer)
{
    // An empty array passes and gives an empty list; only a missing answer or another JSON type
    // gives none.
    if (!answer || !answer->isArray())
        return std::nullopt;
    QList<QJsonObject> out;
    for (const QJsonValue& v : answer->toArray())
        out.append(v.toObject());
    return out;
}

// The symbol sources see a failed request as no list (the client has shown the error).
QCoro::Task<Request::Response> quietFetch(MarketList list)
{
    Request::Response answer;
    try {
        QCoro::Task<Request::Response> fetch = MarketLists::fetch(list);
        answer = co_await fetch;
    } catch (const std::exception&) {
        // Covers what derives from std::exception; anything else still reaches the caller.
        co_return std::nullopt;
    }
    co_return answer;
}

// A list answer arrives wrapped under "data".
std::optional<QList<QJsonObject>> listOf(const ApiClient::Data& data)
{
    if (!data || !data->value(QStringLiteral("data")).isArray())
        return std::nullopt;
    QList<QJsonObject> out;
    for (const QJsonValue& v : data->value(QStringLiteral("data")).toArray())
        out.append(v.toObject());
    return out;
}

std::optional<QStringList> textsOf(const ApiClient::Data& data)
{
    if (!data || !data->value(QStringLiteral("data")).isArray())
        return std::nullopt;
    QStringList out;
    // Elements that are not text are converted, so a number 12 becomes "12".
    for (const QJsonValue& v : data->value(QStringLiteral("data")).toArray())
        out.append(v.isString() ? v.toString() : v.toVariant().toString());
    return out;
}

} // namespace

// Tries the held answer, then a running flight, then a new request. Of three asks at once on an
// empty slot, the first opens the flight and the other two join it, so one request serves all. A
// failed request throws here.
QCoro::Task<Request::Response> MarketLists::fetch(MarketList list, qint64 maxAgeMs)
{
    ListSlot& slot = listSlots()[int(list)];
    const QString baseUrl = SpeedTestDomainManager::instance().baseUrl();
    // The limit is inclusive, and a maximum age of 0 or less skips the held copy. Such an ask
    // still joins a request already in flight.
    if (slot.held && slot.heldBaseUrl == baseUrl && maxAgeMs > 0
        && Clock::instance().elapsedMs() - slot.heldAtMs <= maxAgeMs) {
        const Request::Response held = slot.held;
        co_return held;
    }
    std::shared_ptr<Flight> flight = slot.flight;
    if (!flight || flight->baseUrl != baseUrl) {
        flight = std::make_shared<Flight>();
        flight->baseUrl = baseUrl;
        // Has to be stored before runFlight() starts, which checks that the slot holds its own
        // flight. Should the request finish at once, the local pointer still leads to the answer.
        slot.flight = flight;
        AppErrorZone::run(runFlight(list, flight));
    }
    JoinFlight join{flight};
    co_return co_await join;
}

void MarketLists::resetForTest()
{
    // A flight still running finishes on its own and wakes its waiters; it no longer fills a slot.
    listSlots() = {};
}

QCoro::Task<std::optional<QList<QJsonObject>>> SpotMarketRepository::getSpotTickerList()
{
    QCoro::Task<Request::Response> fetch = quietFetch(MarketList::SpotTickers);
    co_return objectsOf(co_await fetch);
}

QCoro::Task<std::optional<QList<QJsonObject>>> SpotMarketRepository::getSpotSymbolList()
{
    QCoro::Task<Request::Response> fetch = quietFetch(MarketList::SpotSymbols);
    const Request::Response answer = co_await fetch;
    if (!answer)
        co_return std::nullopt;
    QList<QJsonObject> out;
    // This answer is an object with the list under "symbols". If that key is missing, the result
    // is an empty list, not an empty optional.
    for (const QJsonValue& v : answer->toObject().value(QStringLiteral("symbols")).toArray())
        out.append(v.toObject());
    co_return out;
}

QCoro::Task<std::optional<QList<QJsonObject>>> SpotMarketRepository::getSpotMarketPlateList()
{
    QCoro::Task<ApiClient::Data> request = ApiClient::instance().get(QStringLiteral("/v1/spot/market/public/plate"),
                                                                     ApiClient::GetOptions::withoutLoading());
    co_return listOf(co_await request);
}

QCoro::Task<std::optional<QList<TopSymbolModel>>> SpotMarketRepository::getMarketTopSymbols(MarketTopType type)
{
    // Any type other than HOT is asked for as NEWEST.
    const QString name = type == MarketTopType::HOT ? QStringLiteral("HOT") : QStringLiteral("NEWEST");
    QCoro::Task<ApiClient::Data> request =
        ApiClient::instance().get(QStringLiteral("/v1/spot/market/public/top/market-top-symbol"),
                                  ApiClient::GetOptions::withoutLoading({{QStringLiteral("marketTopType"), name}}));
    const ApiClient::Data data = co_await request;
    const auto list = listOf(data);
    if (!list)
        co_return std::nullopt;
    QList<TopSymbolModel> out;
    for (const QJsonObject& o : *list)
        out.append(TopSymbolModel::fromJson(o));
    co_return out;
}

QCoro::Task<std::optional<QStringList>> SpotMarketRepository::getSpotStarSymbols()
{
    QCoro::Task<ApiClient::Data> request =
        signedInGet(QStringLiteral("/v1/spot/account/symbol-star/list"), ApiClient::GetOptions::withoutLoading());
    co_return textsOf(co_await request);
}

QCoro::Task<std::optional<QList<QJsonObject>>> FutureMarketRepository::getFutureTickerList()
{
    QCoro::Task<Request::Response> fetch = quietFetch(MarketList::FutureTickers);
    co_return objectsOf(co_await fetch);
}

QCoro::Task<std::optional<QList<QJsonObject>>> FutureMarketRepository::getFutureSymbolList()
{
    QCoro::Task<ApiClient::Data> request = ApiClient::instance().get(QStringLiteral("/v1/future-u/market/public/symbol/list"),
                                                                     ApiClient::GetOptions::withoutLoading());
    co_return listOf(co_await request);
}

QCoro::Task<std::optional<QList<QJsonObject>>> FutureMarketRepository::getFutureMarketPlateList()
{
    QCoro::Task<ApiClient::Data> request = ApiClient::instance().get(QStringLiteral("/v1/future-u/market/public/plate/list"),
                                                                     ApiClient::GetOptions::withoutLoading());
    co_return listOf(co_await request);
}

QCoro::Task<std::optional<QStringList>> FutureMarketRepository::getFutureStarSymbols()
{
    // Signed out, the answer is an empty list without a request, so callers read it as no
    // favourites and not as a failure.
    if (!UserSession::signedIn())
        co_return QStringList();
    QCoro::Task<ApiClient::Data> request = quietGet(QStringLiteral("/v1/future-u/user/user/collection/list"));
    co_return textsOf(co_await request);
}
