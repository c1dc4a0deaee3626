/*
 * Drives the futures tab of the asset page: it finds out whether the user has a futures account,
 * loads the assets, pledge overview and gift info, and turns them into card texts.
 * _checkOpenStatusAndGetAssets() is the shared path for showing, polling, refreshing and opening
 * an account, and the three loaders behind it do nothing until _opened is true. These requests
 * remember the generation of _answers, so an answer that arrives after sign-out is dropped.
 * Polling runs from onCreatedOrVisible() until the tab is hidden, the controller closes or the
 * user signs out.
 */
#include "features/asset/controller/future_asset_tab_controller.h"

#include "common/base/error_zone.h"
#include "common/extensions/number_format_extension.h"
#include "common/network/api_client.h"
#include "common/network/quiet_get.h"
#include "common/service/currency_service.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/widgets/loading.h"
#include "common/widgets/loading_scope.h"
#include "features/account/login/authorize_controller.h"
#include "features/asset/controller/asset_controller.h"
#include "features/asset/repository/asset_repository.h"
#include "features/asset/utils/asset_texts.h"
#include "features/asset/utils/stored_switch.h"
#include "features/asset/utils/amount_value.h"
#include "features/trade/futures/apis/futures_account_repository.h"
#include "platform/core/property_update.h"

using namespace asset_texts;

namespace {

QCoro::Task<> postOpenFutureAccount()
{
    co_await ApiClient::instance().post(QStringLiteral("/v1/future-u/user/account/open"),
                                        ApiClient::PostOptions::withoutLoading());
}

} // namespace

FutureAssetTabController::FutureAssetTabController(QObject* parent) : BaseController(parent) {}

FutureAssetTabController::~FutureAssetTabController()
{
    *_alive = false;
    disconnect(_hideAmount);
}

void FutureAssetTabController::onInit()
{
    BaseController::onInit();
    // A repeated call must not add a second login listener or signal connection.
    if (_started)
        return;
    _started = true;
    _hide = KeyValueStorage::instance().getBool(hideKey, false);
    _assetController = AssetController::find();
    _loginSubscription = AuthorizeController::instance().loginObserver().listen([this](const LoginEvent& e) {
        if (!e.loggedIn)
            _clear();
    });
    if (_assetController)
        _hideAmount = connect(_assetController, &AssetController::hideAssetAmountChanged, this,
                              &FutureAssetTabController::cardsChanged);
}

void FutureAssetTabController::onClose()
{
    _loginSubscription = Subscription();
    _cancelRefreshTime();
    disconnect(_hideAmount);
    BaseController::onClose();
}

void FutureAssetTabController::_clear()
{
    // Comes first so that requests still under way fail their isCurrent() check and cannot fill
    // the cleared fields again.
    _answers.dropAll();
    _cancelRefreshTime();
    // Back to unknown rather than false, which makes the next onCreatedOrVisible() show the
    // loading overlay.
    _opened.reset();
    _assets.clear();
    _pledge.reset();
    _futureGiftInfo.reset();
    Q_EMIT futureAccountOpenedChanged();
    Q_EMIT cardsChanged();
    Q_EMIT aiPledgeOverviewChanged();
}

void FutureAssetTabController::setHideLessThanOneUsdt(bool hide)
{
    // When the stored switch reports no change, neither signal is sent; otherwise the cards
    // follow, because cards() filters by _hide.
    if (!stored_switch::set(_hide, hide, hideKey))
        return;
    Q_EMIT hideLessThanOneUsdtChanged();
    Q_EMIT cardsChanged();
}

QCoro::Task<> FutureAssetTabController::_checkOpenStatusAndGetAssets(bool showLoading)
{
    const std::shared_ptr<bool> alive = _alive;
    // Once the account is known to be open the status is not asked again, and the three loads
    // start without being awaited. Unknown and false both go on to the status request below, so an
    // account opened elsewhere is noticed on a later poll.
    if (_opened == true) {
        AppErrorZone::run(_getFutureAssets(showLoading));
        AppErrorZone::run(_getAiPledgeOverview());
        AppErrorZone::run(_getFutureGiftInfo());
        co_return;
    }
    // The overlay goes whichever way this ends (the controller closed, the user gone meanwhile).
    const LoadingScope overlay(showLoading);
    const quint64 generation = _answers.current();
    const std::optional<bool> open = co_await FuturesAccountRepository().isOpenFutureAccount();
    // An answer asked for a user who has signed out (or switched account) since is not theirs.
    if (!*alive || !_answers.isCurrent(generation) || !open)
        co_return;
    updateProperty(this, _opened, open, &FutureAssetTabController::futureAccountOpenedChanged);
    // With the account not open, this and the two loads after it return at once. Otherwise they
    // run one after another under the overlay held here, which is why this one is told not to show
    // its own.
    co_await _getFutureAssets(false);
    if (!*alive)
        co_return;
    co_await _getAiPledgeOverview();
    if (!*alive)
        co_return;
    co_await _getFutureGiftInfo();
}

