/*
 * Follows the signed-in user and turns that user's balance into ready display texts. A change of
 * user clears the held figures and starts a load, which publishes the cached balance first and the
 * fetched one after it. Both go through _publish, which recomputes the crypto and the fiat texts;
 * currency, rate and hide-amount changes recompute from the held balance without a request. onInit
 * has to run before a load can do anything, because it sets the held user id that
 * getTotalAssetBalance compares with. Coroutines keep a copy of _alive to learn after a wait
 * whether the controller is gone.
 */
#include "features/asset/controller/asset_controller.h"
#include "platform/core/injection_points.h"

#include "common/base/error_zone.h"
#include "common/extensions/number_format_extension.h"
#include "common/log/log_service.h"
#include "common/service/analytics_service.h"
#include "common/service/currency_service.h"
#include "common/service/user_service.h"
#include "common/utils/storage/key_value_storage.h"
#include "features/asset/repository/asset_repository.h"
#include "features/asset/utils/asset_currency.h"
#include "features/asset/utils/asset_texts.h"
#include "features/asset/utils/stored_switch.h"
#include "features/asset/cache/asset_cache.h"
#include "features/asset/controller/first_deposit_state.h"
#include "common/service/event_bus.h"
#include "l10n/lt_runtime.h"
#include "platform/core/property_update.h"

using namespace asset_texts;

namespace {

// Null while no user service is registered, so callers test the pointer before using it.
UserService* users()
{
    return Get::tryFind<UserService>();
}

// A missing account and an account without a USDT amount come out the same, as nullopt.
std::optional<QString> usdtOf(const std::optional<AccountAssetBalance>& a)
{
    return a ? a->totalUsdtAmount : std::nullopt;
}

} // namespace

AssetController::AssetController(QObject* parent) : BaseController(parent) {}

// A suspended load holds its own copy of the shared flag, so it can still read it after this
// object is gone and stop before touching a member.
AssetController::~AssetController()
{
    *_alive = false;
    for (const auto& c : std::as_const(_connections))
        disconnect(c);
}

AssetController* AssetController::find()
{
    return Get::tryFind<AssetController>();
}

// Zero stands for nobody: either there is no user service or it is not logged in, whatever id it
// may still hold.
qint64 AssetController::currentUserId()
{
    UserService* user = users();
    if (!user || !user->isLogin())
        return 0;
    return user->getUserId();
}

void AssetController::onInit()
{
    BaseController::onInit();
    // A second pass would connect every signal again and handle each change twice. onClose leaves
    // the flag set, so a closed controller is not wired up anew.
    if (_started)
        return;
    _started = true;
    // The signed-in user, watched by id: a sign-out or another account drops what is held at once.
    if (UserService* user = users()) {
        // One sign-in may fire several of these three signals. _followUser returns while the id is
        // unchanged, so only the first one that moves the id has an effect.
        _connections << connect(user, &UserService::authTokenChanged, this, &AssetController::_followUser);
        _connections << connect(user, &UserService::isLoggedInChanged, this, &AssetController::_followUser);
        _connections << connect(user, &UserService::userInfoChanged, this, &AssetController::_followUser);
    }
    if (CurrencyService* c = Get::tryFind<CurrencyService>()) {
        // The currency codes are read live from the service, so QML must be told to read them
        // again, while the amounts are held texts and need a recompute.
        _connections << connect(c, &CurrencyService::currentCryptoCurrencyChanged, this, [this] {
            publishValuation();
            _recomputeCrypto();
        });
        _connections << connect(c, &CurrencyService::currentCryptoCurrencyInfoChanged, this, &AssetController::_recomputeCrypto);
        _connections << connect(c, &CurrencyService::currentFiatCurrencyChanged, this, [this] {
            publishValuation();
            _recomputeFiat();
        });
        // New rates touch the fiat texts only; the crypto amounts come straight from the balance.
        _connections << connect(c, &CurrencyService::convertMapChanged, this, &AssetController::_recomputeFiat);
    }
    KeyValueStorage& store = KeyValueStorage::instance();
    // Read before _followUser below, because that call may publish cached figures and the fiat
    // texts must already follow the stored flag.
    _hideAssetAmount = store.getBool(hideAssetAmountKey, false);
    _overviewHide = store.getBool(overviewHideKey, false);
    _refreshEvents = eventBus().on<RefreshAssetsEvent>([this](const RefreshAssetsEvent&) {
        if (currentUserId() != 0)
            reload();
    });
    InjectionPoints::report(QStringLiteral("AssetController::onRefreshAssets"), true);
    // Picks up a user who signed in before this controller existed, for whom no signal will come.
    // With nobody signed in the id is 0 on both sides and the call does nothing.
    _followUser();
}

