#include "features/event_contract/controller/event_contract_controller.h"

#include <QScopeGuard>
#include "features/event_contract/event_contract_routes.h"

#include "app/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/service/locale_controller.h"
#include "common/service/user_service.h"
#include "common/widgets/common_snack_bar.h"
#include "features/asset/repository/asset_repository.h"
#include "features/event_contract/analytics/event_contract_analytics.h"
#include "features/event_contract/controller/event_contract_lottery_orchestrator.h"
#include "features/event_contract/utils/event_contract_format.h"
#include "features/trade/common/apis/kline_repository.h"
#include "features/trade/common/widgets/alert.h"
#include "l10n/lt.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QCoro/QCoroSignal>
#include <QMetaObject>
#include <cmath>

namespace {

const bool kRegistered = PageControllerRegistry::add<EventContractController>([] { return EventContractBinding::dependencies(); });

QString percent(double rate)
{
    return QString::number(qint64(std::round(rate * 100))) + QLatin1Char('%');
}

QString wholeOrTwo(double v)
{
    if (v == std::trunc(v) && std::fabs(v) < 1e9)
        return QString::number(qint64(v));
    return QString::number(v, 'f', 2);
}

UserService* userService()
{
    return Get::tryFind<UserService>();
}

} // namespace

EventContractController::EventContractController(QObject* parent)
    : BaseController(parent), _open(new EventContractPositionModel(true, this)),
      _closedModel(new EventContractPositionModel(false, this))
{
    const auto precision = [this](const EventContractPosition& p) { return _pricePrecisionOf(p); };
    _open->setPrecisionLookup(precision);
    _closedModel->setPrecisionLookup(precision);
    _followChartInputs();
}

EventContractController::~EventContractController()
{
    *_alive = false;
    if (!_closed)
        onClose();
}

EventContractController* EventContractController::findActive()
{
    if (auto* embedded = Get::tryFind<EventContractController>(contractTabTag))
        return embedded;
    return Get::tryFind<EventContractController>();
}

bool EventContractController::signedIn() const
{
    const UserService* user = userService();
    return user && user->isLogin();
}

// ---- start-up --------------------------------------------------------------------------------------

void EventContractController::onInit()
{
    BaseController::onInit();
    _parseRouteArgs();
    _lastSignedIn = signedIn();
    if (UserService* user = userService()) {
        _loginSubscription = user->isLoginStream().listen([this, alive = _alive](bool in) {
            if (*alive)
                _onLoginChanged(in);
        });
        _connections << connect(user, &UserService::authTokenChanged, this, &EventContractController::_onAuthTokenChanged);
    }
    if (Get::isRegistered<LocaleController>())
        _connections << connect(Get::find<LocaleController>(), &LocaleController::localeChanged, this,
                                &EventContractController::_pauseUiBurstFor);
    QMetaObject::invokeMethod(this, [this]() { AppErrorZone::run(_bootstrap()); }, Qt::QueuedConnection);
}

void EventContractController::_parseRouteArgs()
{
    const QVariant args = Router::instance().arguments();
    const QVariantMap map = args.toMap();
    if (args.typeId() == QMetaType::QVariantMap && map.contains(QStringLiteral("symbol")) &&
        !map.value(QStringLiteral("symbol")).isNull()) {
        _symbolFromRoute = true;
        _apiSymbol = normalizeApiSymbolKey(map.value(QStringLiteral("symbol")).toString());
        _displaySymbol = eventContractDisplayFromApi(_symbolList, _apiSymbol);
    } else {
        _apiSymbol.clear();
        _displaySymbol.clear();
    }
}

QCoro::Task<> EventContractController::_bootstrap()
{
    auto alive = _alive;
    _setLoading(true);
    co_await loadSymbolList();
    if (!*alive || _closed)
        co_return;
    if (!_symbolFromRoute && !_symbolList.isEmpty()) {
        _apiSymbol = _symbolList.first().apiSymbol();
        _displaySymbol = eventContractDisplayFromApi(_symbolList, _apiSymbol);
        Q_EMIT symbolChanged();
    }
    _selectedPeriodIndex = 0;
    _recomputeEffectivePeriods();
    _applySnapshotAndPeriods();
    co_await _loadPositions();
    if (!*alive || _closed)
        co_return;
    co_await _loadAvailableUsdt();
    if (!*alive || _closed)
        co_return;
    co_await _syncOrderConfirmFromServer();
    if (!*alive || _closed)
        co_return;
    co_await _fetchExchangeStatus();
    if (!*alive || _closed)
        co_return;
    co_await _loadRewardFundBalance();
    if (!*alive || _closed)
        co_return;
    co_await _loadRewardLayer();
    if (!*alive || _closed)
        co_return;
    _setLoading(false);
    _bootstrapped = true;
    auto& channel = eventContractWsChannel();
    _connections << connect(&channel, &EventContractAppWebSocketChannel::registryCleared, this,
                            &EventContractController::_onRegistryCleared);
    _connections << connect(&channel, &EventContractAppWebSocketChannel::connectionChanged, this,
                            &EventContractController::_onSocketConnected);
    _bindEventContractPriceWs();
    _bindEventContractFundBalanceWs();
    if (signedIn())
        _syncEventContractPrivateWs();
    _loadKlineOnly();
}

