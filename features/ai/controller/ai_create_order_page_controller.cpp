#include "features/ai/controller/ai_create_order_helpers.h"

#include "common/extensions/string_ext.h"
#include "common/utils/navigation.h"
#include "features/ai/controller/choose_coupons_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/constant/h5_path.h"
#include "common/extensions/number_format_extension.h"
#include "common/repository/token_repository.h"
#include "common/service/analytics_service.h"
#include "common/service/currency_service.h"
#include "common/utils/common_util.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/controller/ai_help.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/utils/ai_figures.h"
#include "features/ai/widgets/ai_share_posters.h"
#include "features/ai/widgets/ai_subscription_dialogs.h"
#include "features/asset/repository/asset_repository.h"
#include "features/trade/common/apis/kline_settings_local_repository.h"
#include "features/activity/api/signup_bonus_repository.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "features/trade/common/apis/spot_repository.h"
#include "common/widgets/alert.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <map>

Q_LOGGING_CATEGORY(lcAiCreateOrder, "ravu.ai.createOrder")

namespace {

const bool kAiCreateOrderPageControllerRegistered =
    PageControllerRegistry::add<AiCreateOrderPageController>([] { return new AiCreateOrderPageController(); });

} // namespace

using namespace ai_create_order;

AiCreateOrderPageController::AiCreateOrderPageController(QObject* parent) : BaseController(parent)
{
}

void AiCreateOrderPageController::addPaymentAccounts()
{
    for (int id : {0, 1}) {
        AiPayEntry e;
        e.id = id;
        e.name = id == 0 ? lt("ai_msg_spot_account") : lt("ai_msg_ai_account");
        e.bizType = QStringLiteral("0");
        e.isSelected = true;
        _accountList.append(e);
    }
}

void AiCreateOrderPageController::setStepDelayForTest(int ms)
{
    stepDelayMs = ms;
}

void AiCreateOrderPageController::readArguments(const QVariant& arguments)
{
    const QVariantMap args = arguments.toMap();
    const QVariant product = args.value(QStringLiteral("mProductId"));
    const QVariant coupon = args.value(QStringLiteral("couponId"));
    // An absent argument reads as "null", which matches no coupon.
    _productId = product.isValid() && !product.isNull() ? product.toString() : QStringLiteral("null");
    _selectedCouponId = coupon.isValid() && !coupon.isNull() ? coupon.toString() : QStringLiteral("null");
}

void AiCreateOrderPageController::onInit()
{
    BaseController::onInit();
    _payAccountType = -1;
    // The signal chart draws with the user's saved chart settings.
    KlineSettingsLocalRepository::initKLineConfiguration();
    if (_productId.isEmpty())
        readArguments(Router::instance().arguments());
    addPaymentAccounts();
    QPointer<AiCreateOrderPageController> self(this);
    AppErrorZone::run([](QPointer<AiCreateOrderPageController> me) -> QCoro::Task<> {
        std::optional<AiOrderOverviewEntity> overview = co_await AiRepository::getProductOverview();
        if (me && overview) {
            me->_overview = std::move(overview);
            Q_EMIT me->overviewChanged();
        }
    }(self));
    AppErrorZone::run(getProductDetail(_productId));
    AppErrorZone::run(getUserInviteFather());
    AppErrorZone::run(getSpotAssets());
    AppErrorZone::run([](QPointer<AiCreateOrderPageController> me) -> QCoro::Task<> {
        std::optional<AiAssessmentInfoEntity> a = co_await AiRepository::aiProductAiAssessment();
        if (me && a) {
            me->_assessment = std::move(a);
            me->publishAssessment();
        }
    }(self));
    AppErrorZone::run(refreshTradeSignals());
    AppErrorZone::run(fetchAiSignalKline());
    AppErrorZone::run(fetchAiSignalStats());
    AppErrorZone::run(_checkNewUserInfoRegister(true));
    AppErrorZone::run(_checkUserIsRecharge());
    // The page's view event follows its controller's start.
    if (!_productId.isEmpty() && _productId != QLatin1String("null"))
        logEvent(QStringLiteral("vevoz_detail_view"), {{QStringLiteral("vevoz_id"), _productId}});
}

void AiCreateOrderPageController::setLoadState(int s)
{
    updateProperty(this, _loadState, s, &AiCreateOrderPageController::loadStateChanged);
}