void AssetController::onClose()
{
    for (const auto& c : std::as_const(_connections))
        disconnect(c);
    // Emptied so that the destructor finds nothing left to disconnect.
    _connections.clear();
    _refreshEvents = Subscription();
    _overviewRefresh.dispose();
    _spotRefresh.dispose();
    _futureRefresh.dispose();
    _depositTaskRefresh.dispose();
    BaseController::onClose();
}

// From user 7 to user 9 the held id becomes 9, the balance is cleared, a listening page is sent to
// tab 0 and a load for 9 starts. From 7 to 0 the same happens without the load; from 0 to 7 there
// is nothing to clear, so only the load runs.
void AssetController::_followUser()
{
    const qint64 id = currentUserId();
    if (id == _userId)
        return;
    const bool hadUser = _userId != 0;
    // Set before the signal, so a handler that reads signedIn or heldUserId sees the new user, and
    // so a load still under way for the old id fails its later check.
    _userId = id;
    Q_EMIT userChanged();
    if (hadUser) {
        // The previous user's figures go before anything of the next one can arrive.
        _publish(std::nullopt);
        if (pageListening())
            Q_EMIT tabSwitchRequests(0);
    }
    // True keeps the loading overlay off, as this load was not asked for by a pull or a tap.
    if (id != 0)
        reload(true);
}

void AssetController::setTabIndex(int index)
{
    updateProperty(this, _tabIndex, index, &AssetController::tabIndexChanged);
}

void AssetController::setHideAssetAmount(bool hide)
{
    if (!stored_switch::set(_hideAssetAmount, hide, hideAssetAmountKey))
        return;
    Q_EMIT hideAssetAmountChanged();
    // The flag goes into the two fiat texts only. The crypto texts are built without it and need
    // no recompute.
    _recomputeFiat();
}

void AssetController::setOverviewHideLessThanOneUsdt(bool hide)
{
    if (!stored_switch::set(_overviewHide, hide, overviewHideKey))
        return;
    // No text depends on this flag. It only changes what accountShown answers, so the signal is
    // the cue to ask that again.
    Q_EMIT overviewHideLessThanOneUsdtChanged();
}

// Without a currency service this falls back to USDT, the same default _recomputeCrypto uses, so
// the code and the amounts stay in step.
QString AssetController::cryptoCode() const
{
    const CurrencyService* c = Get::tryFind<CurrencyService>();
    return cryptoCurrencyCode(c ? c->currentCryptoCurrency() : CryptoCurrency::usdt);
}

QString AssetController::fiatCode() const
{
    const CurrencyService* c = Get::tryFind<CurrencyService>();
    return c ? c->currentFiatCurrencySymbol() : QStringLiteral("USD");
}

void AssetController::reload(bool forceHideLoading)
{
    AppErrorZone::run(getTotalAssetBalance(forceHideLoading));
}

