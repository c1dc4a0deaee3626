/*
 * Runs the stake form in its two variants, from finding the product to placing the order. onInit
 * looks the product up, and productChanged then triggers the first summary request; typing an
 * amount requests a new summary after a short delay. Balances, user level and summary arrive
 * independently, so the view builders and the order checks have to cope with each one missing. An
 * order passes the invite gate, then orderRefusal, then submit, which allows one request at a
 * time. Coroutines that outlive a wait hold a QPointer to the controller and stop when it is gone.
 */
#include "features/finance/controller/finance_pledge_order_logic.h"
#include "features/finance/models/finance_response_error.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/number_format_extension.h"
#include "common/market/decimal_ext.h"
#include "common/market/market_rows.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "features/asset/repository/asset_repository.h"
#include "features/finance/apis/finance_common_repository.h"
#include "features/finance/finance_service.h"
#include "features/finance/utils/localized_string.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QPointer>

namespace {

// The flag exists only so that its initialiser runs at start-up and registers both forms'
// controllers.
const bool kFinancePledgeOrderLogicRegistered = [] {
    PageControllerRegistry::add<FinancePledgeOrderLogic>([] { return new FinancePledgeOrderLogic(); });
    PageControllerRegistry::add<FinancePledgeOrderLogic2>([] { return new FinancePledgeOrderLogic2(); });
    return true;
}();

/// The key's text with its printf-style mark filled.
QString ltWith(const char* key, const QString& value)
{
    // Catalogue texts use either mark, so both are tried: "Min %s" and "Min %1$s" with "10" both
    // give "Min 10". A text without a mark comes back unchanged.
    QString text = lt(key);
    return text.replace(QStringLiteral("%1$s"), value).replace(QStringLiteral("%s"), value);
}

const QString kRavu = QStringLiteral("RAVU");

} // namespace

namespace finance_order {

// Flattens the summary into the string map the auto balance sheet reads. The values are formatted
// here once, so the map is a snapshot that does not follow later summaries.
QVariantMap autoBalanceView(const FinanceOrderSummery& summary, const QString& coin)
{
    const QString level = LocalizedString::local(QStringLiteral("用户等级"), QStringLiteral("finance_user_level"));
    const QString desc = LtRuntime::messageByKey(QStringLiteral("finance_order_auto_balance_desc"), {level});
    // A translation without a line break keeps its one paragraph.
    const qsizetype cut = desc.indexOf(u'\n');
    // The description is split at its first line break only: "A\nB\nC" gives "A" as `first` and
    // "B\nC" as `second`. The +1 in mid() drops the break itself.
    return {{"title", LocalizedString::local(QStringLiteral("自动平衡说明"), QStringLiteral("finance_order_auto_balance_title"))},
            {"sellLabel", LocalizedString::local(QStringLiteral("预计卖出"), QStringLiteral("finance_order_auto_balance_sell")) + coin},
            {"sell", summary.reckonSellCoinAmountFormat(coin)},
            {"buyLabel", LocalizedString::local(QStringLiteral("预计买入RAVU"), QStringLiteral("finance_order_auto_balance_buy"))},
            {"buy", summary.reckonBuyQvAmountFormat()},
            {"feeLabel", LocalizedString::local(QStringLiteral("交易手续费率"), QStringLiteral("finance_order_auto_balance_fee_rate"))},
            {"fee", summary.reckonFeeRatePercent()},
            {"level", level},
            {"first", cut < 0 ? desc : desc.left(cut)},
            {"second", cut < 0 ? QString() : desc.mid(cut + 1)},
            {"feeRates", QVariantMap{{QStringLiteral("url"), SpeedTestDomainManager::instance().getH5Url(QStringLiteral("/fees"))},
                                     {QStringLiteral("title"), LtRuntime::textByKey(QStringLiteral("trade_vip_fee"))}}}};
}

// Caps the RAVU to stake at what the account holds: 120 wanted with 80 held shows 80, while 50
// wanted with 80 held shows 50. The chosen string is returned untouched, so formatting is left to
// the caller.
QString shownQvAmount(const FinanceOrderSummery& summary, const QString& ravuBalance)
{
    const Decimal wanted = StringDecimal::decimal(summary.actualStakingQvAmount);
    const Decimal held = StringDecimal::decimal(ravuBalance);
    return wanted > held ? ravuBalance : summary.actualStakingQvAmount;
}

QStringList summaryLabels()
{
    // Position carries the meaning here, title first and then the rows, so a label cannot be moved
    // or inserted without changing the page that reads the list.
    return {LocalizedString::local(QStringLiteral("质押总结"), QStringLiteral("finance_pledge_summary")),
            LocalizedString::local(QStringLiteral("质押比例"), QStringLiteral("finance_order_summary_ratio")),
            LocalizedString::local(QStringLiteral("质押数量"), QStringLiteral("finance_order_summary_amount")),
            LocalizedString::local(QStringLiteral("质押价值"), QStringLiteral("finance_order_summary_value")),
            LocalizedString::local(QStringLiteral("预期每日收益"), QStringLiteral("finance_order_summary_daliy_income")),
            LocalizedString::local(QStringLiteral("预期收益总计"), QStringLiteral("finance_order_summary_total_income"))};
}

} // namespace finance_order