void AiCreateOrderPageController::setPlacingStatus(const QString& s)
{
    updateProperty(this, _placingStatus, s, &AiCreateOrderPageController::placingStatusChanged);
}

void AiCreateOrderPageController::setInfoExpanded(bool v)
{
    updateProperty(this, _isInfoExpanded, v, &AiCreateOrderPageController::infoExpandedChanged);
}

QStringList AiCreateOrderPageController::sectionTitles() const
{
    return {lt("ai_msg_ai_evaluation"), lt("ai_msg_investment_rules")};
}

void AiCreateOrderPageController::setTabIndex(int index)
{
    if (index == _tabIndex)
        return;
    if (index == 1)
        logEvent(QStringLiteral("vevoz_rule_click"));
    const bool wasRules = isRulesTabSelected();
    _tabIndex = index;
    Q_EMIT tabIndexChanged();
    if (isRulesTabSelected() != wasRules)
        Q_EMIT isRulesTabSelectedChanged();
}

void AiCreateOrderPageController::setAutoRenewal(bool v)
{
    if (assignIfChanged(_autoRenewal, v))
        publishForm();
}

void AiCreateOrderPageController::tapAutoRenewal()
{
    if (!_autoRenewal) {
        setAutoRenewal(true);
        return;
    }
    // Turning it off can cost the reinvested earnings: the user confirms by waiving them.
    QPointer<AiCreateOrderPageController> self(this);
    AlertOptions o;
    o.title = lt("tips");
    o.content = lt("finance_cancel_reinvestment_warning");
    o.negativeText = lt("finance_give_up_profit");
    o.positiveOnPressed = [] { Router::instance().closeDialog(); };
    o.negativeOnPressed = [self] {
        const QPointer<AiCreateOrderPageController> me = self;
        Router::instance().closeDialog();
        if (me)
            me->setAutoRenewal(false);
    };
    AppErrorZone::run([](AlertOptions options) -> QCoro::Task<> { co_await showBasicDialog(lt("finance_continue_reinvestment"), options); }(o));
}

void AiCreateOrderPageController::explainAutoRenewal()
{
    ai_help::explain(lt("ai_text_auto_reinvest"), lt("ai_text_auto_reinvest_1_2_3"), lt("ok"));
}

void AiCreateOrderPageController::setAmountText(const QString& text)
{
    updateProperty(this, _amountText, text, &AiCreateOrderPageController::amountTextChanged);
}

void AiCreateOrderPageController::setAmountTextByUser(const QString& text)
{
    if (text == _amountText)
        return;
    setAmountText(text);
    amountChange();
}

void AiCreateOrderPageController::setAmountFocused(bool focused)
{
    if (focused == _amountFocused)
        return;
    _amountFocused = focused;
    if (!focused && !_amountText.trimmed().isEmpty())
        logEvent(QStringLiteral("vevoz_input_click"), {{QStringLiteral("input_type"), selectedCoinName()}});
    Q_EMIT amountFocusedChanged();
}

QString AiCreateOrderPageController::amountHint() const
{
    if (isFundingCouponSelected())
        return lt("ravu_transfer_single_payee_limit").replace(QStringLiteral("%1$s"), fundingMinOrderAmountText());
    return QStringLiteral("≥ ") + _minAmountInCoin;
}

void AiCreateOrderPageController::applyProduct(const ProductListItems& product)
{
    _productDetail = product;
    _productId = product.id.text();
    _isMintProduct = product.productType.integer().value_or(-1) == 1;
    _showMintAmount = _isMintProduct;
    _minQuantity = product.minQuantity.text();
    _hasMinQuantity = bool(product.minQuantity);
    _hostingPeriodText = product.hostingPeriod.text().isEmpty() ? QStringLiteral("0") : product.hostingPeriod.text();
    const std::optional<Decimal> rate = product.dailyReturnRate.decimal();
    _annualRateText = rate ? DecimalNumberFormatExtension::format((*rate * Decimal(365)).round(2), 2, 2) : QStringLiteral("--");
    setLoadState(LoadState::State_Success);
    publishProduct();
    publishForm();
}

void AiCreateOrderPageController::setCouponsForTest(const QList<CouponItemEntity>& coupons)
{
    _coupons = coupons;
    _hasCoupons = !coupons.isEmpty();
}

