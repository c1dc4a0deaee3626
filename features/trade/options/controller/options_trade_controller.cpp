#include "features/trade/options/controller/options_trade_controller.h"

#include "common/extensions/number_format_extension.h"
#include "common/service/balance_service.h"
#include "common/service/currency_service.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "features/common/pages/select_symbol_bottom_dialog.h"
#include "features/trade/options/controller/options_order_page_state.h"
#include "features/trade/options/controller/options_position_detail_controller.h"
#include "features/trade/spot/pages/dialogs/increate_balance_dialog.h"
#include "common/base/page_controller_binding.h"
#include "common/base/error_zone.h"
#include "common/service/user_session.h"
#include "common/theme/app_colors.h"
#include "features/trade/common/apis/spot_trade_repository.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"
#include "common/extensions/string_ext.h"
#include "common/service/market_data/market_data_source.h"
#include "common/service/user_service.h"
#include "common/network/websocket/market_web_sockets.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/widgets/loading.h"
#include "features/trade/options/apis/options_repository.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"

#include <QLoggingCategory>
#include <QVariantMap>

Q_LOGGING_CATEGORY(lcOptions, "ravu.trade.options")

QString optionsAvailableText(const Decimal& available)
{
    return DecimalNumberFormatExtension::formatDownOrZeroStr(available, OptionsTradeController::amountPrecision, true);
}

static const bool kOptionsTradeControllerRegistered = PageControllerRegistry::add<OptionsTradeController>([] { return new OptionsTradeController; });

OptionsTickerTexts optionsTickerCard(const std::optional<SpotSymbolTicker>& ticker, const std::optional<SpotSymbol>& symbol)
{
    const int scale = symbol && symbol->pricePrecision ? int(*symbol->pricePrecision) : 8;
    const QString dash = QStringLiteral("-");
    auto price = [&](const std::optional<Decimal>& v) {
        return v ? DecimalNumberFormatExtension::formatDown(*v, scale, true) : dash;
    };
    auto abbr = [&](const std::optional<Decimal>& v) {
        return v ? DecimalNumberFormatExtension::toEnglishAbbreviationString(*v) : dash;
    };
    auto title = [](const QString& currency) {
        const QString c = currency.isEmpty() ? QStringLiteral("-") : currency.toUpper();
        return StringExt::format(LtRuntime::textByKey(QStringLiteral("k_line_24h_vol")), {c});
    };
    OptionsTickerTexts card;
    card.highTitle = LtRuntime::textByKey(QStringLiteral("k_line_24h_high"));
    card.lowTitle = LtRuntime::textByKey(QStringLiteral("k_line_24h_low"));
    card.baseVolTitle = title(symbol ? symbol->baseCurrency : QString());
    card.quoteVolTitle = title(symbol ? symbol->quoteCurrency : QString());
    if (!ticker) {
        card.price = card.change = card.high = card.low = card.baseVol = card.quoteVol = dash;
        card.changeColor = QStringLiteral("neutral");
        return card;
    }
    const Decimal zero;
    QString sign;
    QString color = QStringLiteral("neutral");
    if (ticker->cr && *ticker->cr > zero) {
        sign = QStringLiteral("+");
        color = QStringLiteral("positive");
    } else if (ticker->cr && *ticker->cr < zero) {
        sign = QStringLiteral("-");
        color = QStringLiteral("negative");
    }
    const QString cv = ticker->cv ? DecimalNumberFormatExtension::formatDown(ticker->cv->abs(), scale, true) : dash;
    const QString cr = ticker->cr ? DecimalNumberFormatExtension::format(*ticker->cr * Decimal(100), 2, 2) + QLatin1Char('%') : dash;
    card.price = price(ticker->c);
    card.change = sign + cv + QStringLiteral(" (") + cr + QLatin1Char(')');
    card.changeColor = color;
    card.high = price(ticker->h);
    card.low = price(ticker->l);
    card.baseVol = abbr(ticker->q);
    // A missing base volume counts as zero.
    card.quoteVol = abbr(ticker->v.value_or(Decimal()));
    return card;
}