FinancePledgeOrderLogic::FinancePledgeOrderLogic(Form form, QObject* parent)
    : BaseController(parent), _form(form), _orderConfig{true, form == Form::second ? kRavu : QStringLiteral("USDT")}
{
    // One amount input per form, found by type by the amount entry.
    _validation = Get::put(new ValidationController());
    // Every text change, typed or set by this class, comes through amountChanged, so clearing or
    // filling the input also restarts the summary delay.
    connect(_validation, &ValidationController::textChanged, this, &FinancePledgeOrderLogic::amountChanged);
    // Connected before onInit adds its own productChanged handler, so the product card is brought
    // up to date before the summary request starts.
    connect(this, &FinancePledgeOrderLogic::productChanged, this, [this] {
        updateProperty(this, _announcedProduct, productView(), &FinancePledgeOrderLogic::productViewChanged);
    });
}

FinancePledgeOrderLogic::~FinancePledgeOrderLogic()
{
    // Another form may have registered its own controller in the meantime; only the one this form
    // put there is removed, otherwise the newer form would lose its input.
    if (Get::tryFind<ValidationController>() == _validation)
        Get::remove<ValidationController>({}, true);
}

void FinancePledgeOrderLogic::readArguments(const QVariant& arguments)
{
    // Keeps onInit from reading the router's arguments over the ones given here.
    _argumentsRead = true;
    const QVariantMap map = arguments.toMap();
    // A missing id stays empty, which lookupProduct and refreshProduct both treat as "any
    // product".
    _productId = map.value(QStringLiteral("productId")).toString();
    // A missing coin and an empty one are handled alike: `{"coin": ""}` gives RAVU on the second
    // form and USDT on the first.
    _orderConfig.symbol = map.contains(QStringLiteral("coin")) && !map.value(QStringLiteral("coin")).toString().isEmpty()
                  ? map.value(QStringLiteral("coin")).toString()
                  : (_form == Form::second ? kRavu : QStringLiteral("USDT"));
}

void FinancePledgeOrderLogic::onInit()
{
    BaseController::onInit();
    if (!_argumentsRead)
        readArguments(Router::instance().arguments());
    // Has to be connected before the lookup below starts, because the productChanged that
    // refreshProduct emits is what requests the first summary.
    connect(this, &FinancePledgeOrderLogic::productChanged, this, [this] { AppErrorZone::run(fetchOrderSummery()); });
    const std::optional<RouteInfo> route = Router::instance().top();
    // The key is taken now, while this form should be the top route; after the lookup a dialog may
    // lie above it. Zero means the top route is not this form, and then nothing is closed.
    const quint64 routeKey = route && route->name == routeName() ? route->key : 0;
    // The pointer and the key are passed as parameters, not captured: the lambda object dies at
    // the end of this statement, while the coroutine frame keeps its parameters until it finishes.
    AppErrorZone::run([](QPointer<FinancePledgeOrderLogic> self, quint64 routeKey) -> QCoro::Task<> {
        co_await self->lookupProduct();
        if (!self)
            co_return;
        self->refreshProduct();
        // Without a product there is nothing to stake: the form closes at once, also from under a
        // dialog of its own.
        if (!self->_product && routeKey != 0)
            Router::instance().removeRouteByKey(routeKey);
    }(QPointer<FinancePledgeOrderLogic>(this), routeKey));
    AppErrorZone::run(checkFinanceAccountOpenDialog());
    AppErrorZone::run(fetchUserInfo());
    AppErrorZone::run(fetchSymbolBalance(_orderConfig.symbol));
}