QCoro::Task<> AiCreateOrderPageController::getProductDetail(QString productId)
{
    QPointer<AiCreateOrderPageController> self(this);
    std::optional<ProductListItems> product;
    try {
        product = co_await AiRepository::productDetail(productId);
    } catch (const AiFormatError&) {
        product.reset();
    }
    if (!self)
        co_return;
    if (!product) {
        setLoadState(LoadState::State_Error);
        co_return;
    }
    AppErrorZone::run(_applyDailyYieldRatesFromProductDetail(*product));
    applyProduct(*product);
}

AiOrderHeader AiCreateOrderPageController::header() const
{
    const ProductListItems& p = _productDetail;
    const bool flexible = p.productType.isNumber(0) || p.productType.integer() == 0;
    QString line = StringNullExtension::ifNull(p.description) + QStringLiteral(" · BTC/USDT");
    if (flexible)
        line += QStringLiteral(" · ") + lt("ai_text_flexible_withdrawal");
    const std::optional<Decimal> rate = p.dailyReturnRate.decimal();
    const QString pct = rate ? DecimalNumberFormatExtension::format((*rate * Decimal(365)).round(2), 2, 2) + u'%'
                             : ai_figures::kNone;
    const QString apyContent = _isMintProduct ? lt("ai_p3_text2", {QStringLiteral("Da30-360"), pct})
                                              : lt("ai_text_yield_rate_1_2_3_4_5_6_7") + pct;
    // The count runs straight into its unit ("932times"), as on the product card.
    const QString orders = p.last24HoursOrderCount ? p.last24HoursOrderCount.text() + lt("ai_p2_text32") : ai_figures::kNone;
    AiOrderHeader h;
    h.name = StringNullExtension::ifNull(p.productName);
    h.recommended = p.isRecommended.value_or(false);
    h.line = line;
    h.apyContent = apyContent;
    h.rate = _annualRateText == ai_figures::kNone ? _annualRateText : _annualRateText + u'%';
    h.hasType = bool(p.productType);
    h.stats = QVariantList{
        QVariantMap{{"label", lt("ai_p2_text38")}, {"content", lt("ai_text_days_1_2_3_4_5_6_7_8_9")},
                    {"value", percentText(p.historicalProfit)}},
        QVariantMap{{"label", lt("ai_text_custody_count")}, {"content", lt("ai_text_text_cdaadc")},
                    {"value", p.hostedNumber ? p.hostedNumber.text() : ai_figures::kNone}},
        QVariantMap{{"label", lt("ai_p2_text8")}, {"content", lt("ai_p2_text40")}, {"value", orders}},
        QVariantMap{{"label", lt("ai_text_text_d813b2")}, {"content", lt("ai_p2_text41")},
                    {"value", percentText(p.volatilityRate)}},
    };
    return h;
}

// ---- balances, coins and accounts ----

QCoro::Task<> AiCreateOrderPageController::getSpotAssets(std::optional<QString> selCurrency, bool quiet)
{
    QPointer<AiCreateOrderPageController> self(this);
    const std::optional<SpotAssets> spot = co_await AssetRepository::instance().getSpotAssets(cancelToken());
    if (!self)
        co_return;
    if (!spot) {
        setLoadState(LoadState::State_Error);
        co_return;
    }
    _spotAssets = spot->assets.value_or(QList<SpotAsset>());
    co_await getAiAssets(selCurrency, quiet);
}

QCoro::Task<> AiCreateOrderPageController::getAiAssets(std::optional<QString> selCurrency, bool quiet)
{
    QPointer<AiCreateOrderPageController> self(this);
    std::optional<AiBalancesEntity> ai;
    try {
        ai = co_await AiRepository::getAiBalances();
    } catch (const AiFormatError&) {
        ai.reset();
    }
    if (!self || !ai)
        co_return;
    _aiAssets = ai->assets.value_or(QList<AiBalancesAssets>());
    co_await setCoinListData(selCurrency, quiet);
}

AiPayEntry AiCreateOrderPageController::coinEntryOf(const QString& currency, std::optional<qint64> currencyId,
                                                    const std::optional<QString>& available,
                                                    const std::optional<QString>& usdtValue) const
{
    AiPayEntry e;
    if (currencyId)
        e.id = int(*currencyId);
    e.name = currency.toUpper();
    e.bizType = StringDecimalExtension::formatDownOrZeroStrAi(available.value_or(QStringLiteral("0")), precisionOf(currency), true);
    e.value = available.value_or(QString());
    e.subValue = usdtValue.value_or(QString());
    return e;
}

