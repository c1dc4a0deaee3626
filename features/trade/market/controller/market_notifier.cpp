/*
 * Fills the shared market state with configuration lists and keeps the spot and futures favourites
 * in it current. The configuration loads are coroutines that each write one field through
 * copyWith, so a failed load leaves the state as it was. Favourites are first put into
 * _spotStarList and _uStarList, and the changed signal then copies both into the state. Futures
 * favourites come from the server when signed in and from StarSymbolController's device list when
 * not; spot favourites come from the device list in both cases. The notifier may be destroyed
 * during a wait, so coroutines that use it afterwards hold a QPointer and check it.
 */
#include "features/trade/market/controller/market_notifier.h"

#include "common/base/error_zone.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/utils/instance_slot.h"
#include "common/widgets/common_snack_bar.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/apis/futures_collection_source.h"
#include "features/trade/common/apis/futures_plate_source.h"
#include "features/trade/common/apis/quota_repositories.h"
#include "features/trade/common/apis/spot_ticker_cache_manager.h"
#include "features/trade/market/controller/star_symbol_controller.h"
#include "features/trade/market/global_state/market_provider.h"
#include "l10n/lt.h"
#include "platform/get/get.h"

#include <QPointer>

namespace {
/// Awaits a configuration list and, while the notifier lives and the list is not empty, puts it
/// into the market state through with.
template<class T, class With>
QCoro::Task<> putConfigList(QPointer<MarketNotifier> notifier, QCoro::Task<QList<T>> load, With with)
{
    const QList<T> list = co_await load;
    // An empty answer is treated like none: the list already in the state stays.
    if (!notifier || list.isEmpty())
        co_return;
    // The state is read after the wait, not before. Several loads run side by side, and copying
    // from an earlier state would undo what another load wrote meanwhile.
    Rx<MarketState>& state = marketProvider();
    state.set(with(state(), list));
}
} // namespace

// In copyWith, nullopt keeps a field. The positions are currencies, spot favourites, spot symbols,
// futures plates, futures favourites, futures symbols. An empty favourites list is not nullopt, so
// removing the last favourite reaches the state.
MarketNotifier::MarketNotifier(QObject* parent) : QObject(parent)
{
    connect(this, &MarketNotifier::changed, this, [this]() {
        Rx<MarketState>& state = marketProvider();
        state.set(state().copyWith(std::nullopt, _spotStarList, std::nullopt, std::nullopt, _uStarList));
    });
}

// Tries to follow the sign-in on each call, because UserService may not have been registered when
// the notifier was made.
MarketNotifier& MarketNotifier::instance()
{
    MarketNotifier& n = slotInstance<MarketNotifier>([] { return new MarketNotifier(); });
    n.followSignIn();
    return n;
}

// The market state lives outside the notifier, so dropping the instance alone would leave old
// lists in it.
void MarketNotifier::resetForTest()
{
    instanceSlot<MarketNotifier>().reset();
    resetMarketStateForTest();
}

// Looked up anew each time and null while no controller is registered; callers check before use.
StarSymbolController* MarketNotifier::star() const
{
    return Get::tryFind<StarSymbolController>();
}

bool MarketNotifier::isLogin() const
{
    return UserSession::signedIn();
}

// Signing out must not leave the last account's server favourites as the device's futures list:
// the next device change would store them.
void MarketNotifier::followSignIn()
{
    // The flag is set only once a UserService is found, so an early call without one leaves the
    // next call free to try again, and later calls do not listen twice.
    if (_signInFollowed)
        return;
    UserService* user = Get::tryFind<UserService>();
    if (!user)
        return;
    _signInFollowed = true;
    QPointer<MarketNotifier> self(this);
    _signIn = user->isLoginStream().listen([self](bool signedIn) {
        if (!self)
            return;
        // Signing in reloads both lists. Signing out reloads only the futures list, since the spot
        // list does not depend on the account.
        if (signedIn)
            self->loadUserData();
        else
            AppErrorZone::run(self->fetchUStarList());
    });
}