void FinancePledgeOrderLogic::onClose()
{
    // Neither a pending summary request nor a change of the shared product may reach the form once
    // it has closed.
    _summeryTimer.cancel();
    disconnect(_productWatch);
    BaseController::onClose();
}

QCoro::Task<> FinancePledgeOrderLogic::lookupProduct()
{
    QPointer<FinancePledgeOrderLogic> self(this);
    FinanceService* service = FinanceService::find();
    // The coin list is shared through the service, so it is fetched only while empty. A failed
    // fetch leaves it empty and does not stop the product lookup.
    if (service && service->coinList().isEmpty()) {
        const auto coins = co_await FinanceCommonRepository::fetchFinanceCoinList(FinanceCoinListReq{{}, 1, 100});
        // The service is looked up again after the wait, since it may have been removed meanwhile;
        // the pointer from before the wait must not be reused.
        if (coins && (service = FinanceService::find()))
            service->setCoinList(coins->records.value_or(QList<FinanceCoinModel>()));
    }
    const auto list = co_await FinanceCommonRepository::fetchFinanceProductList();
    if (!self || !list)
        co_return;
    for (const FinanceProductListEntry& e : *list) {
        // The first match wins, and with no id asked for that is the first entry of the list. If
        // nothing matches, no product is stored here and refreshProduct decides what the form
        // holds.
        if (_productId.isEmpty() || e.product.id == _productId) {
            FinanceProductModel model{e.product, e.config};
            // With a service the product goes into the shared record and refreshProduct copies it
            // from there. Without one this form's own members are the only place for it.
            if ((service = FinanceService::find())) {
                service->setProductModel(model);
            } else {
                _product = e.product;
                _productConfig = e.config;
            }
            break;
        }
    }
}

void FinancePledgeOrderLogic::refreshProduct()
{
    if (FinanceService* service = FinanceService::find()) {
        // The shared record may still hold the product an earlier form staked in; only the asked one counts.
        const FinanceProductModel& model = service->productModel();
        // If the form was opened for product "7" and the record holds "3", `asked` is false and
        // both members are cleared, so the form counts as having no product.
        const bool asked = model.product && (_productId.isEmpty() || model.product->id == _productId);
        _product = asked ? model.product : std::nullopt;
        _productConfig = asked ? model.config : std::nullopt;
        // Drops the watch of an earlier call first, so that repeated refreshes do not stack
        // handlers.
        disconnect(_productWatch);
        // A later change of the record clears what this form took from it.
        _productWatch = connect(service, &FinanceService::productModelChanged, this, [this] {
            _product.reset();
            _productConfig.reset();
            Q_EMIT productChanged();
        });
    }
    // Emitted without a product too: the card then falls back to its empty state, and
    // fetchOrderSummery returns without asking.
    Q_EMIT productChanged();
}

QCoro::Task<> FinancePledgeOrderLogic::fetchUserInfo()
{
    return loadEarnUserLevel(this, [this](const ResponseUserLevel& level) {
        _userLevel = level;
        Q_EMIT userLevelChanged();
    });
}

// The coin is taken by value because the coroutine needs it again after several waits, when the
// caller's string may be gone or hold another coin.
QCoro::Task<> FinancePledgeOrderLogic::fetchSymbolBalance(QString coin)
{
    QPointer<FinancePledgeOrderLogic> self(this);
    const std::optional<QString> coinBalance = co_await FinanceCommonRepository::fetchFinanceAccountTransBalance(coin);
    if (!self)
        co_return;
    const std::optional<QString> ravuBalance = co_await FinanceCommonRepository::fetchFinanceAccountTransBalance(kRavu);
    // The two balances are stored together or not at all; if either request fails, the previous
    // pair stays on show.
    if (!self || !coinBalance || !ravuBalance)
        co_return;
    _symbolBalance = FinanceOrderSymbolBalance{*coinBalance, *ravuBalance};
    Q_EMIT balanceChanged();
    Q_EMIT summaryChanged(); // the RAVU shown is capped by the balance
    if (_form == Form::first)
        co_return;
    const std::optional<SpotAsset> spot = co_await AssetRepository::instance().getSpotAsset(coin);
    if (!self)
        co_return;
    // A failed request and an asset without an available amount both end up as "0.00".
    const QString available = spot ? spot->availableAmount.value_or(QString()) : QString();
    _spotAvailable = available.isEmpty()
                         ? QStringLiteral("0.00")
                         : DecimalNumberFormatExtension::formatDown(StringDecimal::decimal(available), 2, true);
    Q_EMIT balanceChanged();
}