AiPayEntry AiCreateOrderPageController::usdtEntry() const
{
    AiPayEntry e;
    if (const std::optional<qint64> id = tokenIdOf(QStringLiteral("usdt")))
        e.id = int(*id);
    e.name = QStringLiteral("USDT");
    e.bizType = QStringLiteral("0.00");
    e.value = QStringLiteral("0.00");
    return e;
}

QList<AiPayEntry> AiCreateOrderPageController::mergeCoinPairDatas(const QList<AiPayEntry>& spotEntries,
                                                                  const QList<AiPayEntry>& aiEntries)
{
    QList<int> order;
    QHash<int, AiPayEntry> merged;
    for (const QList<AiPayEntry>* list : {&spotEntries, &aiEntries}) {
        for (const AiPayEntry& e : *list) {
            if (!e.id)
                continue;
            const int id = *e.id;
            const auto it = merged.constFind(id);
            const AiPayEntry prev = it == merged.constEnd() ? AiPayEntry() : *it;
            if (it == merged.constEnd())
                order.append(id);
            AiPayEntry n;
            n.id = id;
            n.name = e.name;
            n.bizType = plain(dec(e.bizType) + dec(prev.bizType));
            n.value = plain(dec(e.value) + dec(prev.value));
            n.subValue = plain(dec(e.subValue) + dec(prev.subValue));
            merged.insert(id, n);
        }
    }
    QList<AiPayEntry> out;
    out.reserve(order.size());
    for (int id : std::as_const(order))
        out.append(merged.value(id));
    return out;
}

QCoro::Task<> AiCreateOrderPageController::setCoinListData(std::optional<QString> selCurrency, bool quiet)
{
    _coinList.clear();
    QList<AiPayEntry> spotEntries, aiEntries;
    for (const AiPayEntry& account : std::as_const(_accountList)) {
        if (!account.isSelected.value_or(false))
            continue;
        if (account.id == 0)
            for (const SpotAsset& a : std::as_const(_spotAssets))
                spotEntries.append(coinEntryOf(a.currency.value_or(QString()), a.currencyId, a.availableAmount, a.convertUsdtAmount));
        if (account.id == 1)
            for (const AiBalancesAssets& a : std::as_const(_aiAssets))
                // Ranked by what can pay: the available part's value, not the whole holding's.
                aiEntries.append(coinEntryOf(a.currency.value_or(QString()), a.currencyId, a.availableAmount, a.convertAvailableUsdtAmount));
    }
    _coinList = mergeCoinPairDatas(spotEntries, aiEntries);
    std::stable_sort(_coinList.begin(), _coinList.end(),
                     [](const AiPayEntry& a, const AiPayEntry& b) { return dec(a.subValue) > dec(b.subValue); });
    const auto hasUsdt = [this] {
        return std::any_of(_coinList.cbegin(), _coinList.cend(), [](const AiPayEntry& e) { return e.name == QStringLiteral("USDT"); });
    };
    if (_coinList.isEmpty() || !hasUsdt())
        _coinList.append(usdtEntry());
    if (!selCurrency) {
        _selectedCoin = _coinList.first();
    } else {
        const QString wanted = selCurrency->toUpper();
        const auto it = std::find_if(_coinList.cbegin(), _coinList.cend(), [&](const AiPayEntry& e) { return e.name == wanted; });
        if (it != _coinList.cend()) {
            _selectedCoin = *it;
        } else {
            AiPayEntry e;
            if (const std::optional<qint64> id = tokenIdOf(*selCurrency))
                e.id = int(*id);
            e.name = wanted;
            e.bizType = QStringLiteral("0.00");
            e.value = QStringLiteral("0.00");
            _selectedCoin = e;
        }
    }
    publishForm();
    QPointer<AiCreateOrderPageController> self(this);
    co_await _fetchCovertMapData(selectedCoinName());
    if (!self)
        co_return;
    co_await setAccountDatas();
    if (!self)
        co_return;
    co_await couponList(_productId, !quiet);
}