// Starts the loads without waiting for one another, so they may finish in any order, and one that
// fails does not stop the rest.
void MarketNotifier::loadData()
{
    AppErrorZone::run(fetchCurrencyConfigList());
    // The configuration loads let their failures through to the app's error filter.
    AppErrorZone::run(fetchSpotSymbolList());
    AppErrorZone::run(fetchUSymbolList());
    AppErrorZone::run(fetchUPlateList());
    AppErrorZone::run([]() -> QCoro::Task<> {
        // The manager is a local of the coroutine and so lives until its refresh has finished. The
        // lambda captures nothing, as the closure is gone before that.
        FuturesTickersCacheManager futures;
        co_await futures.refreshFuturesUTickers();
    }());
    AppErrorZone::run([]() -> QCoro::Task<> {
        SpotTickerCacheManager spot;
        co_await spot.refresh24HTickers();
    }());
    loadUserData();
}

QCoro::Task<> MarketNotifier::fetchCurrencyConfigList()
{
    QPointer<MarketNotifier> self(this);
    QList<CurrencyConfig> list;
    try {
        QCoro::Task<QList<CurrencyConfig>> load = CurrencyConfigRepository::instance().getCurrencyConfigFromApi();
        list = co_await load;
    } catch (const std::exception&) {
        co_return; // the currencies are a nicety here; the last list stays
    }
    if (!self || list.isEmpty())
        co_return;
    Rx<MarketState>& state = marketProvider();
    state.set(state().copyWith(list));
}

// Not a coroutine itself: it hands back putConfigList's task, so a failure of the load reaches
// whoever runs that task.
QCoro::Task<> MarketNotifier::fetchSpotSymbolList()
{
    return putConfigList(this, SpotMarketConfigRepository::instance().getSpotMarketConfigFromApi(),
                         [](const MarketState& s, const auto& list) {
                             return s.copyWith(std::nullopt, std::nullopt, list);
                         });
}

QCoro::Task<> MarketNotifier::fetchUSymbolList()
{
    return putConfigList(this, FuturesMarketConfigRepository::instance().getFuturesMarketConfigFromApi(),
                         [](const MarketState& s, const auto& list) {
                             return s.copyWith(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                               list);
                         });
}

QCoro::Task<> MarketNotifier::fetchUPlateList()
{
    QPointer<MarketNotifier> self(this);
    std::optional<QList<QJsonObject>> answer;
    try {
        QCoro::Task<std::optional<QList<QJsonObject>>> load = futures_plates::load();
        answer = co_await load;
    } catch (const std::exception&) {
        co_return;
    }
    // Unlike the other configuration lists, an empty answer counts here and clears the plates;
    // only a missing one is ignored.
    if (!self || !answer)
        co_return;
    QList<PlateConfig> plates;
    for (const QJsonObject& o : std::as_const(*answer)) {
        // Caught per plate, so one bad entry does not cost the whole list.
        try {
            plates.append(PlateConfig::fromJson(o));
        } catch (const std::exception&) {
            // an unreadable plate is left out
        }
    }
    Rx<MarketState>& state = marketProvider();
    state.set(state().copyWith(std::nullopt, std::nullopt, std::nullopt, plates));
}

void MarketNotifier::loadUserData()
{
    AppErrorZone::run(fetchSpotStarList());
    AppErrorZone::run(fetchUStarList());
}

// Waits for nothing and so finishes within the call. Without a controller the last list stays, but
// changed is still emitted.
QCoro::Task<> MarketNotifier::fetchSpotStarList()
{
    if (StarSymbolController* s = star())
        _spotStarList = s->localSpotStars();
    emit changed();
    co_return;
}

// Signed in, it asks the server and also lets the controller reload its own server list before
// announcing. Signed out, it copies the device list, or empties the record if there is no
// controller, so no account's favourites remain.
QCoro::Task<> MarketNotifier::fetchUStarList()
{
    QPointer<MarketNotifier> self(this);
    // An answer for an account that has signed out meanwhile (or been replaced) is dropped.
    const quint64 asked = UserSession::session();
    // Checked after each wait. The reference to self is sound because both live in this
    // coroutine's frame.
    const auto overtaken = [&self, asked] { return !self || !UserSession::stillCurrent(asked); };
    if (isLogin()) {
        QCoro::Task<std::optional<QStringList>> request = futures_collections::list();
        const std::optional<QStringList> list = co_await request;
        if (overtaken())
            co_return;
        if (StarSymbolController* s = self->star()) {
            QCoro::Task<> reload = s->loadUserFutureStarListFromNet();
            co_await reload;
        }
        if (overtaken())
            co_return;
        self->_uStarList = list.value_or(QStringList());
    } else {
        // The device list only; the server's list is never written to the device.
        if (StarSymbolController* s = star())
            _uStarList = s->localFutureStars();
        else
            _uStarList.clear();
    }
    emit self->changed();
}