QCoro::Task<> FinancePledgeOrderLogic::fetchOrderSummery()
{
    if (!_product || !_product->hasId())
        co_return;
    QPointer<FinancePledgeOrderLogic> self(this);
    // The amount is read before the wait, and `empty` describes the request that was sent, not
    // what the input holds when the answer arrives.
    const QString amount = _validation->textValue();
    const bool empty = amount.isEmpty();
    RequestOrderSummary req;
    req.productId = _product->id;
    // The first form prices one unit while nothing is typed, the second nothing.
    req.coinAmount = empty ? (_form == Form::second ? QStringLiteral("0") : QStringLiteral("1")) : amount;
    req.coin = _orderConfig.symbol;
    const FinanceOrderSummery answer = co_await FinanceCommonRepository::fetchFinanceOrderSummary(req);
    if (!self)
        co_return;
    // A one-unit or zero request's amounts are not the user's: only prices, rates and times stay.
    setSummary(empty ? answer.pricesOnly(_form == Form::second) : answer);
}

void FinancePledgeOrderLogic::setSummary(std::optional<FinanceOrderSummery> summary)
{
    _orderSummery = std::move(summary);
    Q_EMIT summaryChanged();
}

void FinancePledgeOrderLogic::checkValue()
{
    const QString text = _validation->text();
    if (text.isEmpty() || !_orderSummery || !_productConfig)
        return;
    // An amount or maximum that does not parse, or a maximum of zero or less, means no cap. With a
    // maximum of 1000, typing 1500 turns the text into 1000, and exactly 1000 is left alone.
    const std::optional<Decimal> amount = Decimal::parse(text);
    const std::optional<Decimal> max = Decimal::parse(_productConfig->maxAmount);
    if (!amount || !max || *max <= Decimal())
        return;
    if (*amount > *max)
        _validation->setText(max->toPlainString());
}

void FinancePledgeOrderLogic::amountChanged()
{
    checkValue();
    // The value line under the amount follows the text at once; the summary comes later.
    Q_EMIT summaryChanged();
    // Each change cancels the previous timer, so a burst of typing sends one request,
    // `summaryDelayMs` after the last change.
    _summeryTimer.cancel();
    _summeryTimer = Timer::singleShot(
        summaryDelayMs, [this] { AppErrorZone::run(fetchOrderSummery()); }, this);
}

void FinancePledgeOrderLogic::setAutoReorder(bool on)
{
    updateProperty(this, _orderConfig.autoReorder, on, &FinancePledgeOrderLogic::autoReorderChanged);
}

void FinancePledgeOrderLogic::setInviteCode(const QString& code)
{
    updateProperty(this, _inviteCode, code, &FinancePledgeOrderLogic::inviteCodeChanged);
}

int FinancePledgeOrderLogic::amountDecimals() const
{
    return FinanceService::precisionOf(_orderConfig.symbol);
}

QString FinancePledgeOrderLogic::formText(const QString& key) const
{
    if (_form == Form::second)
        return lt(key);
    return stakeFormText(key);
}

void FinancePledgeOrderLogic::order()
{
    // Until the user level has loaded, the user counts as having no inviter. With an inviter code
    // to bind, the order continues in orderAfterBindInviteCode, otherwise directly in orderNow.
    orderPastInviteGate(_userLevel && _userLevel->hasParent, _inviteCode, _shake, [this] { return orderNow(); },
                        [this](QString code) { return orderAfterBindInviteCode(std::move(code)); },
                        formText(QStringLiteral("finance_order_invite_hint")));
}