QCoro::Task<> AiCreateOrderPageController::setAccountDatas()
{
    const QString coin = selectedCoinName();
    const QString upper = coin.toUpper();
    const auto fill = [&](int id, const auto& assets) {
        for (AiPayEntry& a : _accountList)
            if (a.id == id)
                a.bizType = QStringLiteral("0.00 ") + coin + u' ';
        for (const auto& asset : assets) {
            if (asset.currency.value_or(QString()).toUpper() != upper)
                continue;
            for (AiPayEntry& a : _accountList)
                if (a.id == id)
                    a.bizType = StringDecimalExtension::formatNumberAi(asset.availableAmount.value_or(QString())) + u' ' + coin + u' ';
        }
    };
    fill(0, _spotAssets);
    fill(1, _aiAssets);
    publishForm();
    co_await _fetchCovertMapData(coin);
}

QCoro::Task<> AiCreateOrderPageController::_fetchCovertMapData(QString code)
{
    if (code == QLatin1String("USDT")) {
        _minAmountInCoin = _minQuantity;
        publishForm();
        co_return;
    }
    const QString minQuantity = _minQuantity;
    const bool hasMin = _hasMinQuantity;
    QPointer<AiCreateOrderPageController> self(this);
    const QMap<QString, QMap<QString, Decimal>> answer =
        co_await TokenRepository::getCurrencyConvertMapDataTx(code.toLower() + QStringLiteral(",usdt"));
    if (!self)
        co_return;
    if (!answer.isEmpty()) {
        _convertMap = answer;
        const QString name = selectedCoinName();
        if (name == QLatin1String("USDT") || name == QLatin1String("USDQ")) {
            _minAmountInCoin = minQuantity;
        } else if (hasMin) {
            const auto r = _convertMap.constFind(name.toLower());
            if (r == _convertMap.constEnd()) {
                amountChange();
                co_return;
            }
            const auto rate = r->constFind(QStringLiteral("usdt"));
            if (rate != r->constEnd() && rate->isZero()) {
                _minAmountInCoin = QStringLiteral("0.00");
            } else if (rate == r->constEnd()) {
                amountChange();
                co_return;
            } else {
                const double q = dec(minQuantity).divide(*rate, 18, Decimal::Rounding::HalfUp).toDouble();
                _minAmountInCoin = StringDecimalExtension::formatDownOrZeroStrAi(ai_num::shortestText(q), precisionOf(name));
            }
        }
        publishForm();
    }
    amountChange();
}

void AiCreateOrderPageController::_switchCurrentCoinToUsdt()
{
    const auto it = std::find_if(_coinList.cbegin(), _coinList.cend(),
                                 [](const AiPayEntry& e) { return e.name.value_or(QString()).toUpper() == QLatin1String("USDT"); });
    _selectedCoin = it != _coinList.cend() ? *it : usdtEntry();
    publishForm();
}

Decimal AiCreateOrderPageController::availableAmount() const
{
    return dec(_selectedCoin.bizType.isValid() ? _selectedCoin.bizType.toString() : QStringLiteral("0"));
}

void AiCreateOrderPageController::resetZero()
{
    _mintQuantity = QStringLiteral("0.00");
    _mintQuantityText = QStringLiteral("≈ 0.00");
    _isAmountValid = false;
    _estimatedDailyEarnings = _estimated30DayEarnings = _estimatedAnnualEarnings = _estimatedMaturityEarnings =
        QStringLiteral("0.00");
}