// Writes the longer list to the controller and then reads it back through fetchSpotStarList, so
// the state shows what the controller kept.
QCoro::Task<std::optional<bool>> MarketNotifier::addSpotStar(QString symbol)
{
    if (StarSymbolController* s = star())
        s->updateSpotStarSymbolList(QStringList(s->localSpotStars()) << symbol);
    QCoro::Task<> fetch = fetchSpotStarList();
    co_await fetch;
    co_return true;
}

QCoro::Task<std::optional<bool>> MarketNotifier::cancelSpotStar(QString symbol)
{
    if (StarSymbolController* s = star()) {
        QStringList next = s->localSpotStars();
        // Does nothing if the symbol is not in the list.
        next.removeOne(symbol);
        s->updateSpotStarSymbolList(next);
    }
    QCoro::Task<> fetch = fetchSpotStarList();
    co_await fetch;
    co_return true;
}

// Signed in, the server is changed and the list is then fetched again whatever the answer was.
// That fetch is started but not awaited, so the caller gets its answer before the state has the
// new list.
QCoro::Task<std::optional<bool>> MarketNotifier::addUStar(QString symbol)
{
    QPointer<MarketNotifier> self(this);
    if (isLogin()) {
        QCoro::Task<std::optional<bool>> post = futures_collections::add(symbol);
        const std::optional<bool> answer = co_await post;
        if (self)
            AppErrorZone::run(self->fetchUStarList());
        co_return answer;
    }
    // Signed out, the change starts from the device list, whatever the record held before.
    if (StarSymbolController* s = star())
        s->updateFutureStarSymbolList(QStringList(s->localFutureStars()) << symbol);
    QCoro::Task<> fetch = fetchUStarList();
    co_await fetch;
    co_return true;
}

// Mirrors addUStar, except that the list is fetched again only when the server confirmed; a
// missing answer counts as not confirmed.
QCoro::Task<std::optional<bool>> MarketNotifier::cancelUStar(QString symbol)
{
    QPointer<MarketNotifier> self(this);
    if (isLogin()) {
        QCoro::Task<std::optional<bool>> post = futures_collections::cancel(symbol);
        const std::optional<bool> answer = co_await post;
        if (self && answer.value_or(false))
            AppErrorZone::run(self->fetchUStarList());
        co_return answer;
    }
    if (StarSymbolController* s = star()) {
        QStringList next = s->localFutureStars();
        next.removeOne(symbol);
        s->updateFutureStarSymbolList(next);
    }
    QCoro::Task<> fetch = fetchUStarList();
    co_await fetch;
    co_return true;
}

namespace {
// A missing answer and a false one both show the failure message.
void showStarResult(const std::optional<bool>& answer, bool add)
{
    if (answer.value_or(false))
        CommonSnackBar::showSuccess(add ? Lt::of().collect_success() : Lt::of().cancel_collect_success());
    else
        CommonSnackBar::showError(Lt::of().request_failed());
}
} // namespace

// The message waits for the answer to the change, not for the reloaded list. Nothing of the
// notifier is used after the wait, so no QPointer is needed.
QCoro::Task<std::optional<bool>> MarketNotifier::toggleUStarWithMessage(QString symbol, bool add)
{
    QCoro::Task<std::optional<bool>> change = add ? addUStar(symbol) : cancelUStar(symbol);
    const std::optional<bool> answer = co_await change;
    showStarResult(answer, add);
    co_return answer;
}

QCoro::Task<std::optional<bool>> MarketNotifier::toggleSpotStarWithMessage(QString symbol, bool add)
{
    QCoro::Task<std::optional<bool>> change = add ? addSpotStar(symbol) : cancelSpotStar(symbol);
    const std::optional<bool> answer = co_await change;
    showStarResult(answer, add);
    co_return answer;
}