QCoro::Task<> FutureAssetTabController::_getFutureAssets(bool showLoading)
{
    if (_opened != true)
        co_return;
    const std::shared_ptr<bool> alive = _alive;
    // Taken before the wait, so the comparison afterwards shows whether the user changed in
    // between.
    const quint64 generation = _answers.current();
    const auto list = co_await AssetRepository::instance().getFutureAssets(showLoading);
    if (!*alive || !_answers.isCurrent(generation) || _opened != true)
        co_return;
    // A missing answer and an empty list both become a single USDT asset with no amounts, so
    // _assets then holds at least one entry.
    if (!list || list->isEmpty()) {
        FutureAsset empty;
        empty.coin = QStringLiteral("USDT");
        _assets = {empty};
    } else {
        _assets = *list;
    }
    Q_EMIT cardsChanged();
}

QCoro::Task<> FutureAssetTabController::_getAiPledgeOverview()
{
    if (_opened != true)
        co_return;
    const std::shared_ptr<bool> alive = _alive;
    const quint64 generation = _answers.current();
    const auto model = co_await AssetRepository::instance().getAiPledgeAccountOverview();
    if (!*alive || !_answers.isCurrent(generation) || _opened != true)
        co_return;
    // An absent answer clears the old overview, and pledgeTexts() then falls back to default data.
    _pledge = model ? model->data : std::nullopt;
    Q_EMIT aiPledgeOverviewChanged();
}

QCoro::Task<> FutureAssetTabController::_getFutureGiftInfo()
{
    if (_opened != true)
        co_return;
    const std::shared_ptr<bool> alive = _alive;
    const quint64 generation = _answers.current();
    auto info = co_await FuturesAccountRepository().getFutureGiftInfo(false);
    if (!*alive || !_answers.isCurrent(generation) || _opened != true)
        co_return;
    _futureGiftInfo = std::move(info);
    Q_EMIT cardsChanged();
}

void FutureAssetTabController::onCreatedOrVisible()
{
    if (AssetController* a = assetController())
        a->reload();
    // The overlay shows only while the status is still unknown; later visits refresh quietly.
    AppErrorZone::run(_checkOpenStatusAndGetAssets(!_opened.has_value()));
    _startRefreshTimer();
}

void FutureAssetTabController::onInvisible()
{
    _cancelRefreshTime();
}

void FutureAssetTabController::_startRefreshTimer()
{
    // Cancelling first keeps a second visit from running two timers.
    _refreshTimer.cancel();
    if (!UserSession::signedIn()) {
        Q_EMIT pollingChanged();
        return;
    }
    _refreshTimer = Timer::periodic(refreshMs, [this] { AppErrorZone::run(_checkOpenStatusAndGetAssets()); }, this);
    Q_EMIT pollingChanged();
}

void FutureAssetTabController::_cancelRefreshTime()
{
    // Read before cancelling, so that pollingChanged() goes out only if a timer was really
    // running.
    const bool was = _refreshTimer.isActive();
    _refreshTimer.cancel();
    if (was)
        Q_EMIT pollingChanged();
}

void FutureAssetTabController::openAccount()
{
    AppErrorZone::run(openFutureAccount());
}

QCoro::Task<> FutureAssetTabController::openFutureAccount()
{
    const std::shared_ptr<bool> alive = _alive;
    const LoadingScope overlay(true);
    co_await postOpenFutureAccount();
    // Half a second passes between the opening request and the status request, and it is the
    // latter that settles whether the account is open.
    co_await Clock::instance().delay(500);
    if (!*alive)
        co_return;
    co_await _checkOpenStatusAndGetAssets();
}

void FutureAssetTabController::refresh()
{
    AppErrorZone::run(refreshData());
}

QCoro::Task<> FutureAssetTabController::refreshData()
{
    if (AssetController* a = assetController())
        a->reload();
    co_await _checkOpenStatusAndGetAssets(false);
}

QVariantList FutureAssetTabController::cards() const
{
    const AssetController* a = assetController();
    const bool hidden = a && a->hideAssetAmount();
    const CurrencyService* c = Get::tryFind<CurrencyService>();
    QVariantList out;
    for (const FutureAsset& f : _assets) {
        // An asset worth 0.99 USDT is left out and one worth exactly 1 stays; a missing value
        // counts as zero.
        if (_hide && amountOrZero(f.convertUsdtAmount) < Decimal(1))
            continue;
        // Falls back to 8 decimals when the currency service is not registered.
        const int p = c ? c->getTokenPrecision(f.coin.value_or(QString())) : 8;
        const auto fig = [&](const std::optional<QString>& v) { return hidden ? kMaskedRow : amountText(v.value_or(QString()), p); };
        // The grant is one figure for the account, so each card shows the same amount, formatted
        // with its own coin's precision, and 0 until the gift info arrives.
        const QString grant = _futureGiftInfo ? Decimal::fromDouble(_futureGiftInfo->currentAvailableGrant, 18).toString() : QStringLiteral("0");
        out.append(QVariantMap{{"coin", f.coin.value_or(QStringLiteral("USDT"))},
                               {"walletBalance", fig(f.walletBalance)},
                               {"notProfit", fig(f.notProfit)},
                               {"totalAmount", fig(f.totalAmount)},
                               {"amount", fig(f.amount)},
                               {"bonus", hidden ? kMaskedRow : amountText(grant, p)}});
    }
    return out;
}

PledgeCardTexts FutureAssetTabController::pledgeTexts() const
{
    return pledgeCardTexts(_pledge.value_or(AiPledgeAccountOverviewData()));
}