bool AiCreateOrderPageController::recomputeDerived(const Decimal& amount)
{
    const QString code = selectedCoinName().toLower();
    const Decimal base = isFundingCouponSelected() ? amount + selectedFundingCouponAmount() : amount;
    if (code == QLatin1String("usdt")) {
        _mintQuantity = plain(base);
        _mintQuantityText = QStringLiteral("≈ ") + _mintQuantity;
    } else {
        const auto r = _convertMap.constFind(code);
        std::optional<Decimal> rate;
        if (r == _convertMap.constEnd()) {
            if (code == QLatin1String("usdq"))
                rate = Decimal(1);
        } else if (const auto it = r->constFind(QStringLiteral("usdt")); it != r->constEnd()) {
            rate = *it;
        }
        if (rate && rate->isZero()) {
            _minAmountInCoin = QStringLiteral("0.00");
        } else if (rate) {
            _mintQuantity = eightSignificant((*rate * base).toDouble());
            _mintQuantityText = QStringLiteral("≈ ") + _mintQuantity;
        }
    }
    // The swap fee of a mint product; MVT needs no swap.
    const Decimal q = dec(_mintQuantity);
    const Decimal feeRate = Decimal::fromString("0.002");
    const Decimal fee = dec(StringDecimalExtension::formatDownOrZeroStrAi(plain(q * feeRate), 2));
    const bool flexible = _productDetail.productType.integer() == 0;
    if (code == QLatin1String("mvt"))
        _mintQuantity = down(q, 2);
    else if (q - fee < Decimal())
        _mintQuantity = QStringLiteral("0.00");
    else if (flexible)
        _mintQuantity = down(q, 2);
    else
        _mintQuantity = down(q - q * feeRate, 2);
    _mintQuantityText = QStringLiteral("≈ ") + _mintQuantity;
    _isAmountValid = amount <= availableAmount() && dec(_minAmountInCoin) <= amount;

    // Estimates: the rate and the period are read strictly.
    const std::optional<Decimal> daily = _productDetail.dailyReturnRate.decimal();
    if (!daily || !_hasMinQuantity)
        return false;
    const Decimal d = dec(eightSignificant(daily->divide(Decimal(100), 18, Decimal::Rounding::HalfUp).toDouble()));
    const Decimal mq = dec(_mintQuantity);
    const Decimal h(_productDetail.hostingPeriod.integer().value_or(0));
    Decimal p = mq;
    Decimal c;
    if (isFundingCouponSelected()) {
        const Decimal k = selectedFundingCouponAmount();
        const Decimal j(_selectedCoupon.hostingPeriod.value_or(0));
        const Decimal g = _calculateCastingQuantityByAmount(k);
        p = mq - g < Decimal() ? Decimal() : mq - g;
        c = d * k * j;
    }
    const Decimal w = p * d * h + c;
    _estimated30DayEarnings = down(mq * d * Decimal(30), 2);
    _estimatedAnnualEarnings = down(mq * d * Decimal(365), 2);
    _estimatedMaturityEarnings = down(w, 2);
    if (h.isPositive())
        _estimatedDailyEarnings = down(dec(ai_num::shortestText(w.toDouble() / h.toDouble())), 2);
    else
        _estimatedDailyEarnings = QStringLiteral("0.00");
    return true;
}

void AiCreateOrderPageController::amountChange()
{
    const QString text = _amountText;
    logEvent(QStringLiteral("ai_detail_input_amount"), {{QStringLiteral("value"), text}});
    if (text.isEmpty()) {
        resetZero();
        _amountTips.clear();
        publishForm();
        return;
    }
    if (_tryAutoSelectBestFundingCouponByInput()) {
        amountChange();
        return;
    }
    const Decimal a = dec(text);
    if (!recomputeDerived(a)) {
        publishForm();
        return;
    }
    if (isCashCouponSelected()) {
        _isAmountValid = true;
        _amountTips.clear();
    } else if (a > availableAmount()) {
        _amountTips = lt("vevoz_detail_balance_not_enough");
    } else if (isFundingCouponSelected() && a < fundingMinOrderAmount()) {
        _amountTips = fundingMinOrderAmountTips();
    } else if (dec(_minAmountInCoin) > a) {
        _amountTips = lt("vevoz_detail_min_trust_amount") + u' ' + _minAmountInCoin + u' ' + selectedCoinName().toUpper();
    } else {
        _amountTips.clear();
    }
    publishForm();
}

Decimal AiCreateOrderPageController::_calculateCastingQuantityByAmount(const Decimal& amount) const
{
    Decimal x = amount;
    const QString code = selectedCoinName().toLower();
    if (code != QLatin1String("usdt")) {
        const auto r = _convertMap.constFind(code);
        if (r == _convertMap.constEnd()) {
            if (code != QLatin1String("usdq"))
                x = Decimal();
        } else {
            const auto rate = r->constFind(QStringLiteral("usdt"));
            x = rate == r->constEnd() || rate->isZero() ? Decimal() : *rate * x;
        }
    }
    if (code != QLatin1String("mvt") && _productDetail.productType.integer() == 1)
        x = x - x * Decimal::fromString("0.002");
    return x < Decimal() ? Decimal() : x.floor(2);
}