QCoro::Task<> EventContractController::loadSymbolList()
{
    auto alive = _alive;
    QList<EventContractSymbolListItem> list;
    _symbolListLoading = true;
    Q_EMIT symbolListChanged();
    try {
        list = co_await _service.fetchSymbolList(cancelToken());
    } catch (const EventContractReadError& e) {
        logger.w(QStringLiteral("event contract: symbol list unreadable: ") + QString::fromUtf8(e.what()));
        list.clear();
    }
    if (!*alive || _closed)
        co_return;
    _symbolListLoading = false;
    _symbolList = list;
    if (!_apiSymbol.isEmpty())
        _displaySymbol = eventContractDisplayFromApi(_symbolList, _apiSymbol);
    _recomputeEffectivePeriods();
    Q_EMIT symbolListChanged();
    Q_EMIT symbolChanged();
}

const EventContractSymbolListItem* EventContractController::currentSymbolItem() const
{
    for (const auto& item : _symbolList) {
        if (item.apiSymbol() == _apiSymbol)
            return &item;
    }
    return nullptr;
}

std::optional<EventContractSymbolPeriod> EventContractController::currentPeriod() const
{
    if (_effectivePeriods.isEmpty())
        return std::nullopt;
    return _effectivePeriods.at(std::clamp(_selectedPeriodIndex, 0, int(_effectivePeriods.size()) - 1));
}

QString EventContractController::orderSymbolForApi() const
{
    if (const auto* item = currentSymbolItem()) {
        const QString s = item->symbol.trimmed();
        if (!s.isEmpty())
            return s;
    }
    return _displaySymbol.trimmed();
}

void EventContractController::_recomputeEffectivePeriods()
{
    const auto* item = currentSymbolItem();
    _effectivePeriods = item ? eventContractSortedPeriods(*item) : QList<EventContractSymbolPeriod>{};
}

void EventContractController::_applySnapshotAndPeriods()
{
    const auto* item = currentSymbolItem();
    if (!item) {
        _snapshot = EventContractSnapshot{};
    } else if (!_effectivePeriods.isEmpty()) {
        _selectedPeriodIndex = std::clamp(_selectedPeriodIndex, 0, int(_effectivePeriods.size()) - 1);
        _snapshot = eventContractSnapshotFromSymbolConfig(*item, _effectivePeriods.at(_selectedPeriodIndex));
    } else {
        _snapshot = EventContractSnapshot::emptyWithRuleRows();
    }
    // The period chips follow the periods of the pair now shown.
    Q_EMIT symbolListChanged();
    Q_EMIT snapshotChanged();
    Q_EMIT quantityChanged();
}

void EventContractController::selectSymbol(const QString& api)
{
    const QString key = normalizeApiSymbolKey(api);
    if (key.isEmpty() || key == _apiSymbol)
        return;
    EventContractAnalytics::logSymbolSelect(key);
    _setApiSymbol(key);
}

void EventContractController::_setApiSymbol(const QString& api)
{
    _apiSymbol = api;
    _displaySymbol = eventContractDisplayFromApi(_symbolList, _apiSymbol);
    Q_EMIT symbolChanged();
    if (_bootstrapped)
        QMetaObject::invokeMethod(this, [this]() { AppErrorZone::run(_onApiSymbolChanged()); }, Qt::QueuedConnection);
}

QCoro::Task<> EventContractController::_onApiSymbolChanged()
{
    auto alive = _alive;
    _cancelEcPriceThrottle();
    _selectedPeriodIndex = 0;
    co_await loadSymbolList();
    if (!*alive || _closed)
        co_return;
    _applySnapshotAndPeriods();
    _loadKlineOnly();
    co_await _loadPositions();
    if (!*alive || _closed)
        co_return;
    co_await _loadAvailableUsdt();
    if (!*alive || _closed)
        co_return;
    co_await _fetchExchangeStatus();
}

void EventContractController::selectPeriod(int index)
{
    // Choosing the period already chosen rebuilds and logs all the same.
    if (index < 0)
        return;
    _selectedPeriodIndex = index;
    _applySnapshotAndPeriods();
    if (const auto period = currentPeriod())
        EventContractAnalytics::logPeriodSelect(period->period);
}

void EventContractController::refresh()
{
    AppErrorZone::run(pullRefresh());
}

QCoro::Task<> EventContractController::pullRefresh()
{
    auto alive = _alive;
    // The pull's header ends however the reload goes.
    const auto finished = qScopeGuard([alive, this] {
        if (*alive)
            _refresh->refreshCompleted();
    });
    co_await loadSymbolList();
    if (!*alive || _closed)
        co_return;
    _applySnapshotAndPeriods();
    _loadKlineOnly();
    co_await _loadPositions();
    if (!*alive || _closed)
        co_return;
    co_await _loadAvailableUsdt();
    if (!*alive || _closed)
        co_return;
    co_await _fetchExchangeStatus();
    if (!*alive || _closed)
        co_return;
    co_await _loadRewardFundBalance();
    if (!*alive || _closed)
        co_return;
    co_await _loadRewardLayer();
}

QCoro::Task<> EventContractController::_fetchExchangeStatus()
{
    auto alive = _alive;
    bool closed = false;
    if (!_apiSymbol.isEmpty())
        closed = co_await _service.fetchExchangeStatus(cancelToken(), _apiSymbol);
    if (!*alive || _closed)
        co_return;
    if (closed != _exchangeClosed) {
        _exchangeClosed = closed;
        Q_EMIT exchangeClosedChanged();
    }
}