QCoro::Task<> AssetController::getTotalAssetBalance(bool forceHideLoading)
{
    const std::shared_ptr<bool> alive = _alive;
    const qint64 user = currentUserId();
    // The second test covers the moment when the service already reports another user but
    // _followUser has not run yet; that call starts the load itself. The refresh handles are
    // completed even so, since a pull may be waiting on them.
    if (user == 0 || user != _userId) {
        _completeRefreshes();
        co_return;
    }
    // This runs on every load, not just the first. Fetched figures are saved before they are
    // published, so reading them back here is not meant to replace newer ones.
    if (auto cached = AssetCache::getTotalAssetBalance(user))
        _publish(cached);
    // Worked out after the cached figures are published, because those fill _balance. A first load
    // without a cache entry asks for the overlay, one with an entry does not, and forceHideLoading
    // turns it off in both cases.
    const bool overlay = forceHideLoading ? false : !_balance.has_value();
    const std::optional<TotalAssetsBalance> loaded = co_await AssetRepository::instance().getTotalAssetsBalance(overlay);
    // The controller may have been destroyed during the wait, so not even the refresh handles may
    // be touched.
    if (!*alive)
        co_return;
    // An answer for a user who has gone since is dropped, not cached, not shown.
    if (loaded && user == _userId && currentUserId() == user) {
        AssetCache::saveTotalAssetBalance(user, *loaded);
        _publish(loaded);
    }
    // Reached also when the request brought nothing or its answer was dropped; the figures shown
    // before then stay, and the pull headers still end.
    _completeRefreshes();
}

void AssetController::refreshDepositTask()
{
    // The controller and the flag are passed as arguments, not captured: arguments are copied into
    // the coroutine, while captures would go away with the temporary lambda at the first wait.
    AppErrorZone::run([](AssetController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        if (FirstDepositState* firstDeposit = FirstDepositState::find())
            co_await firstDeposit->check();
        // With no first-deposit state registered there is nothing to wait for, and the header ends
        // at once.
        if (*alive)
            self->_depositTaskRefresh.refreshCompleted();
    }(this, _alive));
}

// One load serves the overview, spot and future pulls, so all three handles end together,
// whichever was pulled. The deposit task handle is ended by refreshDepositTask.
void AssetController::_completeRefreshes()
{
    _overviewRefresh.refreshCompleted();
    _spotRefresh.refreshCompleted();
    _futureRefresh.refreshCompleted();
}

// An empty balance is a valid argument: it clears the figures on a change of user.
void AssetController::_publish(const std::optional<TotalAssetsBalance>& balance)
{
    _balance = balance;
    // Sent before the texts are recomputed, so a handler of this signal still reads the old texts;
    // textsChanged follows once they are new.
    Q_EMIT totalAssetsBalanceChanged();
    _recomputeCrypto();
    _recomputeFiat();
}

// The balance carries each amount in both USDT and BTC, so switching the crypto currency picks
// another field and needs no rate. With BTC chosen, the spot text comes from the SPOT account's
// totalBtcAmount, otherwise from its totalUsdtAmount.
void AssetController::_recomputeCrypto()
{
    const CurrencyService* c = Get::tryFind<CurrencyService>();
    const CryptoCurrency crypto = c ? c->currentCryptoCurrency() : CryptoCurrency::usdt;
    const QString code = cryptoCurrencyCode(crypto);
    const std::optional<TokenModel> token = c ? c->currentCryptoCurrencyInfo() : std::nullopt;
    const bool btc = crypto == CryptoCurrency::btc;
    const auto source = [&](const std::optional<AccountAssetBalance>& a) -> std::optional<QString> {
        if (!a)
            return std::nullopt;
        return btc ? a->totalBtcAmount : a->totalUsdtAmount;
    };
    const std::optional<AssetsBalance> assets = _balance ? _balance->assets : std::nullopt;
    // A balance without accounts and a key that is not among them both end as an absent amount.
    const auto entry = [&](const char* key) { return assets ? assets->byKey(QString::fromLatin1(key)) : std::nullopt; };
    // With no balance held (signed out, another user's not loaded yet) every source is absent and reads
    // zero; only before the first recompute do the texts keep their "--".
    const int p = cryptoPrecision(code, token);
    const std::optional<QString> total = _balance ? (btc ? _balance->totalBtcAmount : _balance->totalUsdtAmount) : std::nullopt;
    _total = amountText(total, p);
    _spot = amountText(source(entry("SPOT")), p);
    _future = amountText(source(entry("FUTURES_U")), p);
    _ai = amountText(source(entry("INVEST")), p);
    _finance = amountText(source(entry("FINANCE")), p);
    // The two cards do not share the precision p: this one takes its decimals from the token info
    // alone, and the visa text takes them from its own amount.
    _ravuCard = amountText(source(entry("ravu_CARD")), tokenPrecision(token));
    const std::optional<QString> visa = source(entry("VISA"));
    _visa = amountText(visa, visaPrecision(visa));
    publishTexts();
}