OptionsTradeController::OptionsTradeController(QObject* parent) : BaseController(parent) {}

OptionsTickerTexts OptionsTradeController::tickerCard() const { return optionsTickerCard(_symbolTicker, _spotSymbol); }

static std::optional<TokenModel> usdtTokenOf(const CurrencyService& service)
{
    for (const auto& t : service.tokenList())
        if (t.currency.value_or(QString()).toLower() == OptionsTradeController::settleCurrency)
            return t;
    return std::nullopt;
}

QString OptionsTradeController::usdtLogo() const
{
    return _usdtToken ? _usdtToken->logo.value_or(QString()) : QString();
}

int OptionsTradeController::usdtTokenId() const
{
    return _usdtToken ? int(_usdtToken->id.value_or(0)) : 0;
}

void OptionsTradeController::_takeUsdtToken()
{
    auto* service = Get::tryFind<CurrencyService>();
    if (!service)
        return;
    auto take = [this, service] {
        _usdtToken = usdtTokenOf(*service);
        Q_EMIT usdtTokenChanged();
    };
    if (!service->tokenList().isEmpty())
        return take();
    // The list may still be on its way: the first non-empty one is taken, without holding the
    // start loads (and their overlay) until it comes.
    if (_tokenListWait)
        return;
    _tokenListWait = connect(service, &CurrencyService::tokenListChanged, this, [this, service, take] {
        if (service->tokenList().isEmpty())
            return;
        disconnect(_tokenListWait);
        take();
    });
}

int OptionsTradeController::countdownSeconds(const OptionsConfig& config)
{
    return config.secondsNum && *config.secondsNum > 0 ? int(*config.secondsNum) : 30;
}

QString OptionsTradeController::allAmountText() const
{
    return DecimalNumberFormatExtension::format(StringDecimalExtension::toDecimalOrZero(_availableText));
}

QString OptionsTradeController::handleSubmit(const QString& fieldText)
{
    QString amount = fieldText;
    if (amount.endsWith(QLatin1Char('.')))
        amount.chop(1);
    QString warning;
    if (!_selectedTime)
        warning = LtRuntime::textByKey(QStringLiteral("options_tips_select_time"));
    else if (!_amountValid)
        warning = _amountError;
    if (!_selectedTime || !_amountValid) {
        if (!warning.isEmpty())
            CommonSnackBar::showWarn(warning);
        return warning;
    }
    _amountText = amount;
    submit();
    return {};
}

void OptionsTradeController::openSymbolPicker()
{
    // Arguments are named values: this compiler destroys a temporary given to a coroutine's by-value parameter twice.
    const QPointer<OptionsTradeController> guard(this);
    AppErrorZone::run([](QPointer<OptionsTradeController> self, QString current) -> QCoro::Task<> {
        const QString quote = settleCurrency;
        const auto picked = co_await SelectSymbolBottomDialog::show(current, quote, false);
        if (self && picked && !picked->isEmpty())
            self->changeSymbol(*picked);
    }(guard, _symbolName));
}

void OptionsTradeController::openIncreaseBalance()
{
    const qint64 id = _usdtToken ? _usdtToken->id.value_or(0) : 0;
    const QString coin = _usdtToken ? _usdtToken->currency.value_or(settleCurrency) : settleCurrency;
    const QString title = LtRuntime::textByKey(QStringLiteral("increase_balance"));
    const std::optional<double> height = 0.32;
    AppErrorZone::run(showIncreaseBalanceDialog(id, coin, title, height));
}

void OptionsTradeController::openKline()
{
    RouteParameters params;
    params.insert(QStringLiteral("type"), QStringLiteral("1"));
    params.insert(QStringLiteral("symbol"), _symbolName);
    AppErrorZone::run([](RouteParameters p) -> QCoro::Task<> {
        (void)co_await Navigation::to(QStringLiteral("/trade/kline-main"), {}, p);
    }(params));
}