QCoro::Task<> FinancePledgeOrderLogic::orderAfterBindInviteCode(QString code)
{
    const bool second = _form == Form::second;
    const std::function<QString(const std::optional<ApiResponse>&)> refusal =
        [second](const std::optional<ApiResponse>& envelope) {
            // The second form takes its message from the response when there is one; the first
            // form, and any failure without a response, use the common invite code text.
            return envelope && second ? FinanceApiResponse::financeErrorMsg(*envelope) : inviteCodeRefusal(envelope);
        };
    const bool bound = co_await bindInviteCode(this, code, refusal);
    if (!bound)
        co_return;
    // The level is reloaded in the background so the new inviter shows up in it; the order does
    // not wait for that.
    AppErrorZone::run(fetchUserInfo());
    co_await orderNow();
}

// Returns the text to show, or nothing when the order may go out. The checks run from general to
// specific and the first failure wins, so an amount above the balance is reported before one below
// the minimum.
std::optional<QString> FinancePledgeOrderLogic::orderRefusal() const
{
    const QString amountText = _validation->textValue();
    const Decimal amount = StringDecimal::decimal(amountText);
    const QString enterAmount = LocalizedString::local(QStringLiteral("请输入质押数量"), QStringLiteral("finance_order_tip_input_amount"));
    if (amountText.isEmpty() || amount <= Decimal())
        return enterAmount;
    // Balances that have not loaded refuse the order as well. Staking the exact balance is
    // allowed.
    if (!_symbolBalance || amount > StringDecimal::decimal(_symbolBalance->coinBalance))
        return LocalizedString::local(QStringLiteral("可用余额不足"), QStringLiteral("finance_order_tip_balance"));
    if (_form == Form::first) {
        // The first form needs a summary with a positive QV amount; it has no minimum check here.
        if (!_orderSummery || StringDecimal::decimal(_orderSummery->qvAmount) <= Decimal())
            return LocalizedString::local(QStringLiteral("QV质押数量有误"), QStringLiteral("finance_order_tip_ravu_amount"));
        return std::nullopt;
    }
    // Before the first summary there is no minimum to check against: the order waits for it.
    if (!_orderSummery)
        return enterAmount;
    // Only less than the minimum is refused: with a minimum of 10, an amount of 9.99 gets the
    // message and 10 passes.
    if (amount < StringDecimal::decimal(_orderSummery->minStakingCoinAmount))
        return ltWith("str_finance_min_stake_amount", _orderSummery->minStakingCoinAmountFormat(_orderConfig.symbol));
    return std::nullopt;
}

QCoro::Task<> FinancePledgeOrderLogic::orderNow()
{
    // Checked before the refusal, so a second tap during a running order stays silent instead of
    // showing an error.
    if (_submit.busy())
        co_return;
    if (const auto refusal = orderRefusal()) {
        CommonSnackBar::showError(*refusal);
        co_return;
    }
    co_await submit();
}

QCoro::Task<> FinancePledgeOrderLogic::submit()
{
    // Checked again because submit must hold its own rule, whichever way it is reached.
    if (!_product || _submit.busy())
        co_return;
    QPointer<FinancePledgeOrderLogic> self(this);
    // One stake at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    RequestFinanceStakeOrderModel req;
    req.productId = _product->id;
    req.coin = _orderConfig.symbol;
    req.amount = _validation->textValue();
    req.autoMake = _orderConfig.autoReorder;
    const RepoResult<QJsonValue> staked = co_await FinanceCommonRepository::fetchFinanceStakeOrder(req);
    if (!self)
        co_return;
    // Released as soon as the answer is in, before it is judged, so a refused stake can be tried
    // again.
    hold.release();
    if (!stakeTaken(staked, [this] { AppErrorZone::run(fetchSymbolBalance(_orderConfig.symbol)); })) {
        // The back end asks for an inviter although the loaded level says there is one. Clearing
        // the flag makes the next order go through the invite gate instead of failing the same way
        // again.
        if (inviterAsked(staked) && _userLevel && _userLevel->hasParent) {
            _userLevel->hasParent = false;
            Q_EMIT userLevelChanged();
        }
        co_return;
    }
    const QString orderId = staked->toObject().value(QLatin1String("orderId")).toString();
    _validation->setText({});
    // Has to follow setText: clearing the input runs amountChanged, which starts the timer
    // cancelled here. The summary is reset locally just below, so that request is not needed.
    _summeryTimer.cancel();
    // The form starts over: the last stake's amounts go with its text, its prices and rates stay.
    if (_orderSummery)
        setSummary(_orderSummery->pricesOnly(_form == Form::second));
    AppErrorZone::run(fetchSymbolBalance(_orderConfig.symbol));
    Q_EMIT ordered(orderId);
    // If the level never loaded, the success dialog still opens, with an empty invite code and
    // link.
    const ResponseUserLevel level = _userLevel.value_or(ResponseUserLevel{});
    showFinancePledgeOrderSuccess(level.inviteCode.value_or(QString()), level.link.value_or(QString()));
}