std::optional<QString> AiCreateOrderPageController::getAccountName(int kind)
{
    switch (kind) {
    case -1: return lt("withdraw_spot_and_ai_account");
    case 0: return lt("withdraw_spot_account");
    case 1: return lt("withdraw_ai_account");
    default: return std::nullopt;
    }
}

void AiCreateOrderPageController::handlePaymentCoinChangedByUser()
{
    if (isFundingCouponSelected() && selectedCoinName().toUpper() != QLatin1String("USDT"))
        clearSelectedCoupon(false);
}

void AiCreateOrderPageController::chooseCoin(int index)
{
    if (index < 0 || index >= _coinList.size())
        return;
    _selectedCoin = _coinList.at(index);
    setAmountText(QString());
    amountChange();
    AppErrorZone::run(setAccountDatas());
    handlePaymentCoinChangedByUser();
    _showMintAmount = _isMintProduct && selectedCoinName().toLower() != QLatin1String("usdq");
    publishForm();
}

void AiCreateOrderPageController::chooseAccounts(bool spot, bool ai)
{
    if (!spot && !ai)
        return;
    for (AiPayEntry& a : _accountList)
        a.isSelected = a.id == 0 ? spot : ai;
    _payAccountType = spot && ai ? -1 : spot ? 0 : 1;
    AppErrorZone::run(setCoinListData(selectedCoinName()));
}

void AiCreateOrderPageController::fillMax()
{
    setAmountText(StringDecimalExtension::toDecimalString(selectedCoinAvailable()));
    amountChange();
}

void AiCreateOrderPageController::publishForm()
{
    updateProperty(this, _announcedForm.hostingPeriodText, hostingPeriodText(), &AiCreateOrderPageController::hostingPeriodTextChanged);
    updateProperty(this, _announcedForm.amountTips, amountTips(), &AiCreateOrderPageController::amountTipsChanged);
    updateProperty(this, _announcedForm.amountHint, amountHint(), &AiCreateOrderPageController::amountHintChanged);
    updateProperty(this, _announcedForm.minAmountInCoin, minAmountInCoin(), &AiCreateOrderPageController::minAmountInCoinChanged);
    updateProperty(this, _announcedForm.selectedCoinName, selectedCoinName(), &AiCreateOrderPageController::selectedCoinNameChanged);
    updateProperty(this, _announcedForm.selectedCoinAvailable, selectedCoinAvailable(), &AiCreateOrderPageController::selectedCoinAvailableChanged);
    updateProperty(this, _announcedForm.payAccountName, payAccountName(), &AiCreateOrderPageController::payAccountNameChanged);
    updateProperty(this, _announcedForm.showMintAmount, showMintAmount(), &AiCreateOrderPageController::showMintAmountChanged);
    updateProperty(this, _announcedForm.mintQuantityText, mintQuantityText(), &AiCreateOrderPageController::mintQuantityTextChanged);
    updateProperty(this, _announcedForm.estimatedDailyEarnings, estimatedDailyEarnings(), &AiCreateOrderPageController::estimatedDailyEarningsChanged);
    updateProperty(this, _announcedForm.estimated30DayEarnings, estimated30DayEarnings(), &AiCreateOrderPageController::estimated30DayEarningsChanged);
    updateProperty(this, _announcedForm.estimatedAnnualEarnings, estimatedAnnualEarnings(), &AiCreateOrderPageController::estimatedAnnualEarningsChanged);
    updateProperty(this, _announcedForm.estimatedMaturityEarnings, estimatedMaturityEarnings(), &AiCreateOrderPageController::estimatedMaturityEarningsChanged);
    updateProperty(this, _announcedForm.isAmountValid, isAmountValid(), &AiCreateOrderPageController::isAmountValidChanged);
    updateProperty(this, _announcedForm.autoRenewal, autoRenewal(), &AiCreateOrderPageController::autoRenewalChanged);
    updateProperty(this, _announcedForm.canEditAmountInput, canEditAmountInput(), &AiCreateOrderPageController::canEditAmountInputChanged);
    updateProperty(this, _announcedForm.hasCoupons, hasCoupons(), &AiCreateOrderPageController::hasCouponsChanged);
    updateProperty(this, _announcedForm.couponText, couponText(), &AiCreateOrderPageController::couponTextChanged);
    updateProperty(this, _announcedForm.couponSummary, couponSummary(), &AiCreateOrderPageController::couponSummaryChanged);
    updateProperty(this, _announcedForm.hasSelectedCoupon, hasSelectedCoupon(), &AiCreateOrderPageController::hasSelectedCouponChanged);
    updateProperty(this, _announcedForm.isCashCouponSelected, isCashCouponSelected(), &AiCreateOrderPageController::isCashCouponSelectedChanged);
    updateProperty(this, _announcedForm.isFundingCouponSelected, isFundingCouponSelected(), &AiCreateOrderPageController::isFundingCouponSelectedChanged);
    updateProperty(this, _announcedForm.selectedFundingCouponAmountText, selectedFundingCouponAmountText(), &AiCreateOrderPageController::selectedFundingCouponAmountTextChanged);
    updateProperty(this, _announcedForm.fundingMinOrderAmountTips, fundingMinOrderAmountTips(), &AiCreateOrderPageController::fundingMinOrderAmountTipsChanged);
    updateProperty(this, _announcedForm.shouldShowAutoMatchedFundingTips, shouldShowAutoMatchedFundingTips(), &AiCreateOrderPageController::shouldShowAutoMatchedFundingTipsChanged);
    updateProperty(this, _announcedForm.shouldShowFundingMinOrderInlineTips, shouldShowFundingMinOrderInlineTips(), &AiCreateOrderPageController::shouldShowFundingMinOrderInlineTipsChanged);
    updateProperty(this, _announcedForm.coinRows, coinRows(), &AiCreateOrderPageController::coinRowsChanged);
    updateProperty(this, _announcedForm.accountRows, accountRows(), &AiCreateOrderPageController::accountRowsChanged);
    updateProperty(this, _announcedForm.couponRows, couponRows(), &AiCreateOrderPageController::couponRowsChanged);
    Q_EMIT formChanged();
}