void OptionsTradeController::openOrders()
{
    AppErrorZone::run([]() -> QCoro::Task<> {
        (void)co_await Navigation::to(QStringLiteral("/trade/options/order"));
    }());
}

static QVariantMap positionRow(const OptionsOrder& order)
{
    QVariantMap row = OptionsOrderPageState::rows({order}, order.isSettled()).front().toMap();
    row.insert(QStringLiteral("rawPrice"), order.price);
    row.insert(QStringLiteral("isWin"), order.isWin);
    row.insert(QStringLiteral("capitalProfit"), order.capitalProfit());
    row.insert(QStringLiteral("currency"), order.currency);
    row.insert(QStringLiteral("incomeColor"), AppColors::roleName(order.displayIncomeColor()));
    return row;
}

void OptionsTradeController::queryCompletedOrder()
{
    if (!_lastOrder || _position)
        return;
    _position = new OptionsPositionDetailController(_lastOrder->id, this);
    const QPointer<OptionsTradeController> guard(this);
    AppErrorZone::run([](QPointer<OptionsTradeController> self, QPointer<OptionsPositionDetailController> poll) -> QCoro::Task<> {
        const auto order = co_await poll->queryOrder();
        if (!self || !poll || poll->isClosed())
            co_return;
        poll->deleteLater();
        Router::instance().closeBottomSheet();
        if (!order)
            co_return;
        AppErrorZone::run(self->_getSpotAssets(false));
        RoutePage content;
        content.component = QUrl(QStringLiteral("qrc:/App/features/trade/options/pages/OptionsOrderResultDialog.qml"));
        content.properties.insert(QStringLiteral("order"), positionRow(*order));
        AppBottomSheetSettings settings;
        settings.isScrollControlled = true;
        settings.enableDrag = false;
        (void)co_await Navigation::await(content.component.fileName(), showAppBottomSheet(content, settings));
    }(guard, _position));
}

void OptionsTradeController::closePosition()
{
    if (_position && !_position->isClosed())
        _position->onClose();
}

void OptionsTradeController::onInit()
{
    BaseController::onInit();
    _initData();
}

void OptionsTradeController::onClose()
{
    if (_balanceTimer)
        Clock::instance().cancel(_balanceTimer);
    _unsubscribeSpotSymbolTicker();
    _unsubscribeSpotSymbolBalance();
    BaseController::onClose();
}

QString OptionsTradeController::displayPair() const { return optionsDisplayPair(_symbolName); }

QVariantList OptionsTradeController::periods() const
{
    QVariantList out;
    if (_optionsConfigs)
        for (const auto& c : *_optionsConfigs)
            out.append(QVariantMap{{QStringLiteral("label"), c.label()},
                                   {QStringLiteral("margin"), optionsProfitMargin(c.odds.value_or(QString()))}});
    return out;
}

int OptionsTradeController::selectedIndex() const
{
    if (!_optionsConfigs || !_selectedTime)
        return -1;
    for (int i = 0; i < _optionsConfigs->size(); ++i)
        if (_optionsConfigs->at(i).id == _selectedTime->id)
            return i;
    return -1;
}

QCoro::Task<> OptionsTradeController::_initData()
{
    auto& store = KeyValueStorage::instance();
    _orderTypeUp = store.getBool(orderTypeKey, true);
    _symbolName = store.getString(symbolKey, _symbolName);
    Q_EMIT orderTypeUpChanged();
    Q_EMIT symbolNameChanged();
    _miniKline.changeMiniKChartSymbol(QStringLiteral("1"), _symbolName);
    Loading::show();
    // Side by side; the overlay goes when all three have finished, whichever failed.
    auto symbol = _getSymbol(false);
    auto configs = _getOptionsConfig();
    auto assets = _getSpotAssets(false);
    try {
        co_await symbol;
    } catch (const std::exception& e) {
        qCWarning(lcOptions) << "symbol load failed:" << e.what();
    }
    try {
        co_await configs;
    } catch (const std::exception& e) {
        qCWarning(lcOptions) << "period load failed:" << e.what();
    }
    try {
        co_await assets;
    } catch (const std::exception& e) {
        qCWarning(lcOptions) << "balance load failed:" << e.what();
    }
    Loading::dismiss();
}