QCoro::Task<> FinancePledgeOrderLogic::toTransferPage(bool useCoin)
{
    QPointer<FinancePledgeOrderLogic> self(this);
    const RouteParameters params{{QStringLiteral("toAccount"), QStringLiteral("FINANCE")},
                                 {QStringLiteral("coin"), useCoin ? _orderConfig.symbol : kRavu}};
    // Resumes when the awaited navigation ends; the balances are then read again, whether or not
    // anything was transferred.
    co_await Router::instance().toNamed(QStringLiteral("/transfer"), {}, params);
    if (self)
        co_await fetchSymbolBalance(_orderConfig.symbol);
}

void FinancePledgeOrderLogic::chooseCoin(const QString& coin)
{
    if (coin.isEmpty())
        return;
    // The order matters: the symbol and the cleared text have to be in place before the two
    // requests, which read them as they start. Otherwise the old amount would be priced in the new
    // coin. The direct summary request also spares the new coin the typing delay.
    _orderConfig.symbol = coin;
    Q_EMIT symbolChanged();
    _validation->setText({});
    AppErrorZone::run(fetchSymbolBalance(coin));
    AppErrorZone::run(fetchOrderSummery());
}

void FinancePledgeOrderLogic::openCoinSheet()
{
    // Closed without a row: the coin and the typed amount stay.
    openStakeCoinSheet(this, [this](const QString& coin) { chooseCoin(coin); });
}

void FinancePledgeOrderLogic::transfer(bool useCoin)
{
    AppErrorZone::run(toTransferPage(useCoin));
}

void FinancePledgeOrderLogic::fillAll()
{
    // Does nothing until the balances have loaded. Setting the text goes through amountChanged
    // like typing, so the product maximum applies here too.
    if (_symbolBalance)
        _validation->setText(DecimalNumberFormatExtension::formatDown(StringDecimal::decimal(_symbolBalance->coinBalance),
                                                                      amountDecimals(), false));
}

void FinancePledgeOrderLogic::openFlow()
{
    // Without a summary the arguments stay an invalid QVariant, which the flow page reads as an
    // empty map and shows with blank times.
    QVariant args;
    if (_orderSummery)
        args = _orderSummery->toJson().toVariantMap();
    Navigation::open(QStringLiteral("/finance/pledge/flow2"), args);
}

FinanceOrderProductView FinancePledgeOrderLogic::productView() const
{
    // The defaults for days and tag are set before the early return, so the card has them even
    // without a product.
    FinanceOrderProductView v;
    v.held = _product.has_value();
    v.days = QStringLiteral("0");
    v.tag = lt("str_finance_activity_rewards");
    if (!_product)
        return v;
    v.apy = _form == Form::second ? _product->apyWithActivity() : _product->apyYear();
    v.dailyRate = _product->dailyRateStr();
    v.stakeDays = _product->stakeDaysStr();
    // The model can hold the literal text "null" for the days; the "0" set above then stays.
    if (_product->stakeDays != QLatin1String("null"))
        v.days = _product->stakeDays;
    v.name = _product->productName.value_or(QString());
    if (_product->isNew)
        v.tag = lt("str_finance_for_new_user");
    return v;
}

QString FinancePledgeOrderLogic::kvrtTip() const
{
    // An empty string means there is no tip: it is shown only for a product with a free quota
    // above zero.
    if (!_product || !_product->freeQuota || *_product->freeQuota <= 0)
        return {};
    return ltWith("str_finance_pledge_kvrt_daily_tips", _product->kvrtRate());
}

FinanceOrderBalanceView FinancePledgeOrderLogic::balanceView() const
{
    const FinanceOrderSymbolBalance b = _symbolBalance.value_or(FinanceOrderSymbolBalance{});
    return {LocalizedString::scaleFormat(b.coinBalance, _orderConfig.symbol) + u' ' + _orderConfig.symbol,
            LocalizedString::scaleFormat(b.ravuBalance, kRavu) + u' ' + kRavu, _spotAvailable + u' ' + _orderConfig.symbol};
}