QCoro::Task<> EventContractController::_loadAvailableUsdt()
{
    auto alive = _alive;
    double amount = 0;
    if (signedIn()) {
        if (_accountType == 0) {
            const auto assets = co_await AssetRepository::instance().getSpotAssets(cancelToken(), false);
            if (assets && assets->assets) {
                for (const auto& a : *assets->assets) {
                    if (a.currency.value_or(QString()).toUpper() == QLatin1String("USDT")) {
                        amount = a.availableAmount.value_or(QString()).toDouble();
                        break;
                    }
                }
            }
        } else if (_accountType == 1) {
            const auto assets = co_await AssetRepository::instance().getFutureAssets(false);
            if (assets) {
                for (const auto& a : *assets) {
                    if (a.coin.value_or(QString()).toUpper() == QLatin1String("USDT")) {
                        amount = a.eventAmount.value_or(QString()).toDouble();
                        break;
                    }
                }
            }
        } else {
            co_return;
        }
    }
    if (!*alive || _closed)
        co_return;
    if (amount != _availableUsdt || !std::isfinite(amount)) {
        _availableUsdt = std::isfinite(amount) ? amount : 0;
        Q_EMIT availableUsdtChanged();
    }
}

void EventContractController::setAccountType(int type)
{
    if (type != 0 && type != 1)
        return;
    // The balance is reloaded also for the account already chosen.
    if (type != _accountType) {
        _accountType = type;
        Q_EMIT availableUsdtChanged();
    }
    AppErrorZone::run(_loadAvailableUsdt());
}

QCoro::Task<> EventContractController::_syncOrderConfirmFromServer()
{
    auto alive = _alive;
    if (!signedIn())
        co_return;
    const auto setting = co_await _service.fetchUserSetting(cancelToken());
    if (!*alive || _closed || !setting)
        co_return;
    if (setting->orderConfirmEnabled != _orderConfirmEnabled) {
        _orderConfirmEnabled = setting->orderConfirmEnabled;
        Q_EMIT orderConfirmEnabledChanged();
    }
}

QCoro::Task<> EventContractController::_loadRewardFundBalance()
{
    auto alive = _alive;
    if (!signedIn())
        co_return;
    const auto balance = co_await _service.fetchFundBalance(cancelToken());
    if (!*alive || _closed)
        co_return;
    _applyFundBalanceFromWs(balance.ts, balance.balance);
}

// ---- positions ---------------------------------------------------------------------------------------

QCoro::Task<> EventContractController::_loadPositions()
{
    auto alive = _alive;
    if (!signedIn())
        co_return;
    const auto open = co_await _service.fetchOpenOrders(cancelToken());
    if (!*alive || _closed)
        co_return;
    _closedNextFromId.reset();
    _closedHasMore = true;
    const auto settled = co_await _service.fetchHistoryOrders(cancelToken(), std::nullopt);
    if (!*alive || _closed)
        co_return;
    _syncOpenOrdersFromPage(open.items);
    _closedModel->setRows(settled.items);
    _closedNextFromId = settled.nextFromId;
    _closedHasMore = settled.hasNext;
    Q_EMIT closedPositionsChanged();
    Q_EMIT positionsReloaded();
}

void EventContractController::_syncOpenOrdersFromPage(const QList<EventContractPosition>& items)
{
    // A backfilled strike price survives a reload that does not carry one yet.
    QList<EventContractPosition> rows = items;
    for (auto& row : rows) {
        const int i = _open->indexOf(row.id);
        if (i >= 0) {
            const auto& old = _open->rows().at(i);
            if (row.strikePrice <= 0 && old.strikePrice > 0) {
                row.strikePrice = old.strikePrice;
                row.openTime = old.openTime;
            }
            if (!row.indexPrice && old.indexPrice)
                row.indexPrice = old.indexPrice;
        }
    }
    _open->setRows(rows);
}

QStringList EventContractController::openOrderIds() const
{
    QStringList ids;
    for (const auto& p : _open->rows())
        ids << p.id;
    return ids;
}

void EventContractController::setPositionTabIndex(int index)
{
    if ((index != 0 && index != 1) || index == _positionTabIndex)
        return;
    _positionTabIndex = index;
    EventContractAnalytics::logTabClick(index == 1 ? QStringLiteral("finished") : QStringLiteral("predicting"));
    Q_EMIT positionTabIndexChanged();
}

void EventContractController::onPositionHistoryIconTap()
{
    if (_apiSymbol.isEmpty())
        return;
    EventContractAnalytics::logOrderDetailEntry(_positionTabIndex == 1 ? QStringLiteral("settled") : QStringLiteral("predicting"));
    // Built outside the coroutine: string literals inside one trip the compiler.
    const QVariantMap args{{QStringLiteral("symbol"), _apiSymbol}};
    AppErrorZone::run([](QString route, QVariantMap args) -> QCoro::Task<> {
        (void)co_await Router::instance().toNamed(route, args);
    }(EventContractRoutes::transactionHistory(), args));
}

void EventContractController::loadMoreClosed()
{
    if (_closedLoadingMore || !_closedHasMore || !signedIn())
        return;
    _closedLoadingMore = true;
    AppErrorZone::run([](EventContractController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const auto page = co_await self->_service.fetchHistoryOrders(self->cancelToken(), self->_closedNextFromId);
        if (!*alive || self->_closed)
            co_return;
        self->_closedLoadingMore = false;
        self->_closedModel->append(page.items);
        self->_closedNextFromId = page.nextFromId;
        self->_closedHasMore = page.hasNext;
        Q_EMIT self->closedPositionsChanged();
    }(this, _alive));
}