// Fiat texts start from the USDT amounts even while BTC is chosen, which is why a change of crypto
// currency only calls _recomputeCrypto.
void AssetController::_recomputeFiat()
{
    const CurrencyService* c = Get::tryFind<CurrencyService>();
    const FiatCurrency fiat = asset_currency::fiat();
    const ConvertMap rates = c ? c->convertMap() : ConvertMap();
    const std::optional<QString> total = _balance ? _balance->totalUsdtAmount : std::nullopt;
    const std::optional<AccountAssetBalance> future =
        _balance && _balance->assets ? _balance->assets->byKey(QStringLiteral("FUTURES_U")) : std::nullopt;
    _totalFiat = fiatTotalText(total, _hideAssetAmount, fiat, rates);
    _futureFiat = fiatTotalText(usdtOf(future), _hideAssetAmount, fiat, rates);
    publishTexts();
}

// Words are compared exactly, case included, so "Spot" matches nothing and the tab stays.
void AssetController::selectTabByWord(const QString& word)
{
    if (word == QLatin1String("spot"))
        goToSpotAssetTab();
    else if (word == QLatin1String("account"))
        goToFutureAssetTab();
    else if (word == QLatin1String("ai"))
        goToAiAssetTab();
    else if (word == QLatin1String("card"))
        goToRavuCardAssetTab();
}

void AssetController::_switchTab(int index)
{
    if (index < 0 || index > 4 || index == _tabIndex)
        return;
    // With a page listening, the index is not changed here; the page is asked to switch. With
    // none, nobody would hear the request, so the index is stored for the next page to read.
    if (pageListening())
        Q_EMIT tabSwitchRequests(index);
    else
        setTabIndex(index);
}

// A count, not a flag, so a new page may attach before the old one detaches: 1 goes to 2 and back
// to 1, and the new page is still listening.
void AssetController::attachPage()
{
    ++_pageListeners;
}

void AssetController::detachPage()
{
    // Held at 0, because a surplus detach would give -1 and the next attach would then only reach
    // 0, leaving that page unheard.
    _pageListeners = std::max(0, _pageListeners - 1);
    // The next page logs its first tab again. Forgetting at attach instead sent that view twice:
    // the page's list sets its index (and logs it) before the page itself completes.
    if (_pageListeners == 0)
        _lastLoggedTab = -1;
}

// The order must match the indexes of the goTo methods and the event names in logTabView.
QStringList AssetController::tabLabels() const
{
    return {LtRuntime::textByKey(QStringLiteral("asset_tab_overview")), LtRuntime::textByKey(QStringLiteral("asset_tab_spot")),
            LtRuntime::textByKey(QStringLiteral("asset_future_account")), LtRuntime::textByKey(QStringLiteral("asset_tab_ai")),
            QStringLiteral("Card")};
}

void AssetController::logTabView(int index)
{
    // The range check also guards the array below, which has five names for indexes 0 to 4.
    if (index < 0 || index > 4 || index == _lastLoggedTab)
        return;
    _lastLoggedTab = index;
    static const char* events[] = {"asset_overview_view", "asset_spot_view", "asset_contract_view", "asset_vevoz_view",
                                   "asset_card_view"};
    MvtLog::logBusiness(QStringLiteral("_AssetPageState [Assets] onView: name=") + tabLabels().value(index));
    AnalyticsService::instance().logEvent(QString::fromLatin1(events[index]));
}