QCoro::Task<> OptionsTradeController::_getSymbol(bool showLoading)
{
    const QPointer<OptionsTradeController> self(this);
    if (showLoading)
        Loading::show();
    const auto data = co_await SpotMarketDataSource::get().firstNotEmpty();
    if (!self) {
        if (showLoading)
            Loading::dismiss();
        co_return;
    }
    const auto entry = data ? data->allSymbols.find(_symbolName) : SpotMarketEntryPtr();
    if (entry) {
        _spotSymbol = entry->symbol;
        _symbolTicker = entry->symbol.toTicker();
        // Before the first ticker frame the market's own 24-hour figures hold the last price.
        if (!_symbolTicker->c && entry->ticker.c)
            _symbolTicker = entry->ticker;
    } else {
        _spotSymbol.reset();
        _symbolTicker.reset();
    }
    Q_EMIT symbolTickerChanged();
    if (showLoading)
        Loading::dismiss();
}

QCoro::Task<> OptionsTradeController::_getOptionsConfig()
{
    const QPointer<OptionsTradeController> self(this);
    const auto configs = co_await OptionsRepository::getOptionsConfig();
    if (!self)
        co_return;
    _optionsConfigs = configs;
    Q_EMIT optionsConfigsChanged();
    if (!configs || configs->isEmpty())
        co_return;
    const qint64 stored = KeyValueStorage::instance().getInt(selectConfigKey, configs->front().id.value_or(0));
    _selectedTime = configs->front();
    for (const auto& c : *configs)
        if (c.id == stored)
            _selectedTime = c;
    Q_EMIT selectedTimeChanged();
}

QCoro::Task<> OptionsTradeController::_getSpotAssets(bool validateForm)
{
    const QPointer<OptionsTradeController> self(this);
    const auto assets = co_await BalanceService::spotAssets(cancelToken());
    if (!self)
        co_return;
    QString available = QStringLiteral("0");
    if (assets) {
        for (const auto& a : *assets) {
            if (a.currency.value_or(QString()).toLower() == settleCurrency) {
                available = a.availableAmount.value_or(QStringLiteral("0"));
                break;
            }
        }
    }
    _updateAvailableAmount(optionsAvailableText(StringDecimalExtension::toDecimalOrZero(available)), validateForm);
    _takeUsdtToken();
}

void OptionsTradeController::_updateAvailableAmount(const QString& text, bool validateForm)
{
    updateProperty(this, _availableText, text, &OptionsTradeController::availableTextChanged);
    if (validateForm && _amountText) {
        qCDebug(lcOptions) << ">>>>validateForm";
        handleAmountChanged(*_amountText);
    }
}

void OptionsTradeController::_updateSpotBalance()
{
    if (_balanceTimer)
        Clock::instance().cancel(_balanceTimer);
    _balanceTimer = Clock::instance().singleShot(
        balanceRefreshDelayMs,
        [this] {
            _balanceTimer = 0;
            AppErrorZone::run(_getSpotAssets(_amountText && !_amountText->isEmpty()));
        },
        this);
}

void OptionsTradeController::setSelectedTime(const OptionsConfig& config)
{
    _selectedTime = config;
    KeyValueStorage::instance().putInt(selectConfigKey, config.id.value_or(0));
    Q_EMIT selectedTimeChanged();
    if (_amountText)
        handleAmountChanged(*_amountText);
}

void OptionsTradeController::selectPeriod(int index)
{
    if (_optionsConfigs && index >= 0 && index < _optionsConfigs->size())
        setSelectedTime(_optionsConfigs->at(index));
}

void OptionsTradeController::setOrderType(bool up)
{
    KeyValueStorage::instance().putBool(orderTypeKey, up);
    updateProperty(this, _orderTypeUp, up, &OptionsTradeController::orderTypeUpChanged);
}

