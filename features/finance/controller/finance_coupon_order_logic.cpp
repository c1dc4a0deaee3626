/*
 * Reads a coupon from the route's arguments, asks the server for an order summary in the chosen
 * coin, and sends the stake. The coupon must be read first, because the summary request and the
 * stake are both built from it. Each summary or coin change passes through publishSummary, which
 * tells the screen what moved. An order goes through the invite gate and ends in orderNow, either
 * directly or after a code has been bound.
 */
#include "features/finance/controller/finance_coupon_order_logic.h"
#include "features/finance/controller/finance_pledge_order_logic.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/number_format_extension.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "features/finance/apis/finance_common_repository.h"
#include "features/finance/models/finance_json.h"
#include "features/finance/utils/localized_string.h"
#include "l10n/lt_runtime.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QPointer>

namespace {

// Kept for its initialiser, which registers the page's factory; the value itself is not read.
const bool kFinanceCouponOrderLogicRegistered =
    PageControllerRegistry::add<FinanceCouponOrderLogic>([] { return new FinanceCouponOrderLogic(); });

} // namespace

void FinanceCouponOrderLogic::readArguments(const QVariant& arguments)
{
    // Set before parsing, so arguments that fail to parse still count as read and onInit does not
    // turn to the router's.
    _argumentsRead = true;
    try {
        _coupon = FinanceBonusModel::fromJson(QJsonObject::fromVariantMap(arguments.toMap()));
    } catch (const FinanceFormatError&) {
        _coupon = FinanceBonusModel();
    }
}

void FinanceCouponOrderLogic::onInit()
{
    BaseController::onInit();
    // Arguments handed over earlier through readArguments win; the router's are the fallback.
    if (!_argumentsRead)
        readArguments(Router::instance().arguments());
    AppErrorZone::run(checkFinanceAccountOpenDialog());
    AppErrorZone::run(fetchUserInfo());
    AppErrorZone::run(fetchCouponOrderSummery());
}

void FinanceCouponOrderLogic::setInviteCode(const QString& code)
{
    updateProperty(this, _inviteCode, code, &FinanceCouponOrderLogic::inviteCodeChanged);
}

QString FinanceCouponOrderLogic::price() const
{
    return DecimalNumberFormatExtension::formatDown(StringDecimalExtension::toDecimalOrZero(_coupon.price), 2, true);
}

// Until the level arrives _userLevel is empty, which showInviteBox and order both treat as having
// no inviter.
QCoro::Task<> FinanceCouponOrderLogic::fetchUserInfo()
{
    return loadEarnUserLevel(this, [this](const ResponseUserLevel& level) {
        _userLevel = level;
        Q_EMIT userLevelChanged();
    });
}

QCoro::Task<> FinanceCouponOrderLogic::fetchCouponOrderSummery(QString coin)
{
    const QString productId = _coupon.resolvedProductId();
    // Without a product id there is nothing to ask for, and the return comes before _coin is
    // touched, so the coin stays as it was.
    if (productId.isEmpty())
        co_return;
    QPointer<FinanceCouponOrderLogic> self(this);
    _coin = coin;
    // Published once before the request, so the new coin shows at once beside the former summary,
    // and again when the answer is in.
    publishSummary();
    RequestOrderSummary req;
    req.productId = productId;
    // The coupon fixes the amount in USDT, so the coin amount goes out as zero.
    req.coinAmount = QStringLiteral("0");
    req.coin = coin;
    req.usdtAmount = _coupon.price;
    const FinanceOrderSummery answer = co_await FinanceCommonRepository::fetchFinanceCouponOrderSummary(req);
    if (!self)
        co_return;
    _orderSummery = answer;
    publishSummary();
}

void FinanceCouponOrderLogic::order()
{
    orderPastInviteGate(_userLevel && _userLevel->hasParent, _inviteCode, _shake, [this] { return orderNow(); },
                        [this](QString code) { return orderAfterBindInviteCode(std::move(code)); });
}

QCoro::Task<> FinanceCouponOrderLogic::orderAfterBindInviteCode(QString code)
{
    const bool bound = co_await bindInviteCode(this, code, &inviteCodeRefusal);
    // A code that was not bound ends the attempt here, and no stake is sent.
    if (!bound)
        co_return;
    // Not awaited: the stake need not wait for the new level, which updates the invite box when it
    // arrives.
    AppErrorZone::run(fetchUserInfo());
    co_await orderNow();
}