bool AssetController::accountShown(const QString& key) const
{
    if (!_overviewHide)
        return true;
    const std::optional<AccountAssetBalance> a =
        _balance && _balance->assets ? _balance->assets->byKey(key) : std::nullopt;
    // The limit is in USDT whatever valuation is chosen: "0.99" hides the account and "1" shows
    // it. An absent account counts as zero and is hidden.
    return StringDecimalExtension::toDecimalOrZero(usdtOf(a).value_or(QString())) >= Decimal(1);
}

QString AssetController::rowFiatLine(const QString& amount) const
{
    const CurrencyService* c = Get::tryFind<CurrencyService>();
    const FiatCurrency fiat = asset_currency::fiat();
    return fiatRowLine(amount, cryptoCode(), fiat, c ? c->convertMap() : ConvertMap(), _hideAssetAmount);
}

QString AssetController::totalFiatLine(const QString& fiatText) const
{
    return fiatTotalLine(fiatText, fiatCode(), _hideAssetAmount);
}

void AssetController::logTap(const QString& state, const QString& screen, const QString& label) const
{
    MvtLog::logBusiness(state + QStringLiteral(" [") + screen + QStringLiteral("] onTap: name=") + label);
}

void AssetController::logView(const QString& state, const QString& screen, const QString& label) const
{
    MvtLog::logBusiness(state + QStringLiteral(" [") + screen + QStringLiteral("] onView: name=") + label);
}

void AssetController::logEvent(const QString& name) const
{
    AnalyticsService::instance().logEvent(name);
}

// The first call announces every text, since nothing has been announced before; later calls signal
// only those that differ from the last announced value.
void AssetController::publishTexts()
{
    updateProperty(this, _announcedTexts.totalAssetAmount, totalAssetAmount(), &AssetController::totalAssetAmountChanged);
    updateProperty(this, _announcedTexts.totalAssetFiatCurrencyAmount, totalAssetFiatCurrencyAmount(), &AssetController::totalAssetFiatCurrencyAmountChanged);
    updateProperty(this, _announcedTexts.spotAssetAmount, spotAssetAmount(), &AssetController::spotAssetAmountChanged);
    updateProperty(this, _announcedTexts.futureAssetAmount, futureAssetAmount(), &AssetController::futureAssetAmountChanged);
    updateProperty(this, _announcedTexts.aiAssetAmount, aiAssetAmount(), &AssetController::aiAssetAmountChanged);
    updateProperty(this, _announcedTexts.financeAssetAmount, financeAssetAmount(), &AssetController::financeAssetAmountChanged);
    updateProperty(this, _announcedTexts.ravuCardAssetAmount, ravuCardAssetAmount(), &AssetController::ravuCardAssetAmountChanged);
    updateProperty(this, _announcedTexts.visaCardAssetAmount, visaCardAssetAmount(), &AssetController::visaCardAssetAmountChanged);
    updateProperty(this, _announcedTexts.futureTotalAssetFiatCurrencyAmount, futureTotalAssetFiatCurrencyAmount(), &AssetController::futureTotalAssetFiatCurrencyAmountChanged);
    // Sent on every call, even when no single text moved, so one _publish sends it twice, once for
    // each recompute.
    Q_EMIT textsChanged();
}

// The getters read the service live, so these remembered values are the only record of the
// previous codes to compare with.
void AssetController::publishValuation()
{
    updateProperty(this, _announcedValuation.cryptoCode, cryptoCode(), &AssetController::cryptoCodeChanged);
    updateProperty(this, _announcedValuation.fiatCode, fiatCode(), &AssetController::fiatCodeChanged);
    Q_EMIT valuationChanged();
}