void OptionsTradeController::changeSymbol(const QString& name)
{
    const QString lower = name.toLower();
    if (lower.isEmpty() || lower == _symbolName)
        return;
    _symbolName = lower;
    Q_EMIT symbolNameChanged();
    if (_tickerSubscription) {
        _unsubscribeSpotSymbolTicker();
        _subscribeSpotSymbolTicker();
    }
    KeyValueStorage::instance().putString(symbolKey, _symbolName);
    AppErrorZone::run(_getSymbol(true));
    _miniKline.changeMiniKChartSymbol(QStringLiteral("1"), _symbolName);
    _updateSpotBalance();
}

void OptionsTradeController::toggleShowMiniKLine()
{
    _showMiniKLine = !_showMiniKLine;
    Q_EMIT showMiniKLineChanged();
}

void OptionsTradeController::handleAmountChanged(const QString& text)
{
    _amountText = text;
    _amountError.clear();
    auto done = [this](bool valid, QString error = {}) {
        _amountValid = valid;
        _amountError = std::move(error);
        Q_EMIT amountChanged();
    };
    if (text.isEmpty())
        return done(false);
    const Decimal amount = StringDecimalExtension::toDecimalOrZero(text);
    const Decimal lower = _selectedTime ? _selectedTime->minAmountDecimal().value_or(Decimal()) : Decimal();
    if (amount < lower) {
        const QString bound = _selectedTime->minAmount.value_or(QStringLiteral("0")) + settleCurrency.toUpper();
        return done(false, StringExt::format(LtRuntime::textByKey(QStringLiteral("options_min_order_amount")), {bound}));
    }
    const Decimal upper = _selectedTime ? _selectedTime->maxAmountDecimal().value_or(Decimal()) : Decimal();
    if (amount > upper) {
        const QString bound = (_selectedTime ? _selectedTime->maxAmount.value_or(QStringLiteral("0")) : QStringLiteral("0"))
                              + settleCurrency.toUpper();
        return done(false, StringExt::format(LtRuntime::textByKey(QStringLiteral("options_max_order_amount")), {bound}));
    }
    if (amount > StringDecimalExtension::toDecimalOrZero(_availableText))
        return done(false, LtRuntime::textByKey(QStringLiteral("options_tips_exceeding_available")));
    done(true);
}

QCoro::Task<std::optional<OptionsOrder>> OptionsTradeController::createOrder(QString amount, OptionsConfig config)
{
    // One order at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return std::nullopt;
    if (!_spotSymbol || !_spotSymbol->id) {
        // An order without its symbol would be refused or, worse, booked on another one.
        qCWarning(lcOptions) << "order not sent: the symbol has not loaded";
        // The tap must not vanish: say so and fetch the pair again.
        CommonSnackBar::showError(lt("COMMON_003"));
        AppErrorZone::run(_getSymbol(false));
        co_return std::nullopt;
    }
    OptionsCreateOrderReq req;
    req.symbolId = _spotSymbol->id;
    req.up = _orderTypeUp;
    req.configId = config.id.value_or(0);
    req.amount = amount;
    const QPointer<OptionsTradeController> self(this);
    RepoResult<OptionsOrder> order = co_await OptionsRepository::createOptionsOrder(req);
    if (order)
        co_return std::move(order).value();
    // The balance shows whether an order of unknown outcome was booked after all (it is read after a
    // refusal too), and the form takes no second order until it is in.
    if (self)
        co_await _getSpotAssets(false);
    order.error().showUnlessShown();
    co_return std::nullopt;
}