FinanceOrderSummaryView FinancePledgeOrderLogic::summaryView() const
{
    // A blank summary stands in until the first answer, so every formatter below has something to
    // work on.
    const FinanceOrderSummery s = _orderSummery.value_or(FinanceOrderSummery::fromJson(std::nullopt));
    // Before the first summary the minimum reads as zero at the coin's decimals ("0.00USDT").
    const QString min = s.minStakingCoinAmountFormat(_orderConfig.symbol);
    const QString amount = _validation->textValue();
    const bool usdt = _orderConfig.symbol.compare(QLatin1String("USDT"), Qt::CaseInsensitive) == 0;
    // The capped amount is also what the QV value below is worked out from, so amount and value
    // stay in step when the balance is short.
    const QString qv = finance_order::shownQvAmount(s, _symbolBalance.value_or(FinanceOrderSymbolBalance{}).ravuBalance);
    // The tip's amount is wrapped so the page can set it in the primary colour.
    const QString buy = QStringLiteral("\u0001") + s.reckonBuyQvAmountFormat() + QStringLiteral("\u0002");
    FinanceOrderSummaryView v;
    v.buyTip = _form == Form::second
                   ? LtRuntime::messageByKey(QStringLiteral("str_finance_auto_buy_tip"), {buy}) + QChar(0x3000)
                   : LtRuntime::messageByKey(QStringLiteral("finance_order_auto_buy_tip"), {buy, s.pledgeRateFormat(_orderConfig.symbol)})
                         + QStringLiteral("  ");
    v.qty = _form == Form::second ? s.pledgeQvFormat() : s.pledgeAmountFormat(_orderConfig.symbol);
    v.ratio = s.pledgeRateFormat(_orderConfig.symbol, false);
    v.daily = s.dailyProduceFormat();
    v.value = s.stakeValueAmountFormat();
    v.total = s.totalProduceFormat();
    v.quota = s.expectEquityQuota + QStringLiteral(" KVRT");
    if (_form != Form::second)
        v.labels = finance_order::summaryLabels();
    v.minHint = min + u' ' + formText(QStringLiteral("finance_order_min_stake_amount"));
    v.needBuy = s.isNeedBuyQv;
    // The value line stays empty while nothing is typed and for USDT in any letter case. It uses
    // the current text with the last summary's price, so it moves before the new summary arrives.
    if (!amount.isEmpty() && !usdt) {
        v.valueLine = s.coinUsdtValueFormat(amount);
        v.valuePrice = s.coinPriceFormat(_orderConfig.symbol);
    }
    v.qvAmount = LocalizedString::scaleFormat(qv, QStringLiteral("qv"));
    // Tests the summary's own amount, not the capped one: without a staking amount from the back
    // end, value and price stay blank.
    if (!s.actualStakingQvAmount.isEmpty()) {
        v.qvValue = s.qvUsdtValueFormat(qv);
        v.qvPrice = s.qvPriceFormat();
    }
    return v;
}

QString FinancePledgeOrderLogic::routeName() const
{
    // onInit compares this with the top route's name to find the form's route key, so it has to
    // equal the name the page is opened under; otherwise a form without a product stays open.
    return _form == Form::second ? QStringLiteral("/finance/pledge/order2") : QStringLiteral("/finance/pledge/order");
}

void FinancePledgeOrderLogic::openAutoBalance()
{
    const FinanceOrderSummery s = _orderSummery.value_or(FinanceOrderSummery::fromJson(std::nullopt));
    // The map is built when the sheet opens, so a summary that arrives while it is showing does
    // not change it.
    const RoutePage sheet{QUrl(QStringLiteral("qrc:/App/features/finance/widgets/FinancePledgeOrderAutoBalanceSheet.qml")),
                          {{QStringLiteral("view"), finance_order::autoBalanceView(s, _orderConfig.symbol)}}};
    AppErrorZone::run([](RoutePage sheet) -> QCoro::Task<> { co_await Router::instance().bottomSheet(sheet); }(sheet));
}

// The leading :: in the body selects the free function of the same name; without it the method
// would call itself endlessly.
void FinancePledgeOrderLogic::showAutoReorderTip()
{
    ::showAutoReorderTip();
}

