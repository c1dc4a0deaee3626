#include "features/ai/controller/ai_create_order_page_controller.h"

#include "common/utils/navigation.h"
#include "features/activity/controller/choose_coupons_controller.h"

#include "app/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/constant/h5_path.h"
#include "common/extensions/number_format_extension.h"
#include "common/repository/token_repository.h"
#include "common/service/analytics_service.h"
#include "common/service/currency_service.h"
#include "common/utils/common_util.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/utils/ai_figures.h"
#include "features/ai/widgets/ai_share_posters.h"
#include "features/ai/widgets/ai_subscription_dialogs.h"
#include "features/asset/repository/asset_repository.h"
#include "features/home/apis/home_repository.h"
#include "features/trade/common/events/event_bus.h"
#include "features/trade/common/events/message_event.h"
#include "features/trade/common/apis/spot_repository.h"
#include "features/trade/common/widgets/alert.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"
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

const bool registered =
    PageControllerRegistry::add<AiCreateOrderPageController>([] { return new AiCreateOrderPageController(); });

int stepDelayMs = 800;

using StringDecimalExtension::toDecimalOrZero;

/// Cut toward minus infinity at the scale, grouped, "0.00" for zero.
QString down(const Decimal& value, int scale)
{
    return DecimalNumberFormatExtension::formatDownOrZeroStr(value, scale);
}

/// An exact sum written plainly: no grouping, no exponent, no trailing zeros.
QString plain(const Decimal& value)
{
    return value.stripTrailingZeros().toPlainString(true);
}

Decimal dec(const QString& text)
{
    return toDecimalOrZero(text);
}

Decimal dec(const QVariant& v)
{
    return toDecimalOrZero(v.toString());
}

/// A coupon figure (a binary floating-point number) in its shortest decimal form.
Decimal couponFigure(const std::optional<double>& v)
{
    return v ? ai_num::shortest(*v) : Decimal();
}

QString upperType(const CouponItemEntity& c)
{
    return c.couponType.value_or(QString()).toUpper();
}

/// 8 significant digits, as a binary floating-point number prints them (exponent from 1e8 up).
QString eightSignificant(double v)
{
    if (std::fabs(v) >= 1e8)
        return QString::number(v, 'e', 7).replace(QStringLiteral("e+0"), QStringLiteral("e+"));
    QString s = QString::number(v, 'g', 8);
    return s;
}

int precisionOf(const QString& coin)
{
    if (CurrencyService* c = Get::tryFind<CurrencyService>())
        return c->getTokenPrecision(coin);
    return 8;
}

std::optional<qint64> tokenIdOf(const QString& coin)
{
    if (CurrencyService* c = Get::tryFind<CurrencyService>())
        if (const std::optional<TokenModel> token = c->getToken(coin.toLower()))
            return token->id;
    return std::nullopt;
}

void logEvent(const QString& name, const QVariantMap& params = {})
{
    AnalyticsService::instance().logEvent(name, params);
}

QString percentText(const AiAny& v)
{
    return ai_figures::convertToPercentage(v ? v.text() : QString());
}

} // namespace

AiCreateOrderPageController::AiCreateOrderPageController(QObject* parent) : BaseController(parent)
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
    if (_productId.isEmpty())
        readArguments(Router::instance().arguments());
    if (!_productId.isEmpty() && _productId != QLatin1String("null"))
        logEvent(QStringLiteral("vevoz_detail_view"), {{QStringLiteral("vevoz_id"), _productId}});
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
            Q_EMIT me->assessmentChanged();
        }
    }(self));
    AppErrorZone::run(refreshTradeSignals());
    AppErrorZone::run(fetchAiSignalKline());
    AppErrorZone::run(fetchAiSignalStats());
    AppErrorZone::run(_checkNewUserInfoRegister(true));
    AppErrorZone::run(_checkUserIsRecharge());
}

void AiCreateOrderPageController::setLoadState(int s)
{
    if (s == _loadState)
        return;
    _loadState = s;
    Q_EMIT loadStateChanged();
}

void AiCreateOrderPageController::setPlacingStatus(const QString& s)
{
    if (s == _placingStatus)
        return;
    _placingStatus = s;
    Q_EMIT placingStatusChanged();
}

void AiCreateOrderPageController::setInfoExpanded(bool v)
{
    if (v == _isInfoExpanded)
        return;
    _isInfoExpanded = v;
    Q_EMIT infoExpandedChanged();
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
    _tabIndex = index;
    Q_EMIT tabIndexChanged();
}

void AiCreateOrderPageController::setAutoRenewal(bool v)
{
    if (v == _autoRenewal)
        return;
    _autoRenewal = v;
    Q_EMIT formChanged();
}

void AiCreateOrderPageController::setAmountText(const QString& text)
{
    if (text == _amountText)
        return;
    _amountText = text;
    Q_EMIT amountTextChanged();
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
        return QString();
    return QStringLiteral("≥ ") + _minAmountInCoin;
}

void AiCreateOrderPageController::setProductForTest(const ProductListItems& product)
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
    Q_EMIT productChanged();
    Q_EMIT formChanged();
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
    setProductForTest(*product);
}

QVariantMap AiCreateOrderPageController::header() const
{
    const ProductListItems& p = _productDetail;
    const bool flexible = p.productType.isNumber(0) || p.productType.integer() == 0;
    QString line = p.description.value_or(QStringLiteral("--")) + QStringLiteral(" · BTC/USDT");
    if (flexible)
        line += QStringLiteral(" · ") + lt("ai_text_flexible_withdrawal");
    const std::optional<Decimal> rate = p.dailyReturnRate.decimal();
    const QString pct = rate ? DecimalNumberFormatExtension::format((*rate * Decimal(365)).round(2), 2, 2) + u'%'
                             : ai_figures::kNone;
    const QString apyContent = _isMintProduct ? lt("ai_p3_text2", {QStringLiteral("Da30-360"), pct})
                                              : lt("ai_text_yield_rate_1_2_3_4_5_6_7") + pct;
    const QString orders = p.last24HoursOrderCount ? p.last24HoursOrderCount.text() + lt("ai_p2_text32") : ai_figures::kNone;
    return {{"name", p.productName.value_or(QStringLiteral("--"))},
            {"recommended", p.isRecommended.value_or(false)},
            {"line", line},
            {"apyContent", apyContent},
            {"rate", _annualRateText == ai_figures::kNone ? _annualRateText : _annualRateText + u'%'},
            {"hasType", bool(p.productType)},
            {"stats",
             QVariantList{
                 QVariantMap{{"label", lt("ai_p2_text38")}, {"content", lt("ai_text_days_1_2_3_4_5_6_7_8_9")},
                             {"value", percentText(p.historicalProfit)}},
                 QVariantMap{{"label", lt("ai_text_custody_count")}, {"content", lt("ai_text_text_cdaadc")},
                             {"value", p.hostedNumber ? p.hostedNumber.text() : ai_figures::kNone}},
                 QVariantMap{{"label", lt("ai_p2_text8")}, {"content", lt("ai_p2_text40")}, {"value", orders}},
                 QVariantMap{{"label", lt("ai_text_text_d813b2")}, {"content", lt("ai_p2_text41")},
                             {"value", percentText(p.volatilityRate)}},
             }}};
}