void OptionsTradeController::submit()
{
    if (!_amountValid || !_selectedTime || !_amountText)
        return;
    AppErrorZone::run([](OptionsTradeController* self, QString amount, OptionsConfig config) -> QCoro::Task<> {
        QPointer<OptionsTradeController> guard(self);
        const auto order = co_await self->createOrder(amount, config);
        if (!guard)
            co_return;
        if (!order)
            co_return;
        guard->_lastOrder = order;
        // The balance channel may be down: the paid amount shows from the balance read too.
        AppErrorZone::run(guard->_getSpotAssets(false));
        guard->handleAmountChanged(QString());
        Q_EMIT guard->amountCleared();
        Q_EMIT guard->orderCreated(order->id);
        guard->closePosition();
        guard->_position.clear();
        RoutePage content;
        content.component = QUrl(QStringLiteral("qrc:/App/features/trade/options/pages/OptionsPositionDetailDialog.qml"));
        content.properties.insert(QStringLiteral("controller"), QVariant::fromValue<QObject*>(guard.data()));
        content.properties.insert(QStringLiteral("order"), positionRow(*order));
        content.properties.insert(QStringLiteral("seconds"), countdownSeconds(config));
        BottomDialogOptions options;
        options.isScrollControlled = true;
        options.enableDrag = false;
        const QString title = LtRuntime::textByKey(QStringLiteral("options_position_details"));
        (void)co_await Navigation::await(QStringLiteral("OptionsPositionDetailDialog"), showBottomDialog(content, title, options));
    }(this, *_amountText, *_selectedTime));
}

void OptionsTradeController::onBalance(const SpotBalanceWs& balance)
{
    if (balance.c.toLower() != settleCurrency)
        return;
    _updateAvailableAmount(optionsAvailableText(balance.available()), _amountText && !_amountText->isEmpty());
}

void OptionsTradeController::onTicker(const SpotSymbolTicker& ticker)
{
    if (ticker.s && ticker.s->toLower() == _symbolName)
        _miniKline.updateNewPrice(ticker.c.value_or(Decimal()).toDouble());
    _symbolTicker = ticker;
    Q_EMIT symbolTickerChanged();
}

void OptionsTradeController::_subscribeSpotSymbolTicker()
{
    _unsubscribeSpotSymbolTicker();
    _tickerSubscription = SpotPublicWs::instance().subscribeTicker(
        [this](const SpotSymbolTicker& t) { onTicker(t); }, _symbolName, {});
    AppErrorZone::run(getTradeEntrust());
}

QCoro::Task<> OptionsTradeController::getTradeEntrust()
{
    // A guest has no open orders to draw.
    if (!UserSession::signedIn())
        co_return;
    QPointer<OptionsTradeController> self(this);
    const auto orders = co_await SpotTradeRepository().getTradeEntrust();
    if (!self || !orders || !UserSession::signedIn())
        co_return;
    _miniKline.updateSpotOpenOrders(*orders);
}

void OptionsTradeController::_unsubscribeSpotSymbolTicker()
{
    if (_tickerSubscription)
        SpotPublicWs::instance().unsubscribe(_tickerSubscription);
    _tickerSubscription.reset();
}

void OptionsTradeController::_subscribeSpotSymbolBalance()
{
    _unsubscribeSpotSymbolBalance();
    const auto* user = Get::tryFind<UserService>();
    const QString listenKey = user ? user->authToken().accessToken().value_or(QString()) : QString();
    _balanceSubscription = SpotPrivateWs::instance().subscribeBalance(
        listenKey, [this](const SpotBalanceWs& b) { onBalance(b); }, {});
    // Balances that moved while the socket was down were never pushed.
    if (_balanceSubscription)
        _balanceSubscription->onResubscribed = [this] {
            AppErrorZone::run(_getSpotAssets(_amountText && !_amountText->isEmpty()));
        };
}

void OptionsTradeController::_unsubscribeSpotSymbolBalance()
{
    if (_balanceSubscription)
        SpotPrivateWs::instance().unsubscribe(_balanceSubscription);
    _balanceSubscription.reset();
}

void OptionsTradeController::onWidgetCreate() { _subscribeSpotSymbolBalance(); }
void OptionsTradeController::onWidgetCreateOrVisible()
{
    // The first report is the creation: the balance is followed from then on.
    if (!_balanceSubscription)
        onWidgetCreate();
    _subscribeSpotSymbolTicker();
}
void OptionsTradeController::onWidgetInvisible() { _unsubscribeSpotSymbolTicker(); }
void OptionsTradeController::onWidgetDestroy() { _unsubscribeSpotSymbolBalance(); }