QCoro::Task<> FinanceCouponOrderLogic::orderNow()
{
    QPointer<FinanceCouponOrderLogic> self(this);
    // One coupon stake at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return;
    RequestFinanceCouponOrderModel req;
    req.coin = _coin;
    req.amount = _coupon.price;
    req.codeId = _coupon.id;
    // The coupon's own product id, empty as it may be: its code names the product to the server.
    req.productId = _coupon.productId;
    const RepoResult<QJsonValue> staked = co_await FinanceCommonRepository::fetchFinanceCouponOrder(req);
    if (!self)
        co_return;
    // Released before the outcome is handled, so isOrdering is already false when a refusal or the
    // success notice shows.
    hold.release();
    if (!stakeTaken(staked, [this] { AppErrorZone::run(fetchCouponOrderSummery(_coin)); })) {
        // The answer asks for an inviter although the held level says there is one. Correcting the
        // level brings the invite box back and makes the next order meet the gate.
        if (inviterAsked(staked) && _userLevel && _userLevel->hasParent) {
            _userLevel->hasParent = false;
            Q_EMIT userLevelChanged();
        }
        co_return;
    }
    Q_EMIT ordered();
    // The level may not have loaded yet; the success notice then gets an empty code and link.
    const ResponseUserLevel level = _userLevel.value_or(ResponseUserLevel{});
    showFinancePledgeOrderSuccess(level.inviteCode.value_or(QString()), level.link.value_or(QString()),
                                  [] { Router::instance().back(); });
}

void FinanceCouponOrderLogic::chooseCoin(const QString& coin)
{
    // An empty coin is no choice and keeps the current one. Choosing the current coin again does
    // refresh its summary.
    if (!coin.isEmpty())
        AppErrorZone::run(fetchCouponOrderSummery(coin));
}

void FinanceCouponOrderLogic::openFlow()
{
    Navigation::open(QStringLiteral("/finance/pledge/flow2"), _orderSummery.toJson().toVariantMap());
}

// Exposed as a CONSTANT property, so the coupon has to be read before the screen first asks.
// Without a product, held is false and the other fields keep their defaults.
FinanceOrderProductView FinanceCouponOrderLogic::productView() const
{
    const std::optional<FinanceProductItemModel>& p = _coupon.product;
    FinanceOrderProductView v;
    v.held = p.has_value();
    if (p) {
        v.apy = p->apyYear();
        v.dailyRate = p->dailyRateStr();
        v.stakeDays = p->stakeDaysStr();
    }
    return v;
}

FinanceOrderSummaryView FinanceCouponOrderLogic::summaryView() const
{
    const FinanceOrderSummery& s = _orderSummery;
    FinanceOrderSummaryView v;
    v.ratio = s.pledgeRateFormat(_coin, false);
    v.qty = s.pledgeAmountFormat(_coin);
    v.value = s.stakeValueAmountFormat();
    v.daily = s.dailyProduceFormat();
    v.total = s.totalProduceFormat();
    v.labels = finance_order::summaryLabels();
    return v;
}

FinanceCouponAmountView FinanceCouponOrderLogic::amountView() const
{
    const FinanceCouponAmountModel m{_orderSummery, _coupon.price};
    // USDT needs no conversion into itself, so its approximate value and price stay blank; another
    // coin shows both.
    const bool usdt = _coin == QLatin1String("USDT");
    const auto coinAbout = m.coinAboutAndPrice(_coin);
    const auto qvAbout = m.qvAboutAndPrice();
    FinanceCouponAmountView v;
    v.coinAmount = LocalizedString::scaleFormat(m.coinBalcance(), _coin);
    v.coinAbout = usdt ? QString() : coinAbout.first;
    v.coinPrice = usdt ? QString() : coinAbout.second;
    v.coinCanUse = m.coinBalanceCanUse(_coin);
    v.qvAmount = LocalizedString::scaleFormat(m.qvBalance(), QStringLiteral("qv"));
    v.qvAbout = qvAbout.first;
    v.qvPrice = qvAbout.second;
    v.qvCanUse = m.qvBalanceCanUse();
    return v;
}

// The views are computed, not stored, so _announced keeps what was last told for comparison. It
// starts with an empty coin, so the first call signals coinChanged even for the default USDT.
// summaryChanged goes out last, whether or not anything moved.
void FinanceCouponOrderLogic::publishSummary()
{
    updateProperty(this, _announced.coin, coin(), &FinanceCouponOrderLogic::coinChanged);
    updateProperty(this, _announced.summary, summaryView(), &FinanceCouponOrderLogic::summaryViewChanged);
    updateProperty(this, _announced.amount, amountView(), &FinanceCouponOrderLogic::amountViewChanged);
    Q_EMIT summaryChanged();
}

void FinanceCouponOrderLogic::openCoinSheet()
{
    openStakeCoinSheet(this, [this](const QString& coin) { chooseCoin(coin); });
}

// The leading :: picks the free function; without it the method would call itself without end.
void FinanceCouponOrderLogic::showAutoReorderTip()
{
    ::showAutoReorderTip();
}