void AiCreateOrderPageController::publishProduct()
{
    updateProperty(this, _announcedProduct.header, header(), &AiCreateOrderPageController::headerChanged);
    updateProperty(this, _announcedProduct.productName, productName(), &AiCreateOrderPageController::productNameChanged);
    updateProperty(this, _announcedProduct.isMintProduct, isMintProduct(), &AiCreateOrderPageController::isMintProductChanged);
    updateProperty(this, _announcedProduct.annualRateText, annualRateText(), &AiCreateOrderPageController::annualRateTextChanged);
    Q_EMIT productChanged();
}

void AiCreateOrderPageController::publishSignals()
{
    updateProperty(this, _announcedSignals.signalRows, signalRows(), &AiCreateOrderPageController::signalRowsChanged);
    updateProperty(this, _announcedSignals.hasMoreSignals, hasMoreSignals(), &AiCreateOrderPageController::hasMoreSignalsChanged);
    Q_EMIT signalsChanged();
}

void AiCreateOrderPageController::publishSignalChart()
{
    updateProperty(this, _announcedSignalChart.aiSignalRangeHours, aiSignalRangeHours(), &AiCreateOrderPageController::aiSignalRangeHoursChanged);
    updateProperty(this, _announcedSignalChart.signalKlineLoading, signalKlineLoading(), &AiCreateOrderPageController::signalKlineLoadingChanged);
    updateProperty(this, _announcedSignalChart.signalKlineCount, signalKlineCount(), &AiCreateOrderPageController::signalKlineCountChanged);
    Q_EMIT signalChartChanged();
}

void AiCreateOrderPageController::publishYields()
{
    updateProperty(this, _announcedYields.yieldDates, yieldDatesVariant(), &AiCreateOrderPageController::yieldDatesChanged);
    updateProperty(this, _announcedYields.productYields, productYieldsVariant(), &AiCreateOrderPageController::productYieldsChanged);
    updateProperty(this, _announcedYields.btcYields, btcYieldsVariant(), &AiCreateOrderPageController::btcYieldsChanged);
    updateProperty(this, _announcedYields.ethYields, ethYieldsVariant(), &AiCreateOrderPageController::ethYieldsChanged);
    Q_EMIT yieldsChanged();
}

void AiCreateOrderPageController::publishAssessment()
{
    updateProperty(this, _announcedAssessment.radarValues, radarValues(), &AiCreateOrderPageController::radarValuesChanged);
    updateProperty(this, _announcedAssessment.radarAverage, radarAverage(), &AiCreateOrderPageController::radarAverageChanged);
    Q_EMIT assessmentChanged();
}