// ---- balances, coins and accounts ----

QCoro::Task<> AiCreateOrderPageController::getSpotAssets(std::optional<QString> selCurrency)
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
    co_await getAiAssets(selCurrency);
}

QCoro::Task<> AiCreateOrderPageController::getAiAssets(std::optional<QString> selCurrency)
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
    co_await setCoinListData(selCurrency);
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

QCoro::Task<> AiCreateOrderPageController::setCoinListData(std::optional<QString> selCurrency)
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
                aiEntries.append(coinEntryOf(a.currency.value_or(QString()), a.currencyId, a.availableAmount, a.convertUsdtAmount));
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
    Q_EMIT formChanged();
    QPointer<AiCreateOrderPageController> self(this);
    co_await _fetchCovertMapData(selectedCoinName());
    if (!self)
        co_return;
    co_await setAccountDatas();
    if (!self)
        co_return;
    co_await couponList(_productId);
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
    Q_EMIT formChanged();
    co_await _fetchCovertMapData(coin);
}

QCoro::Task<> AiCreateOrderPageController::_fetchCovertMapData(QString code)
{
    if (code == QLatin1String("USDT")) {
        _minAmountInCoin = _minQuantity;
        Q_EMIT formChanged();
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
        Q_EMIT formChanged();
    }
    amountChange();
}