int EventContractController::_pricePrecisionOf(const EventContractPosition& p) const
{
    return eventContractPricePrecisionForSymbol(_symbolList, p.symbol, p.symbolId);
}

// ---- texts ---------------------------------------------------------------------------------------------

QVariantList EventContractController::symbolsForPicker() const
{
    QVariantList out;
    for (const auto& s : _symbolList) {
        QVariantMap m;
        m.insert(QStringLiteral("apiSymbol"), s.apiSymbol());
        m.insert(QStringLiteral("displaySymbol"), eventContractDisplayFromApi(_symbolList, s.apiSymbol()));
        m.insert(QStringLiteral("higherRate"), percent(s.higherPayRate));
        m.insert(QStringLiteral("lowerRate"), percent(s.lowerPayRate));
        out << m;
    }
    return out;
}

QStringList EventContractController::periodLabels() const
{
    QStringList out;
    for (const auto& p : _effectivePeriods)
        out << (p.label && !p.label->trimmed().isEmpty() ? *p.label : eventContractFormatDurationSeconds(p.durationSeconds, Lt::of()));
    return out;
}

QString EventContractController::indexPriceText() const
{
    if (_snapshot.indexPrice <= 0)
        return QStringLiteral("--");
    const auto* item = currentSymbolItem();
    return eventContractFormatPriceTruncate(item ? item->pricePrecision : 4, _snapshot.indexPrice);
}

void EventContractController::setQuantityText(const QString& text)
{
    if (text == _quantityText)
        return;
    _quantityText = text;
    Q_EMIT quantityChanged();
}