void AiCreateOrderPageController::_switchCurrentCoinToUsdt()
{
    const auto it = std::find_if(_coinList.cbegin(), _coinList.cend(),
                                 [](const AiPayEntry& e) { return e.name.value_or(QString()).toUpper() == QLatin1String("USDT"); });
    _selectedCoin = it != _coinList.cend() ? *it : usdtEntry();
    Q_EMIT formChanged();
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
        Q_EMIT formChanged();
        return;
    }
    if (_tryAutoSelectBestFundingCouponByInput()) {
        amountChange();
        return;
    }
    const Decimal a = dec(text);
    if (!recomputeDerived(a)) {
        Q_EMIT formChanged();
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
    Q_EMIT formChanged();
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
    Q_EMIT formChanged();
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

// ---- coupons ----

bool AiCreateOrderPageController::isCashCouponSelected() const
{
    return _selectedCoupon.couponId && upperType(_selectedCoupon) == QLatin1String("CASH");
}

bool AiCreateOrderPageController::isFundingCouponSelected() const
{
    return _selectedCoupon.couponId && upperType(_selectedCoupon) == QLatin1String("FUNDING");
}

Decimal AiCreateOrderPageController::selectedFundingCouponAmount() const
{
    return couponFigure(_selectedCoupon.amount);
}

QString AiCreateOrderPageController::selectedFundingCouponAmountText() const
{
    return DecimalNumberFormatExtension::formatDownOrZeroStr(selectedFundingCouponAmount(), 0);
}

Decimal AiCreateOrderPageController::fundingMinOrderAmount() const
{
    return couponFigure(_selectedCoupon.minOrderAmount);
}

QString AiCreateOrderPageController::fundingMinOrderAmountText() const
{
    const Decimal v = fundingMinOrderAmount();
    return v.isInteger() ? v.integerPart().toPlainString(true) : plain(v);
}

QString AiCreateOrderPageController::fundingMinOrderAmountTips() const
{
    return lt("ai_order_funding_min_order_amount_tip", {fundingMinOrderAmountText()});
}

bool AiCreateOrderPageController::shouldShowAutoMatchedFundingTips() const
{
    return !_autoMatchedCouponId.isEmpty() && _selectedCoupon.couponId &&
           _autoMatchedCouponId == QString::number(*_selectedCoupon.couponId) && isFundingCouponSelected();
}

bool AiCreateOrderPageController::shouldShowFundingMinOrderInlineTips() const
{
    return isFundingCouponSelected() && !_amountText.trimmed().isEmpty() && dec(_amountText) < fundingMinOrderAmount();
}

bool AiCreateOrderPageController::canEditAmountInput() const
{
    return !_selectedCoupon.couponId || isFundingCouponSelected();
}

QString AiCreateOrderPageController::couponText() const
{
    if (!_selectedCoupon.couponId)
        return QString();
    const QString amount = plain(couponFigure(_selectedCoupon.amount));
    const QString kind = isFundingCouponSelected() ? lt("ai_order_funding_coupon_suffix") : lt("choose_coupons_name_vevoz");
    return amount + u' ' + _selectedCoupon.currency.value_or(QStringLiteral("USDT")).toUpper() + u' ' + kind;
}

QCoro::Task<> AiCreateOrderPageController::couponList(QString productId)
{
    _hostingPeriodText = _productDetail.hostingPeriod.text().isEmpty() ? QStringLiteral("0") : _productDetail.hostingPeriod.text();
    QPointer<AiCreateOrderPageController> self(this);
    std::optional<QList<CouponItemEntity>> answer;
    try {
        answer = co_await AiRepository::couponList(productId);
    } catch (const AiFormatError&) {
        answer.reset();
    }
    if (!self || !answer)
        co_return;
    _coupons = *answer;
    _hasCoupons = !_coupons.isEmpty();
    _selectedCoupon = CouponItemEntity();
    for (const CouponItemEntity& c : std::as_const(_coupons)) {
        if (c.couponId && QString::number(*c.couponId) == _selectedCouponId) {
            _selectedCoupon = c;
            _autoRenewal = false;
        }
    }
    if (_selectedCoupon.couponId) {
        if (isFundingCouponSelected()) {
            setAmountText(QString());
            _switchCurrentCoinToUsdt();
        } else {
            QString amount = _selectedCoupon.amount ? ai_num::shortestText(*_selectedCoupon.amount) : QStringLiteral("0");
            if (!amount.contains(u'.') && !amount.contains(u'e'))
                amount += QStringLiteral(".0");
            setAmountText(amount);
            const QString coin = _selectedCoupon.currency.value_or(QString()).toUpper();
            for (const AiPayEntry& e : std::as_const(_coinList))
                if (e.name == coin)
                    _selectedCoin = e;
        }
        if (!isFundingCouponSelected() && _selectedCoupon.hostingPeriod)
            _hostingPeriodText = QString::number(*_selectedCoupon.hostingPeriod);
        amountChange();
        co_await setAccountDatas();
        if (!self)
            co_return;
    }
    _showMintAmount = _isMintProduct && selectedCoinName().toLower() != QLatin1String("usdq");
    Q_EMIT formChanged();
}

bool AiCreateOrderPageController::_tryAutoSelectBestFundingCouponByInput()
{
    if (!_amountFocused || isCashCouponSelected() || selectedCoinName().toUpper() != QLatin1String("USDT"))
        return false;
    const Decimal a = dec(_amountText);
    if (!a.isPositive() || !(availableAmount() > a))
        return false;
    QList<CouponItemEntity> candidates;
    for (const CouponItemEntity& c : std::as_const(_coupons))
        if (upperType(c) == QLatin1String("FUNDING") && couponFigure(c.minOrderAmount) <= a)
            candidates.append(c);
    if (candidates.isEmpty())
        return false;
    std::stable_sort(candidates.begin(), candidates.end(), [](const CouponItemEntity& x, const CouponItemEntity& y) {
        const Decimal ax = couponFigure(x.amount), ay = couponFigure(y.amount);
        if (ax != ay)
            return ax > ay;
        return x.couponId.value_or(0) > y.couponId.value_or(0);
    });
    const CouponItemEntity& best = candidates.first();
    _autoMatchedCouponId = best.couponId ? QString::number(*best.couponId) : QString();
    if (best.couponId && _selectedCoupon.couponId == best.couponId)
        return false;
    _selectedCouponId = _autoMatchedCouponId;
    _selectedCoupon = best;
    _autoRenewal = false;
    return true;
}

void AiCreateOrderPageController::clearSelectedCoupon(bool clearAmount)
{
    _selectedCouponId.clear();
    _selectedCoupon = CouponItemEntity();
    _autoMatchedCouponId.clear();
    if (clearAmount)
        setAmountText(QString());
    _amountTips.clear();
    amountChange();
}

void AiCreateOrderPageController::chooseCoupon(qint64 couponId)
{
    if (couponId == 0) {
        clearSelectedCoupon();
        return;
    }
    logEvent(QStringLiteral("vevoz_order_coupon_click"), {{QStringLiteral("id"), couponId}});
    _autoMatchedCouponId.clear();
    _selectedCouponId = QString::number(couponId);
    AppErrorZone::run(couponList(_productId));
}

bool AiCreateOrderPageController::validateFundingCouponBeforeSubmit()
{
    if (!isFundingCouponSelected())
        return true;
    if (selectedCoinName().toUpper() == QLatin1String("USDT") && dec(_amountText) >= fundingMinOrderAmount())
        return true;
    _amountTips = fundingMinOrderAmountTips();
    Q_EMIT formChanged();
    return false;
}

bool AiCreateOrderPageController::checkUserBalance()
{
    if (_amountText.isEmpty()) {
        resetZero();
        Q_EMIT formChanged();
        return false;
    }
    const Decimal a = dec(_amountText);
    recomputeDerived(a);
    Q_EMIT formChanged();
    if (isCashCouponSelected())
        return true;
    return !(a > availableAmount());
}

QCoro::Task<> AiCreateOrderPageController::getUserInviteFather(bool openGuidance)
{
    QPointer<AiCreateOrderPageController> self(this);
    std::optional<QString> code;
    try {
        code = co_await AiRepository::getUserInviteFather();
    } catch (const AiFormatError&) {
        code.reset();
    }
    if (!self)
        co_return;
    _needBindInviter = !code || code->isEmpty();
    _inviteCode = code.value_or(QString());
    Q_EMIT inviterChanged();
    if (_needBindInviter && openGuidance)
        showOrderGuidanceDialog(true);
}

void AiCreateOrderPageController::showOrderGuidanceDialog(bool needBind)
{
    Router& router = Router::instance();
    if (router.isBottomSheetOpen())
        router.closeBottomSheet();
    QPointer<AiCreateOrderPageController> self(this);
    Get::remove<OrderGuidanceController>();
    auto* guidance = Get::put(new OrderGuidanceController(!needBind, [self] {
        if (self)
            AppErrorZone::run(self->getUserInviteFather(false));
    }));
    KeyValueStorage::instance().putBool(QStringLiteral("isBuyAi"), true);
    AppErrorZone::run([](QPointer<OrderGuidanceController> c) -> QCoro::Task<> {
        const RoutePage page{QUrl(ai_subscription::orderGuidanceUrl), {{"ctrl", QVariant::fromValue<QObject*>(c.data())}}};
        co_await Router::instance().bottomSheet(page);
        if (c && Get::tryFind<OrderGuidanceController>() == c.data())
            Get::remove<OrderGuidanceController>();
    }(guidance));
}

void AiCreateOrderPageController::showBindInvitationCodeDialog(const QString& mode)
{
    Router& router = Router::instance();
    if (router.isDialogOpen())
        router.closeDialog();
    QPointer<AiCreateOrderPageController> self(this);
    Get::remove<BindInvitationCodeDialogController>();
    auto* bind = Get::put(new BindInvitationCodeDialogController(
        [self] {
            if (self)
                AppErrorZone::run(self->getUserInviteFather(false));
        },
        [self, mode] {
            if (self && mode == QLatin1String("create"))
                AppErrorZone::run(self->createAiOrder(QString()));
        },
        mode));
    AppErrorZone::run([](QPointer<BindInvitationCodeDialogController> c) -> QCoro::Task<> {
        const RoutePage page{QUrl(ai_subscription::bindInviteUrl), {{"ctrl", QVariant::fromValue<QObject*>(c.data())}}};
        const QVariant result = co_await Router::instance().dialog(page);
        if (!c)
            co_return;
        const std::function<void()> skip = c->onSkip;
        if (Get::tryFind<BindInvitationCodeDialogController>() == c.data())
            Get::remove<BindInvitationCodeDialogController>();
        if (result.toString() == QLatin1String("skip") && skip)
            skip();
    }(bind));
}

QString AiCreateOrderPageController::submitStep()
{
    logEvent(QStringLiteral("vevoz_order_submit_click"), {{QStringLiteral("vevoz_id"), _productDetail.id.text()}});
    setAmountFocused(false);
    const bool cash = isCashCouponSelected();
    if (!cash) {
        if (!_hasDeposited)
            return QStringLiteral("deposit");
        if (_amountText.trimmed().isEmpty()) {
            _amountTips = lt("vevoz_detail_input_trust_amount");
            Q_EMIT formChanged();
            return QStringLiteral("enterAmount");
        }
        if (!checkUserBalance())
            return QStringLiteral("lowBalance");
    }
    if (!validateFundingCouponBeforeSubmit())
        return QStringLiteral("funding");
    if (!cash && dec(_minAmountInCoin) > dec(_amountText))
        return QStringLiteral("minimum");
    return _needBindInviter ? QStringLiteral("bind") : QStringLiteral("order");
}

void AiCreateOrderPageController::submit()
{
    if (_submit.busy())
        return;
    const QString step = submitStep();
    const QVariant coinId = _selectedCoin.id ? QVariant(*_selectedCoin.id) : QVariant();
    const auto depositAlert = [coinId](const char* content, bool logJump) {
        AlertOptions o;
        o.title = lt("tips");
        o.content = lt(content);
        o.negativeText = lt("vevoz_detail_cancel");
        o.positiveOnPressed = [coinId, logJump] {
            // Closing the alert destroys this function: what it needs is copied first.
            const QVariant id = coinId;
            if (logJump)
                logEvent(QStringLiteral("ai_detail_jump_recharge"));
            Router::instance().closeDialog();
            Navigation::open(QStringLiteral("/ravu/otc/payment/method/page"), QVariantMap{{QStringLiteral("id"), id}});
        };
        AppErrorZone::run([](AlertOptions options) -> QCoro::Task<> {
            co_await showBasicDialog(lt("vevoz_detail_go_recharge"), options);
        }(o));
    };
    if (step == QLatin1String("deposit")) {
        depositAlert("vevoz_detail_not_recharged", true);
    } else if (step == QLatin1String("enterAmount")) {
        QPointer<AiCreateOrderPageController> self(this);
        Clock::instance().singleShot(100, [self] {
            if (self)
                Q_EMIT self->focusAmountRequested();
        }, this);
    } else if (step == QLatin1String("lowBalance")) {
        depositAlert("vevoz_detail_balance_not_enough_go_recharge", false);
    } else if (step == QLatin1String("minimum")) {
        CommonSnackBar::showError(lt("vevoz_detail_min_trust_amount") + u' ' + _minAmountInCoin + u' ' + selectedCoinName().toUpper());
    } else if (step == QLatin1String("bind")) {
        showBindInvitationCodeDialog(QStringLiteral("create"));
    } else if (step == QLatin1String("order")) {
        AppErrorZone::run(createAiOrder(_inviteCode));
    }
}

QCoro::Task<> AiCreateOrderPageController::createAiOrder(QString inviteCode)
{
    if (_amountText.isEmpty() || _submit.busy())
        co_return;
    if (!isCashCouponSelected() && dec(_minAmountInCoin) > dec(_amountText)) {
        CommonSnackBar::showError(_minAmountInCoin + u' ' + lt("ai_msg_minimum_investment"));
        co_return;
    }
    if (_payAccountType == -1)
        _payTypes = {1, 9};
    else if (_payAccountType == 0)
        _payTypes = {1};
    else if (_payAccountType == 1)
        _payTypes = {9};
    QPointer<AiCreateOrderPageController> self(this);
    // One order at a time, from the placing dialog to its last step.
    auto hold = _submit.tryHold();
    setPlacingStatus(_isMintProduct ? lt("ai_confirm_custody_mint_usdq") : lt("ai_confirm_custody_matching"));
    ai_subscription::openPlacingDialog(this);
    const QString quantity = _amountText;
    const QString productIdText = _productDetail.id.text();
    const QString couponId = _selectedCoupon.couponId ? QString::number(*_selectedCoupon.couponId) : QString();
    const QString currencyId = _selectedCoin.id ? QString::number(*_selectedCoin.id) : QString();
    const QString currency = selectedCoinName().toLower();
    const QString productName = _productDetail.productName.value_or(QString());
    const bool mint = _isMintProduct;
    std::optional<AiCreateOrderEntity> order;
    bool accepted = false;
    bool unreadable = false;
    try {
        QCoro::Task<std::optional<AiCreateOrderEntity>> request = AiRepository::createAiOrder(
            _payTypes, currencyId, currency, productIdText, productName, _autoRenewal, quantity, inviteCode, couponId);
        order = co_await std::move(request);
        accepted = order.has_value();
    } catch (const AiFormatError&) {
        // The service took the order (code 0) but its record does not read: still an order.
        accepted = true;
        unreadable = true;
    } catch (const std::exception& e) {
        if (self) {
            ai_subscription::closePlacingDialog();
            logEvent(QStringLiteral("vevoz_order_fail"), {{QStringLiteral("vevoz_id"), productIdText},
                                                         {QStringLiteral("amount"), quantity},
                                                         {QStringLiteral("error_reason"), QString::fromUtf8(e.what())}});
        }
        co_return;
    }
    if (!self)
        co_return;
    if (!accepted) {
        ai_subscription::closePlacingDialog();
        co_return;
    }
    // From here the order exists: every later step is best effort.
    try {
        if (mint) {
            co_await Clock::instance().delay(stepDelayMs);
            if (!self)
                co_return;
            setPlacingStatus(lt("ai_matching_strategy"));
        }
        co_await Clock::instance().delay(stepDelayMs);
        if (!self)
            co_return;
        setPlacingStatus(lt("ai_matching_success_starting"));
        co_await Clock::instance().delay(stepDelayMs);
    } catch (const std::exception&) {
    }
    if (!self)
        co_return;
    ai_subscription::closePlacingDialog();
    hold.release();
    AppErrorZone::run(getSpotAssets(selectedCoinName()));
    if (unreadable)
        CommonSnackBar::showSuccess(lt("ai_text_trust_success"));
    else if (order->firstFixOrder.value_or(false))
        AppErrorZone::run(_checkActivityTime());
    else
        showSubmitSuccessDialog(*order);
    setAmountText(QString());
    amountChange();
    EventBus::eventBus().fire(MessageEvent{227, {}});
    AppErrorZone::run(couponList(_productId));
}

void AiCreateOrderPageController::showSubmitSuccessDialog(const AiCreateOrderEntity& order)
{
    Router& router = Router::instance();
    if (router.isDialogOpen())
        router.closeDialog();
    const QString id = order.id.value_or(QString());
    logEvent(QStringLiteral("vevoz_order_success_popup"), {{QStringLiteral("order_id"), id}});
    const bool mint = _productDetail.productType.integer() == 1;
    const QString amount = (order.currencyQuantity ? order.currencyQuantity.text() : QStringLiteral("--")) + u' ' +
                           selectedCoinName().toUpper();
    const QVariantMap texts{{"productName", order.productName.value_or(QString())},
                            {"amount", amount},
                            {"earnings", (mint ? _estimatedMaturityEarnings : _estimated30DayEarnings) + QStringLiteral(" USDQ")},
                            {"mint", mint}};
    AppErrorZone::run(ai_subscription::showSubmitSuccess(texts, id, order.productId.text()));
}

// ---- sheets ----

void AiCreateOrderPageController::openCoinSheet()
{
    if (!canEditAmountInput())
        return;
    QPointer<AiCreateOrderPageController> self(this);
    int selected = -1;
    for (int i = 0; i < _coinList.size(); ++i)
        if (_coinList.at(i).name == _selectedCoin.name)
            selected = i;
    const QVariantMap props{{"rows", coinRows()}, {"selectedIndex", selected}};
    AppErrorZone::run(runSheet(ai_subscription::coinSheetUrl, props, [self](const QVariant& r) {
        if (self && r.isValid() && r.canConvert<int>())
            self->chooseCoin(r.toInt());
    }));
}

void AiCreateOrderPageController::openAccountSheet()
{
    QPointer<AiCreateOrderPageController> self(this);
    Get::remove<SwitchPaymentAccountController>();
    auto* sheet = Get::put(new SwitchPaymentAccountController(accountRows(), [self](const QVariantList&, int type) {
        if (self)
            self->chooseAccounts(type <= 0, type != 0);
    }));
    const QVariantMap props{{"ctrl", QVariant::fromValue<QObject*>(sheet)}};
    AppErrorZone::run(runSheet(ai_subscription::accountSheetUrl, props, [sheet = QPointer<SwitchPaymentAccountController>(sheet)](const QVariant&) {
        if (sheet && Get::tryFind<SwitchPaymentAccountController>() == sheet.data())
            Get::remove<SwitchPaymentAccountController>();
    }));
}

void AiCreateOrderPageController::openCouponSheet()
{
    // The chooser loads the product's coupons itself; a dismissed sheet changes nothing.
    AppErrorZone::run([](QPointer<AiCreateOrderPageController> self, QString product, qint64 selected) -> QCoro::Task<> {
        const std::optional<qint64> chosen = co_await ChooseCouponsSheet::show(product, selected);
        if (self && chosen)
            self->chooseCoupon(*chosen);
    }(QPointer<AiCreateOrderPageController>(this), _productId, _selectedCoupon.couponId.value_or(0)));
}

void AiCreateOrderPageController::openRulesSheet()
{
    const QVariantMap props{{"title", lt("ai_text_profit_rules_title", {productName()})},
                            {"hideWeekly", !_isMintProduct},
                            {"weeklyRows", QVariantList{}}};
    Get::remove<ProfitRulesSheetController>();
    auto* rules = Get::put(new ProfitRulesSheetController());
    AppErrorZone::run(runSheet(ai_subscription::rulesSheetUrl, props, [rules = QPointer<ProfitRulesSheetController>(rules)](const QVariant&) {
        if (rules && Get::tryFind<ProfitRulesSheetController>() == rules.data())
            Get::remove<ProfitRulesSheetController>();
    }));
}

void AiCreateOrderPageController::openAddBalanceSheet()
{
    const QVariantMap props{{"selectedIndex", 0}};
    const QVariant coinId = _selectedCoin.id ? QVariant(*_selectedCoin.id) : QVariant();
    AppErrorZone::run(runSheet(ai_subscription::addBalanceUrl, props, [coinId](const QVariant& r) {
        if (!r.isValid() || r.isNull())
            return;
        const QString route = r.toInt() == 0 ? QStringLiteral("/ravu/otc/payment/method/page") : QStringLiteral("/asset/transfer");
        Navigation::open(route, QVariantMap{{QStringLiteral("id"), coinId}});
    }));
}

QCoro::Task<> AiCreateOrderPageController::runSheet(QString url, QVariantMap properties, std::function<void(QVariant)> onResult)
{
    Router& router = Router::instance();
    if (router.isBottomSheetOpen())
        router.closeBottomSheet();
    const RoutePage page{QUrl(url), properties};
    const QVariant result = co_await router.bottomSheet(page);
    onResult(result);
}

void AiCreateOrderPageController::openHelp()
{
    AppErrorZone::run([]() -> QCoro::Task<> {
        const QString url = co_await H5Path::aiHomeHelpCenterPath();
        const QVariantMap args{{QStringLiteral("url"), url}, {QStringLiteral("title"), QString()}};
        (void)co_await Navigation::to(QStringLiteral("/webView"), args);
    }());
}

void AiCreateOrderPageController::share()
{
    logEvent(QStringLiteral("vevoz_order_share_click"));
    AppErrorZone::run(AiOrderShareInviteBottomDialog::show(QString()));
}

QVariantList AiCreateOrderPageController::coinRows() const
{
    QVariantList out;
    for (const AiPayEntry& e : _coinList)
        out.append(QVariantMap{{"name", e.name.value_or(QString()).toUpper()},
                               {"available", StringDecimalExtension::formatNumberAi(e.bizType.toString())},
                               {"selected", e.name == _selectedCoin.name}});
    return out;
}

QVariantList AiCreateOrderPageController::accountRows() const
{
    QVariantList out;
    for (const AiPayEntry& e : _accountList)
        out.append(QVariantMap{{"id", e.id.value_or(-1)},
                               {"name", e.name.value_or(QString())},
                               {"available", e.bizType.toString()},
                               {"selected", e.isSelected.value_or(false)}});
    return out;
}

QVariantList AiCreateOrderPageController::couponRows() const
{
    QVariantList out;
    for (const CouponItemEntity& c : _coupons) {
        const bool funding = upperType(c) == QLatin1String("FUNDING");
        const QString amount = plain(couponFigure(c.amount));
        const QString min = plain(couponFigure(c.minOrderAmount));
        out.append(QVariantMap{
            {"couponId", c.couponId.value_or(0)},
            {"title", amount + u' ' + c.currency.value_or(QStringLiteral("USDT")).toUpper()},
            {"kind", funding ? lt("ai_order_funding_coupon_suffix") : lt("choose_coupons_name_vevoz")},
            {"detail", funding ? lt("ai_order_funding_min_order_amount_tip", {min}) : QString()},
            {"selected", _selectedCoupon.couponId && c.couponId == _selectedCoupon.couponId}});
    }
    return out;
}

// ---- signals ----

void AiCreateOrderPageController::onMainScrollNearBottom(double offset, double maxExtent)
{
    if (isRulesTabSelected() || !(maxExtent > 0))
        return;
    if (offset >= maxExtent - 200)
        AppErrorZone::run(loadMoreTradeSignals());
}

QCoro::Task<> AiCreateOrderPageController::loadMoreTradeSignals()
{
    if (isRulesTabSelected() || _isLoadingSignals || !_hasMoreSignals)
        co_return;
    if (_tradeSignals.size() < 100) {
        co_await _fetchTradeSignalsPage();
    } else {
        _hasMoreSignals = false;
        Q_EMIT signalsChanged();
    }
}

QCoro::Task<> AiCreateOrderPageController::refreshTradeSignals()
{
    _signalPageNo = 1;
    _hasMoreSignals = true;
    _tradeSignals.clear();
    Q_EMIT signalsChanged();
    co_await _fetchTradeSignalsPage();
}

QCoro::Task<> AiCreateOrderPageController::_fetchTradeSignalsPage()
{
    QPointer<AiCreateOrderPageController> self(this);
    const int seq = ++_signalRequestSeq;
    _isLoadingSignals = true;
    try {
        const int n = std::min<int>(20, 100 - int(_tradeSignals.size()));
        if (n < 1) {
            _hasMoreSignals = false;
        } else {
            const qint64 start = Clock::instance().nowMs() - 864000LL * 1000;
            std::optional<AiTradingSignalsPageResult> page =
                co_await AiRepository::tradingsignalsPage(_signalPageNo, n, _productId, start);
            if (!self || seq != _signalRequestSeq)
                co_return;
            const QList<AiTradingsignalsEntity> items = page ? page->items : QList<AiTradingsignalsEntity>();
            if (!items.isEmpty()) {
                QList<AiTradingsignalsEntity> all = _tradeSignals + items;
                QList<AiTradingsignalsEntity> unique;
                QHash<qint64, int> at;
                for (const AiTradingsignalsEntity& s : std::as_const(all)) {
                    const qint64 key = s.closeTime.value_or(0);
                    const auto it = at.constFind(key);
                    if (it != at.constEnd()) {
                        unique[*it] = s;
                    } else {
                        at.insert(key, int(unique.size()));
                        unique.append(s);
                    }
                }
                std::stable_sort(unique.begin(), unique.end(), [](const auto& a, const auto& b) {
                    return a.closeTime.value_or(0) > b.closeTime.value_or(0);
                });
                if (unique.size() > 100)
                    unique = unique.mid(0, 100);
                _tradeSignals = unique;
            }
            if (items.size() < n || _tradeSignals.size() >= 100)
                _hasMoreSignals = false;
            else
                ++_signalPageNo;
            _syncHistoryOrdersFromTradeSignals();
        }
    } catch (const std::exception& e) {
        if (!self || seq != _signalRequestSeq)
            co_return;
        qCWarning(lcAiCreateOrder) << "signal page:" << e.what();
    }
    if (self && seq == _signalRequestSeq) {
        _isLoadingSignals = false;
        Q_EMIT signalsChanged();
    }
}

void AiCreateOrderPageController::_syncHistoryOrdersFromTradeSignals()
{
    _signalOrderMarkers.clear();
    for (const AiTradingsignalsEntity& s : std::as_const(_tradeSignals))
        _signalOrderMarkers.append({s.closeTime.value_or(0), s.positionSide == QStringLiteral("LONG")});
    Q_EMIT signalsChanged();
}

std::vector<HistoryOrderEntity> AiCreateOrderPageController::signalMarks() const
{
    std::vector<HistoryOrderEntity> out;
    out.reserve(size_t(_signalOrderMarkers.size()));
    for (const auto& [time, buy] : _signalOrderMarkers)
        out.push_back({time, buy ? OrderDirection::buy : OrderDirection::sell});
    return out;
}

void AiCreateOrderPageController::setAiSignalRangeHours(int hours)
{
    if (hours == _aiSignalRangeHours)
        return;
    _aiSignalRangeHours = hours;
    Q_EMIT signalChartChanged();
    AppErrorZone::run(fetchAiSignalStats());
    AppErrorZone::run(fetchAiSignalKline());
}

QString AiCreateOrderPageController::signalPercentText(std::optional<double> fraction)
{
    if (!fraction || !std::isfinite(*fraction))
        return ai_figures::kNone;
    const std::optional<Decimal> d = Decimal::parse(ai_num::shortestText(*fraction * 100));
    if (!d)
        return ai_figures::kNone;
    return d->setScale(2, Decimal::Rounding::HalfUp).toPlainString() + QStringLiteral("%");
}

QVariantList AiCreateOrderPageController::payoutScheduleRows()
{
    // Every row is the same instants: compounding 08:00, earnings 08:10, rewards 09:00 UTC.
    static const char* const rows[][4] = {
        {"UTC+9", "17:00", "17:10", "18:00"}, {"UTC+8", "16:00", "16:10", "17:00"},
        {"UTC+5:30", "13:30", "13:40", "14:30"}, {"UTC+3", "11:00", "11:10", "12:00"},
        {"UTC+1", "9:00", "9:10", "10:00"}, {"UTC\u00B10", "8:00", "8:10", "9:00"},
        {"UTC-5", "3:00", "3:10", "4:00"}, {"UTC-6", "2:00", "2:10", "3:00"},
        {"UTC-7", "1:00", "1:10", "2:00"}, {"UTC-8", "0:00", "0:10", "1:00"}};
    QVariantList out;
    for (const auto& r : rows)
        out.append(QVariant(QStringList{QString::fromUtf8(r[0]), QString::fromLatin1(r[1]), QString::fromLatin1(r[2]),
                                        QString::fromLatin1(r[3])}));
    return out;
}

QVariantList AiCreateOrderPageController::weeklyRateRows()
{
    static const char* const rows[][3] = {{"ai_text_week_1", "0.1%", "36.5"},   {"ai_text_week_2", "0.13%", "47.45"},
                                          {"ai_text_week_3", "0.16%", "58.4"},   {"ai_text_week_4", "0.19%", "69.35"},
                                          {"ai_text_week_5", "0.22%", "80.30"},  {"ai_text_week_6", "0.25%", "91.25"}};
    QVariantList out;
    for (const auto& r : rows)
        out.append(QVariant(QStringList{lt(r[0]), QString::fromLatin1(r[1]), lt("ai_text_percentage", {QString::fromLatin1(r[2])})}));
    return out;
}

QVariantMap AiCreateOrderPageController::signalStatsTexts() const
{
    return {{QStringLiteral("returns"), signalPercentText(_signalReturns)},
            {QStringLiteral("orders"), _signalOrders ? QString::number(*_signalOrders) : ai_figures::kNone},
            {QStringLiteral("winRate"), signalPercentText(_signalWinRate)},
            {QStringLiteral("loading"), _signalStatsLoading}};
}

QCoro::Task<> AiCreateOrderPageController::fetchAiSignalKline()
{
    QPointer<AiCreateOrderPageController> self(this);
    const int id = ++_signalKlineRequestId;
    _signalKlineLoading = true;
    Q_EMIT signalChartChanged();
    const qint64 now = Clock::instance().nowMs();
    const qint64 start = now - qint64(_aiSignalRangeHours) * 3'600'000;
    qint64 end = now - 30 * 60'000;
    const qint64 target = (end - start + 59'999) / 60'000;
    try {
        std::map<qint64, KLineEntity> held;
        // Each answer covers older candles; the loop ends on an empty answer or one reaching the start.
        while (self && id == _signalKlineRequestId && qint64(held.size()) < target && end > start) {
            const int limit = int(std::min<qint64>(500, target - qint64(held.size())));
            SpotRepository repo;
            QCoro::Task<std::optional<QList<SpotKline>>> request =
                repo.kline(QStringLiteral("5m"), QStringLiteral("btc_usdt"), start, end, limit);
            std::optional<QList<SpotKline>> answer = co_await std::move(request);
            if (!self || !answer || answer->isEmpty())
                break;
            std::optional<qint64> earliest;
            for (const SpotKline& k : std::as_const(*answer)) {
                // Candles outside the window (a server that ignores startTime) are not the window's.
                if (!k.t || *k.t < start || *k.t > end)
                    continue;
                const KLineEntityData d = k.toKLineEntity();
                held[*k.t] = KLineEntity::fromCustom(d.open, d.high, d.low, d.close, d.vol, d.amount, d.time);
                earliest = earliest ? std::min(*earliest, *k.t) : *k.t;
            }
            if (!earliest || !(*earliest > start && *earliest < end))
                break;
            end = *earliest - 1;
        }
        if (self && id == _signalKlineRequestId && !held.empty()) {
            auto list = std::make_shared<KLineList>();
            list->reserve(held.size());
            for (auto& [time, candle] : held)
                list->push_back(std::move(candle));
            _signalKlines = std::move(list);
        }
    } catch (const std::exception& e) {
        qCWarning(lcAiCreateOrder) << "signal candles:" << e.what();
    }
    if (self && id == _signalKlineRequestId) {
        _signalKlineLoading = false;
        Q_EMIT signalChartChanged();
    }
}

QCoro::Task<> AiCreateOrderPageController::fetchAiSignalStats()
{
    QPointer<AiCreateOrderPageController> self(this);
    const int id = ++_signalStatsRequestId;
    _signalStatsLoading = true;
    Q_EMIT signalStatsChanged();
    const qint64 now = Clock::instance().nowMs();
    try {
        const std::optional<QJsonObject> stats = co_await AiRepository::tradingsignalsStats(
            now, _productId, now - qint64(_aiSignalRangeHours) * 3'600'000);
        if (self && id == _signalStatsRequestId) {
            if (stats) {
                _signalReturns = AiAny(stats->value(QStringLiteral("returns"))).real();
                _signalWinRate = AiAny(stats->value(QStringLiteral("winRate"))).real();
                const QJsonValue orders = stats->value(QStringLiteral("orders"));
                _signalOrders = orders.isDouble() && std::isfinite(orders.toDouble())
                                    ? std::optional<qint64>(qint64(std::trunc(orders.toDouble())))
                                    : AiAny(orders).integer();
            } else {
                _signalReturns.reset();
                _signalWinRate.reset();
                _signalOrders.reset();
            }
        }
    } catch (const std::exception& e) {
        qCWarning(lcAiCreateOrder) << "signal stats:" << e.what();
    }
    if (self && id == _signalStatsRequestId) {
        _signalStatsLoading = false;
        Q_EMIT signalStatsChanged();
    }
}

QVariantList AiCreateOrderPageController::signalRows() const
{
    QVariantList out;
    for (const AiTradingsignalsEntity& s : _tradeSignals) {
        const bool longSide = s.positionSide == QStringLiteral("LONG");
        const QString when = s.closeTime ? QDateTime::fromMSecsSinceEpoch(*s.closeTime, QTimeZone::utc()).toString(QStringLiteral("MM-dd HH:mm"))
                                         : ai_figures::kNone;
        const std::optional<Decimal> rate = Decimal::parse(s.closeYieldRate.value_or(QString()));
        out.append(QVariantMap{{"time", when},
                               {"long", longSide},
                               {"side", s.positionSide.value_or(QString())},
                               {"price", s.avgPrice.value_or(QStringLiteral("--"))},
                               {"closePrice", s.sellAvgPrice.value_or(QStringLiteral("--"))},
                               {"rate", rate ? DecimalNumberFormatExtension::toPercentValue(*rate) : ai_figures::kNone},
                               {"rise", rate && !rate->isNegative()}});
    }
    return out;
}

// ---- yields ----

QCoro::Task<> AiCreateOrderPageController::_applyDailyYieldRatesFromProductDetail(ProductListItems product)
{
    _yieldDates.clear();
    _productYields.clear();
    _btcYields.clear();
    _ethYields.clear();
    const QJsonValue rates = product.dailyYieldRates.json();
    if (!rates.isObject()) {
        Q_EMIT yieldsChanged();
        co_return;
    }
    QList<QPair<qint64, double>> days;
    const QJsonObject map = rates.toObject();
    for (auto it = map.begin(); it != map.end(); ++it) {
        bool ok = false;
        const qint64 day = it.key().toLongLong(&ok);
        const std::optional<double> value = AiAny(it.value()).real();
        if (ok && value)
            days.append({day, *value});
    }
    std::sort(days.begin(), days.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (days.isEmpty()) {
        Q_EMIT yieldsChanged();
        co_return;
    }
    QList<double> values;
    for (const auto& [day, value] : days) {
        _yieldDates.append(day);
        values.append(value);
    }
    _productYields = ai_figures::cumulativeYields(values);
    Q_EMIT yieldsChanged();
    co_await _fetchBenchmarkYieldRates();
}

QCoro::Task<> AiCreateOrderPageController::_fetchBenchmarkYieldRates()
{
    QPointer<AiCreateOrderPageController> self(this);
    const int seq = ++_benchmarkRequestSeq;
    if (_yieldDates.isEmpty())
        co_return;
    try {
        FuturesRepository repo(KlineMarketType::uType);
        QCoro::Task<std::optional<QList<FuturesKline>>> btcTask =
            repo.kline(QStringLiteral("1d"), QStringLiteral("btc_usdt"), std::nullopt, 30);
        QCoro::Task<std::optional<QList<FuturesKline>>> ethTask =
            repo.kline(QStringLiteral("1d"), QStringLiteral("eth_usdt"), std::nullopt, 30);
        const std::optional<QList<FuturesKline>> btc = co_await std::move(btcTask);
        const std::optional<QList<FuturesKline>> eth = co_await std::move(ethTask);
        if (!self || seq != _benchmarkRequestSeq)
            co_return;
        const QList<QPair<QString, double>> btcMap = CommonUtil::buildCumulativeYieldMapByClose(btc);
        const QList<QPair<QString, double>> ethMap = CommonUtil::buildCumulativeYieldMapByClose(eth);
        const auto lookup = [](const QList<QPair<QString, double>>& list, const QString& day) -> std::optional<double> {
            for (const auto& [d, v] : list)
                if (d == day)
                    return v;
            return std::nullopt;
        };
        _btcYields.clear();
        _ethYields.clear();
        double b = 0, e = 0;
        for (qint64 day : std::as_const(_yieldDates)) {
            const QString key = QDateTime::fromMSecsSinceEpoch(day, QTimeZone::utc()).toString(QStringLiteral("yyyy-MM-dd"));
            b = lookup(btcMap, key).value_or(b);
            e = lookup(ethMap, key).value_or(e);
            _btcYields.append(b);
            _ethYields.append(e);
        }
        Q_EMIT yieldsChanged();
    } catch (const std::exception&) {
        if (!self || seq != _benchmarkRequestSeq)
            co_return;
        _btcYields = QList<double>(_yieldDates.size(), 0.0);
        _ethYields = QList<double>(_yieldDates.size(), 0.0);
        Q_EMIT yieldsChanged();
    }
}

namespace {
QVariantList toVariant(const auto& list)
{
    QVariantList out;
    out.reserve(list.size());
    for (const auto& v : list)
        out.append(v);
    return out;
}
} // namespace

QVariantList AiCreateOrderPageController::yieldDatesVariant() const { return toVariant(_yieldDates); }
QVariantList AiCreateOrderPageController::productYieldsVariant() const { return toVariant(_productYields); }
QVariantList AiCreateOrderPageController::btcYieldsVariant() const { return toVariant(_btcYields); }
QVariantList AiCreateOrderPageController::ethYieldsVariant() const { return toVariant(_ethYields); }

QStringList AiCreateOrderPageController::radarAxes() const
{
    return {lt("ai_text_text_41902f"), lt("ai_text_text_0eaf87"), lt("ai_text_text_eab104"),
            lt("ai_text_text_d813b2"), lt("ai_text_text_b73bf6"), lt("ai_text_text_ef086e")};
}

QVariantList AiCreateOrderPageController::radarValues() const
{
    if (!_assessment)
        return {};
    const AiAssessmentInfoEntity& a = *_assessment;
    QVariantList out;
    for (const AiAny* v : {&a.marketTrend, &a.socialSentiment, &a.fundsFlow, &a.volatility, &a.fearandGreedIndex, &a.liquidity})
        out.append(v->real().value_or(0.0));
    return out;
}

QVariantMap AiCreateOrderPageController::overviewTexts() const
{
    const auto day = [](const std::optional<AiOrderOverviewEntity>& o, const AiAny AiOrderOverviewEntity::*field) {
        if (!o)
            return QStringLiteral("--");
        const std::optional<qint64> ms = ((*o).*field).integer();
        return ms ? QDateTime::fromMSecsSinceEpoch(*ms, QTimeZone::utc()).toString(QStringLiteral("yyyy-MM-dd"))
                  : QStringLiteral("--");
    };
    return {{"purchase", day(_overview, &AiOrderOverviewEntity::purchaseDate)},
            {"value", day(_overview, &AiOrderOverviewEntity::valueDate)},
            {"income", day(_overview, &AiOrderOverviewEntity::incomeDate)}};
}

// ---- activity ----

QCoro::Task<> AiCreateOrderPageController::_checkUserIsRecharge()
{
    QPointer<AiCreateOrderPageController> self(this);
    const std::optional<DepositHistoryList> page =
        co_await AssetRepository::instance().getDepositHistoryList(1, 1, AssetRepository::DepositQuery{});
    if (!self)
        co_return;
    _hasDeposited = page && page->items && !page->items->isEmpty();
}

QCoro::Task<> AiCreateOrderPageController::_checkActivityTime()
{
    QPointer<AiCreateOrderPageController> self(this);
    const std::optional<ActivityInviteTimeData> window = co_await HomeRepository::checkActivityTime();
    if (!self || !window)
        co_return;
    const qint64 now = Clock::instance().nowMs();
    if (now >= window->startTime.value_or(0) && now <= window->endTime.value_or(0))
        co_await _checkNewUserInfoRegister(false);
}

QCoro::Task<> AiCreateOrderPageController::_checkNewUserInfoRegister(bool skipTasks)
{
    QPointer<AiCreateOrderPageController> self(this);
    const std::optional<ActivityCheckData> state = co_await HomeRepository::checkNewUserInfo();
    if (!self || !state)
        co_return;
    if (!skipTasks && state->isInAct.value_or(false))
        co_await _getMyActivity();
}

QCoro::Task<> AiCreateOrderPageController::_getMyActivity()
{
    QPointer<AiCreateOrderPageController> self(this);
    const std::optional<QList<ActivityTaskItem>> tasks = co_await HomeRepository::getMyActivity();
    if (!self || !tasks)
        co_return;
    co_await _loadTaskCoupons(*tasks);
}

QCoro::Task<> AiCreateOrderPageController::_loadTaskCoupons(QList<ActivityTaskItem> tasks)
{
    for (const ActivityTaskItem& task : std::as_const(tasks)) {
        if (!task.taskId || task.taskType.value_or(0) != 3)
            continue;
        bool ok = false;
        const qint64 id = task.taskId->toLongLong(&ok);
        if (!ok) {
            qCDebug(lcAiCreateOrder) << "task" << *task.taskId << "has no integer id";
            continue;
        }
        const std::optional<ActivityAwaitCouponItem> coupon = co_await HomeRepository::getCouponDetails(id);
        const QString number = coupon && coupon->value ? QString::number(*coupon->value) : QStringLiteral("0");
        AppErrorZone::run(ai_subscription::showVoucherDialog(lt("vevoz_custody_completed_bonus_msg", {number})));
    }
}