double EventContractController::_quantity() const
{
    bool ok = false;
    const double v = _quantityText.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

QString EventContractController::rangeLabel() const
{
    const Lt& lt = Lt::of();
    if (_snapshot.ruleRows.isEmpty())
        return lt.event_contract_amount_placeholder();
    const QString shown = _displaySymbol.toUpper();
    const EventContractRuleSymbolRow* row = &_snapshot.ruleRows.first();
    for (const auto& r : _snapshot.ruleRows) {
        QString base = r.displaySymbol.toUpper().remove(QLatin1Char(' '));
        const qsizetype cut = base.indexOf(QLatin1String("USDT"));
        if (cut >= 0)
            base = base.left(cut);
        if (!base.isEmpty() && shown.contains(base)) {
            row = &r;
            break;
        }
    }
    return lt.event_contract_amount_range(wholeOrTwo(row->minStakeAmount), wholeOrTwo(row->maxStakeAmount));
}

double EventContractController::payRateForDirection(bool isHigher) const
{
    const auto* item = currentSymbolItem();
    if (!item)
        return 0;
    const auto period = currentPeriod();
    if (isHigher)
        return period && period->higherPayRate ? *period->higherPayRate : item->higherPayRate;
    return period && period->lowerPayRate ? *period->lowerPayRate : item->lowerPayRate;
}

double EventContractController::estimatedBonusUsdt(bool isHigher, double stake) const
{
    const bool counts = _selectedCoupon && _selectedCoupon->isAvailable() && _selectedCoupon->matchesStake(stake);
    const double r = payRateForDirection(isHigher);
    if (stake <= 0 || r <= 0)
        return 0;
    double value = 0;
    if (counts && _selectedCoupon->isFreeOrder())
        value = stake * r;
    else
        value = stake * (r * (counts && _selectedCoupon->isDoubleProfit() ? 2 : 1) + 1);
    return std::floor((value + 0.000000001) * 100) / 100;
}

std::optional<qint64> EventContractController::couponIdForPlaceOrder(double stake) const
{
    if (_selectedCoupon && _selectedCoupon->id > 0 && _selectedCoupon->isAvailable() && _selectedCoupon->matchesStake(stake))
        return _selectedCoupon->id;
    return std::nullopt;
}

QString EventContractController::higherRateText() const
{
    return percent(payRateForDirection(true));
}

QString EventContractController::lowerRateText() const
{
    return percent(payRateForDirection(false));
}

QString EventContractController::higherBonusText() const
{
    return QString::number(estimatedBonusUsdt(true, _quantity()), 'f', 2) + QStringLiteral(" USDT");
}

QString EventContractController::lowerBonusText() const
{
    return QString::number(estimatedBonusUsdt(false, _quantity()), 'f', 2) + QStringLiteral(" USDT");
}

QString EventContractController::availableText() const
{
    return Lt::of().event_contract_available_usdt(QString::number(_availableUsdt, 'f', 2));
}

void EventContractController::_setLoading(bool loading)
{
    if (loading == _loading)
        return;
    _loading = loading;
    Q_EMIT loadingChanged();
}

// ---- ordering ------------------------------------------------------------------------------------------

void EventContractController::submit(bool isHigher)
{
    if (_exchangeClosed)
        return; // the buttons are inert while the market is closed
    AppErrorZone::run(submitOrder(isHigher));
}

void EventContractController::confirmOrder(const QString& amount, bool dontShowAgain)
{
    if (std::exchange(_confirmSheetOpen, false))
        Router::instance().closeBottomSheet();
    _confirmationOpen = false;
    Q_EMIT confirmationChanged();
    Q_EMIT orderConfirmationAnswered(amount.trimmed().isEmpty() ? QStringLiteral("0") : amount, dontShowAgain);
}

void EventContractController::cancelOrderConfirmation()
{
    if (!_confirmationOpen)
        return;
    _confirmationOpen = false;
    Q_EMIT confirmationChanged();
    Q_EMIT orderConfirmationAnswered(QString(), false);
}

QCoro::Task<> EventContractController::submitOrder(bool isHigher)
{
    // One order at a time, from the tap through its confirmation to the answer.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return;
    auto alive = _alive;
    const Lt& lt = Lt::of();
    const auto fail = [](const QString& text) { CommonSnackBar::showError(text); };
    if (_exchangeClosed)
        co_return fail(lt.feature_unavailable());
    if (_apiSymbol.isEmpty())
        co_return fail(lt.event_contract_select_symbol_first());
    const auto period = currentPeriod();
    if (!period)
        co_return fail(lt.event_contract_no_available_period());
    double stake = _quantity();
    if (!(stake > 0))
        co_return fail(lt.event_contract_enter_valid_amount());
    const auto coupon = _selectedCoupon;
    const auto couponId = couponIdForPlaceOrder(stake);
    EventContractAnalytics::logBetBtnClick(isHigher, couponId, stake);

    if (_accountType == 1) {
        const double available = _availableUsdt;
        if (available <= 0 || stake / available > 0.8)
            co_return fail(lt.event_contract_margin_risk_high());
        if (stake / available > 0.5) {
            AlertOptions o;
            o.content = lt.event_contract_margin_risk_low();
            o.negativeText = lt.cancel();
            o.negativeOnPressed = [] { closeAlert(QStringLiteral("cancel")); };
            o.positiveOnPressed = [] { closeAlert(QStringLiteral("confirm")); };
            const auto answer = co_await showBasicDialog(lt.btn_continue(), o);
            if (!*alive || _closed)
                co_return;
            const QString a = answer.value_or(QString());
            if (a != QLatin1String("true") && a != QLatin1String("confirm") && a != QLatin1String("ok"))
                co_return;
            if (_availableUsdt <= 0 || stake / _availableUsdt > 0.8)
                co_return fail(lt.event_contract_margin_risk_high());
        }
    }

    bool dontShowAgain = false;
    if (_orderConfirmEnabled) {
        _confirmationIsHigher = isHigher;
        _confirmationOpen = true;
        Q_EMIT confirmationChanged();
        if (Router::instance().hasContext())
            AppErrorZone::run(_openConfirmSheet(isHigher));
        const auto [amount, dont] = co_await qCoro(this, &EventContractController::orderConfirmationAnswered);
        if (!*alive || _closed || amount.isEmpty())
            co_return;
        const auto confirmed = OrderConfirmSheetResult::fromSheet(amount, dont);
        if (!confirmed)
            co_return fail(lt.event_contract_enter_valid_amount());
        stake = confirmed->amount;
        setQuantityText(stake == std::trunc(stake) ? QString::number(qint64(stake)) : QString::number(stake, 'f', 2));
        dontShowAgain = confirmed->dontShowAgain;
    }

    const QString symbol = orderSymbolForApi();
    if (symbol.isEmpty())
        co_return fail(lt.event_contract_symbol_invalid_reselect());
    if (_selectedCoupon && _selectedCoupon->isAvailable() && !_selectedCoupon->matchesStake(stake))
        co_return fail(lt.event_contract_coupon_order_stake_mismatch(_selectedCoupon->typeName,
                                                                      lt.event_contract_amount_range(wholeOrTwo(_selectedCoupon->minStake),
                                                                                                     wholeOrTwo(_selectedCoupon->maxStake))));
    _beginOrderOpenBackfillListen(symbol);
    const double rate = payRateForDirection(isHigher);
    if (couponId && coupon)
        EventContractAnalytics::logVoucherApply(*couponId, *coupon, stake);

    EventContractOrderRequest request;
    request.accountType = _accountType == 1 ? 4 : 1;
    request.isHigher = isHigher;
    request.couponId = couponIdForPlaceOrder(stake);
    request.payoutRate = rate;
    request.stakeAmount = stake;
    request.period = period->period;
    request.symbol = symbol;
    // One id per order: the server answers a second send of it with the first order, so the same order
    // tapped again after a failure (perhaps booked after all) carries the same id.
    const QString form = QStringList{symbol, isHigher ? QStringLiteral("H") : QStringLiteral("L"), QString::number(stake, 'g', 17),
                                     QString::number(request.period), QString::number(request.accountType),
                                     request.couponId ? QString::number(*request.couponId) : QString()}
                             .join(QLatin1Char('|'));
    request.clientOrderId = _submit.key(form);
    const auto result = co_await _service.placeOrder(request, cancelToken());
    if (!*alive || _closed)
        co_return;
    if (dontShowAgain) {
        const bool saved = co_await _service.saveUserSetting(cancelToken(), false);
        if (!*alive || _closed)
            co_return;
        if (saved && _orderConfirmEnabled) {
            _orderConfirmEnabled = false;
            Q_EMIT orderConfirmEnabledChanged();
        }
    }
    if (!result) {
        // The client has said why; the positions show whether an unanswered order was booked after all.
        _submit.keepKey();
        _cancelOrderOpenBackfillSubscription();
        co_await _loadPositions();
        co_return;
    }
    if (result->success) {
        const QString orderId = result->orderId.value_or(QString()).trimmed();
        if (!orderId.isEmpty())
            EventContractAnalytics::logOrderCreateSuccess(isHigher, orderId, period->period, symbol, stake, rate);
        setSelectedCoupon(std::nullopt);
        CommonSnackBar::showSuccess(lt.event_contract_order_success());
        co_await _loadPositions();
        if (!*alive || _closed)
            co_return;
        co_await _loadAvailableUsdt();
        if (!*alive || _closed)
            co_return;
        co_await loadCoupons();
        if (!*alive || _closed)
            co_return;
        if (!orderId.isEmpty())
            _armOrderOpenBackfillAfterOrder(orderId);
        else
            _cancelOrderOpenBackfillSubscription();
        co_return;
    }
    _cancelOrderOpenBackfillSubscription();
    QString message = result->message.value_or(QString());
    if (message == QLatin1String("EVENT_CONTRACT_INVALID_PARAMS"))
        message = lt.event_contract_invalid_params();
    else if (message.isEmpty())
        message = lt.order_failed();
    fail(message);
}

// ---- order-open backfill ---------------------------------------------------------------------------------

std::optional<QString> EventContractController::_orderOpenSubscriptionListenKeyJwt() const
{
    const UserService* user = userService();
    if (!user || !user->isLogin())
        return std::nullopt;
    const QString key = user->authToken().accessToken().value_or(QString()).trimmed();
    return key.isEmpty() ? std::nullopt : std::optional<QString>(key);
}

void EventContractController::_beginOrderOpenBackfillListen(const QString& symbol)
{
    _cancelOrderOpenBackfillSubscription();
    if (_closed)
        return;
    try {
        _orderOpenSubscription = EventContractPublicWs::instance().subscribeOrderOpen(
            symbol, _orderOpenSubscriptionListenKeyJwt(), [this, alive = _alive](const EventContractWsOrderOpenPush& push) {
                if (*alive)
                    _onOrderOpenPushForBackfill(push);
            });
    } catch (const std::invalid_argument&) {
        return; // no symbol: nothing to listen to
    }
    _orderOpenSymbol = symbol.trimmed();
    _orderOpenBackfillTimer = Timer::singleShot(orderOpenBackfillMs, [this]() { _cancelOrderOpenBackfillSubscription(); }, this);
}

void EventContractController::_onOrderOpenPushForBackfill(const EventContractWsOrderOpenPush& push)
{
    if (_closed)
        return;
    if (!_backfillOrderId) {
        _bufferedOrderOpenPushes << push;
        while (_bufferedOrderOpenPushes.size() > orderOpenBufferSize)
            _bufferedOrderOpenPushes.removeFirst();
        return;
    }
    if (push.orderId.trimmed() == *_backfillOrderId) {
        _applyOrderOpenBackfill(push);
        _cancelOrderOpenBackfillSubscription();
    }
}

void EventContractController::_armOrderOpenBackfillAfterOrder(const QString& orderId)
{
    const QString id = orderId.trimmed();
    if (id.isEmpty()) {
        _cancelOrderOpenBackfillSubscription();
        return;
    }
    _backfillOrderId = id;
    const auto buffered = _bufferedOrderOpenPushes;
    for (const auto& push : buffered) {
        if (push.orderId.trimmed() == id) {
            _applyOrderOpenBackfill(push);
            _cancelOrderOpenBackfillSubscription();
            return;
        }
    }
}

void EventContractController::_applyOrderOpenBackfill(const EventContractWsOrderOpenPush& push)
{
    const int i = _open->indexOf(push.orderId);
    if (i < 0)
        return;
    EventContractPosition p = _open->rows().at(i);
    p.openTime = push.openTime;
    p.strikePrice = push.strikePrice;
    _open->replace(p);
}

void EventContractController::_cancelOrderOpenBackfillSubscription()
{
    _orderOpenBackfillTimer.cancel();
    _backfillOrderId.reset();
    _bufferedOrderOpenPushes.clear();
    if (auto s = std::exchange(_orderOpenSubscription, nullptr))
        EventContractPublicWs::instance().unsubscribe(s);
}

// ---- live data -------------------------------------------------------------------------------------------

void EventContractController::_bindEventContractPriceWs()
{
    _cancelEcPriceThrottle();
    _unbindEventContractPriceWs();
    _priceSubscription =
        EventContractPublicWs::instance().subscribePrice(_whileAlive(&EventContractController::_onEventContractPricePush));
}

void EventContractController::_unbindEventContractPriceWs()
{
    if (auto s = std::exchange(_priceSubscription, nullptr))
        EventContractPublicWs::instance().unsubscribe(s);
}

void EventContractController::_bindEventContractFundBalanceWs()
{
    _unbindEventContractFundBalanceWs();
    _fundBalanceSubscription =
        EventContractPublicWs::instance().subscribeFundBalance(_whileAlive(&EventContractController::_onFundBalancePush));
}

void EventContractController::_unbindEventContractFundBalanceWs()
{
    if (auto s = std::exchange(_fundBalanceSubscription, nullptr))
        EventContractPublicWs::instance().unsubscribe(s);
}

void EventContractController::_syncEventContractPrivateWs()
{
    _unbindEventContractPrivateWs();
    if (!signedIn() || _closed)
        return;
    const auto key = _orderOpenSubscriptionListenKeyJwt();
    if (!key)
        return;
    _boundListenKey = key;
    auto& ws = EventContractPrivateWs::instance();
    _settlementSubscription = ws.subscribeSettlement(*key, _whileAlive(&EventContractController::_onUserSettlementPush));
    _lotteryTriggerSubscription = ws.subscribeLotteryTrigger(*key, _whileAlive(&EventContractController::_onLotteryTriggerPush));
    _lotteryDrawResultSubscription = ws.subscribeLotteryDrawResult(*key, [this, alive = _alive](const QJsonObject& data) {
        if (!*alive)
            return;
        if (const auto result = EventContractLotteryDrawResult::tryParse(data))
            _onLotteryDrawResultPush(*result);
    });
}

void EventContractController::_unbindEventContractPrivateWs()
{
    _boundListenKey.reset();
    for (auto* field : {&_settlementSubscription, &_lotteryTriggerSubscription, &_lotteryDrawResultSubscription}) {
        if (auto s = std::exchange(*field, nullptr))
            EventContractPrivateWs::instance().unsubscribe(s);
    }
}

void EventContractController::_onLoginChanged(bool in)
{
    if (in == _lastSignedIn)
        return;
    _lastSignedIn = in;
    Q_EMIT signedInChanged();
    if (!_bootstrapped || _closed)
        return;
    if (in) {
        QMetaObject::invokeMethod(this, [this]() {
            if (_closed)
                return;
            _syncEventContractPrivateWs();
            AppErrorZone::run(_syncOrderConfirmFromServer());
            AppErrorZone::run(_loadRewardFundBalance());
            AppErrorZone::run(_loadRewardLayer());
        }, Qt::QueuedConnection);
    } else {
        QMetaObject::invokeMethod(this, [this]() { _unbindEventContractPrivateWs(); }, Qt::QueuedConnection);
        _rewardFundBalance = 0;
        _rewardFundBalanceTs = 0;
        _selectedCoupon.reset();
        Q_EMIT rewardFundBalanceChanged();
        _coupons.clear();
        _rewardCounter = {};
        _marqueeItems.clear();
        _communityPrizeConfig.clear();
        _creditedLotteryCashIds.clear();
        setLotteryPending(std::nullopt);
        if (auto* o = Get::tryFind<EventContractLotteryOrchestrator>())
            o->clearQueue();
        Q_EMIT couponsChanged();
        Q_EMIT rewardCounterChanged();
        Q_EMIT marqueeItemsChanged();
        Q_EMIT communityPrizeConfigChanged();
    }
}

void EventContractController::_onAuthTokenChanged()
{
    // A refreshed token or another account: the old key must not stay on the wire.
    if (!_bootstrapped || _closed || !signedIn())
        return;
    const auto key = _orderOpenSubscriptionListenKeyJwt();
    if (key == _boundListenKey)
        return;
    _syncEventContractPrivateWs();
    if (_orderOpenSubscription) {
        const auto awaited = _backfillOrderId;
        const auto buffered = _bufferedOrderOpenPushes;
        const QString symbol = _orderOpenSymbol;
        _beginOrderOpenBackfillListen(symbol);
        _backfillOrderId = awaited;
        _bufferedOrderOpenPushes = buffered;
    }
}

void EventContractController::_onRegistryCleared()
{
    // The server's 499 stop dropped every channel: what is held here no longer receives anything.
    _priceSubscription.reset();
    _fundBalanceSubscription.reset();
    _settlementSubscription.reset();
    _lotteryTriggerSubscription.reset();
    _lotteryDrawResultSubscription.reset();
    const bool backfill = bool(_orderOpenSubscription);
    _orderOpenSubscription.reset();
    if (backfill)
        _cancelOrderOpenBackfillSubscription();
    _rebindWhenConnected = true;
}

void EventContractController::_onSocketConnected(bool connected)
{
    if (!connected || !_rebindWhenConnected || _closed)
        return;
    _rebindWhenConnected = false;
    _bindEventContractPriceWs();
    _bindEventContractFundBalanceWs();
    if (signedIn())
        _syncEventContractPrivateWs();
}

void EventContractController::_onEventContractPricePush(const EventContractWsPricePush& push)
{
    if (_closed || _isUiBurstPaused())
        return;
    _enqueueOpenPositionIndexPrice(push);
    const auto* item = currentSymbolItem();
    if (!item)
        return;
    const QString pushKey = normalizeApiSymbolKey(push.symbol);
    const bool current = item->id == push.symbolId || (!pushKey.isEmpty() && pushKey == normalizeApiSymbolKey(orderSymbolForApi()));
    if (!current)
        return;
    _pendingPrice = push.price;
    _pendingPriceSymbolId = push.symbolId;
    _pendingPriceSymbol = pushKey;
    if (_priceThrottleTimer.isActive())
        return;
    _priceThrottleTimer = Timer::singleShot(priceThrottleMs, [this]() {
        if (_isUiBurstPaused())
            return;
        const auto price = std::exchange(_pendingPrice, std::nullopt);
        const auto id = std::exchange(_pendingPriceSymbolId, std::nullopt);
        const QString symbol = std::exchange(_pendingPriceSymbol, QString());
        const auto* item = currentSymbolItem();
        // Still the shown symbol: by its id, or by its name when the push's id is another.
        if (_closed || !price || !id || !item ||
            (item->id != *id && (symbol.isEmpty() || symbol != normalizeApiSymbolKey(orderSymbolForApi()))))
            return;
        _snapshot.indexPrice = *price;
        ++_snapshotUpdates;
        Q_EMIT snapshotChanged();
    }, this);
}

void EventContractController::_enqueueOpenPositionIndexPrice(const EventContractWsPricePush& push)
{
    if (_open->count() == 0)
        return;
    if (push.symbolId > 0)
        _pendingIndexPriceBySymbolId.insert(push.symbolId, push.price);
    const QString key = normalizeApiSymbolKey(push.symbol);
    if (!key.isEmpty())
        _pendingIndexPriceBySymbol.insert(key, push.price);
    if (_pendingIndexPriceBySymbolId.isEmpty() && _pendingIndexPriceBySymbol.isEmpty())
        return;
    if (!_indexPriceBatchTimer.isActive())
        _indexPriceBatchTimer = Timer::singleShot(indexPriceBatchMs, [this]() { _flushOpenPositionIndexPrices(); }, this);
}

void EventContractController::_flushOpenPositionIndexPrices()
{
    if (_closed || _isUiBurstPaused()) {
        _pendingIndexPriceBySymbolId.clear();
        _pendingIndexPriceBySymbol.clear();
        return;
    }
    const auto byId = std::exchange(_pendingIndexPriceBySymbolId, {});
    const auto bySymbol = std::exchange(_pendingIndexPriceBySymbol, {});
    if (byId.isEmpty() && bySymbol.isEmpty())
        return;
    const auto rows = _open->rows();
    for (const auto& p : rows) {
        std::optional<double> price;
        bool ok = false;
        const qint64 id = p.symbolId.value_or(QString()).trimmed().toLongLong(&ok);
        if (ok && id >= 1 && byId.contains(id))
            price = byId.value(id);
        const QString key = normalizeApiSymbolKey(p.symbol);
        if (!price && !key.isEmpty() && bySymbol.contains(key))
            price = bySymbol.value(key);
        if (!price || p.indexPrice == price)
            continue;
        EventContractPosition copy = p;
        copy.indexPrice = price;
        _open->replace(copy);
    }
}

void EventContractController::_cancelEcPriceThrottle()
{
    _priceThrottleTimer.cancel();
    _pendingPrice.reset();
    _pendingPriceSymbolId.reset();
    _pendingPriceSymbol.clear();
}

void EventContractController::_cancelOpenPositionIndexPriceBatch()
{
    _indexPriceBatchTimer.cancel();
    _pendingIndexPriceBySymbolId.clear();
    _pendingIndexPriceBySymbol.clear();
}

void EventContractController::_pauseUiBurstFor()
{
    _uiBurstPausedUntil = Clock::instance().elapsedMs() + uiBurstPauseMs;
    _cancelKlineWsThrottle();
    _cancelEcPriceThrottle();
    _cancelOpenPositionIndexPriceBatch();
}

bool EventContractController::_isUiBurstPaused()
{
    if (!_uiBurstPausedUntil)
        return false;
    if (Clock::instance().elapsedMs() < *_uiBurstPausedUntil)
        return true;
    _uiBurstPausedUntil.reset();
    return false;
}

void EventContractController::_onFundBalancePush(const EventContractWsFundBalancePush& push)
{
    if (_closed || !signedIn())
        return;
    _applyFundBalanceFromWs(push.ts, push.balance);
}

void EventContractController::_applyFundBalanceFromWs(qint64 ts, double balance)
{
    if (ts > 0 && _rewardFundBalanceTs > 0 && ts < _rewardFundBalanceTs)
        return;
    _rewardFundBalance = balance;
    if (ts > 0)
        _rewardFundBalanceTs = ts;
    Q_EMIT rewardFundBalanceChanged();
}

void EventContractController::_onUserSettlementPush(const EventContractWsSettlementPush& push)
{
    if (_closed)
        return;
    const QString id = push.orderId.trimmed();
    if (!id.isEmpty()) {
        EventContractAnalytics::logOrderSettleSuccess(push.isWin, id, push.totalProfit);
        _open->removeById(id);
    }
    _scheduleSettlementPositionsRefresh();
}

void EventContractController::_scheduleSettlementPositionsRefresh()
{
    _settlementRefreshTimer.cancel();
    _settlementRefreshTimer = Timer::singleShot(settlementRefreshMs, [this, alive = _alive]() {
        if (!*alive || _closed)
            return;
        AppErrorZone::run([](EventContractController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
            co_await self->_loadPositions();
            if (!*alive || self->_closed)
                co_return;
            co_await self->_loadAvailableUsdt();
            if (!*alive || self->_closed)
                co_return;
            co_await self->_loadRewardFundCounter();
        }(this, _alive));
    }, this);
}

// ---- close ---------------------------------------------------------------------------------------------------

void EventContractController::onClose()
{
    if (_closed)
        return;
    _closed = true;
    _pageVisit.onDispose(Clock::instance().nowMs());
    _stopKline();
    if (std::exchange(_confirmSheetOpen, false))
        Router::instance().closeBottomSheet();
    _cancelOrderOpenBackfillSubscription();
    _cancelEcPriceThrottle();
    _cancelOpenPositionIndexPriceBatch();
    _settlementRefreshTimer.cancel();
    _unbindEventContractPriceWs();
    _unbindEventContractFundBalanceWs();
    _unbindEventContractPrivateWs();
    _loginSubscription = Subscription();
    for (const auto& c : std::as_const(_connections))
        disconnect(c);
    _connections.clear();
    if (_confirmationOpen)
        cancelOrderConfirmation();
    BaseController::onClose();
}

QCoro::Task<> EventContractController::_loadRewardLayer()
{
    auto alive = _alive;
    co_await _loadRewardFundCounter();
    if (!*alive || _closed)
        co_return;
    co_await _loadMarqueeTop();
    if (!*alive || _closed)
        co_return;
    co_await loadCoupons();
    if (!*alive || _closed)
        co_return;
    co_await _loadLotteryPending();
}
