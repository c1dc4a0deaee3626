#include "features/ai/widgets/ai_withdraw_sheet.h"
#include "platform/core/property_update.h"

#include "common/network/repo_result.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/number_format_extension.h"
#include "common/service/analytics_service.h"
#include "common/service/user_service.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/repository/ai_repository.h"
#include "common/widgets/alert.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"
#include "platform/decimal/decimal.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QPointer>
#include <cmath>

using namespace StringDecimalExtension;

using ai_frame::quietly;

namespace {

// Opened without an opener's registration: the page makes its own, whose success does nothing.
const bool kAiWithdrawSheetRegistered = PageControllerRegistry::add<AiWithdrawController>([] { return new AiWithdrawController(); });

std::optional<Decimal> dec(const QString& text)
{
    return Decimal::parse(text.trimmed());
}


} // namespace

QString aiWithdrawTypeFromArguments(const QVariant& arguments)
{
    if (arguments.typeId() != QMetaType::QVariantMap)
        return QStringLiteral("other");
    const QString type = arguments.toMap().value(QStringLiteral("type")).toString();
    return type.isEmpty() ? QStringLiteral("other") : type;
}

QString _aiWithdrawTypeFromRoute()
{
    return aiWithdrawTypeFromArguments(Router::instance().arguments());
}

AiWithdrawController::AiWithdrawController(Action onSuccess, QObject* parent)
    : BaseController(parent), _onSuccess(std::move(onSuccess))
{
}

void AiWithdrawController::onInit()
{
    BaseController::onInit();
    if (_routeType.isEmpty())
        _routeType = _aiWithdrawTypeFromRoute();
    AppErrorZone::run(getAiAssets());
    AppErrorZone::run(getAiWithdrawFee());
    AppErrorZone::run(preCheck());
    AppErrorZone::run(settleCarriedWithdrawal());
}

QCoro::Task<> AiWithdrawController::settleCarriedWithdrawal()
{
    QPointer<AiWithdrawController> self(this);
    // The bill of a withdrawal names its bizId.
    const QList<SubmitGuard::Carried> booked = co_await _withdraw.settleCarried([](SubmitGuard::Carried c) -> QCoro::Task<std::optional<bool>> {
        const QVariantMap query{{QStringLiteral("bizType"), QStringLiteral("WITHDRAW_EARNINGS")},
                                {QStringLiteral("startTime"), c.windowStartMs()},
                                {QStringLiteral("endTime"), c.windowEndMs()}};
        const std::optional<AiBillsEntity> bills = co_await quietly(AiRepository::aiBillsQuietly(query));
        if (!bills)
            co_return std::nullopt;
        for (const AiBillsItems& bill : bills->items.value_or(QList<AiBillsItems>()))
            if (bill.relationId.value_or(QString()) == c.key)
                co_return true;
        co_return false;
    });
    if (!self || booked.isEmpty())
        co_return;
    CommonSnackBar::showSuccess(lt("ai_p2_text31"));
    if (_onSuccess)
        _onSuccess();
}

QString AiWithdrawController::poolAmountText() const
{
    return formatDownOrZeroStr(_poolAmount, 2);
}

QString AiWithdrawController::principalText() const
{
    return formatDownOrZeroStrAi(_principalAmount, 2);
}

QCoro::Task<> AiWithdrawController::preCheck()
{
    QPointer<AiWithdrawController> self(this);
    QVariantMap query;
    query.insert(QStringLiteral("withdrawType"), withdrawType());
    const std::optional<AiBillsEntity> check = co_await quietly(AiRepository::aiWithdrawCheck(query));
    if (!self || !check)
        co_return;
    _showGuide = check->guide.value_or(false);
    _unmetConditions.clear();
    if (!check->pass.value_or(false)) {
        // An absent condition counts as met.
        if (!check->conditionWithKyc.value_or(true))
            _unmetConditions << QStringLiteral("KYC");
        if (!check->conditionWithFixOrder.value_or(true))
            _unmetConditions << QStringLiteral("ORDER");
    }
    publish();
}

QCoro::Task<> AiWithdrawController::getAiAssets()
{
    QPointer<AiWithdrawController> self(this);
    const std::optional<AiBalancesEntity> b = co_await quietly(AiRepository::getAiBalances());
    if (!self || !b)
        co_return;
    const AiAny& pool = _routeType == QLatin1String("coupon") ? b->couponIncomePool : b->notCouponIncomePool;
    _poolAmount = pool.has_value() && !pool.text().isEmpty() ? pool.text() : QStringLiteral("0.00");
    _frozenAmount = b->regularUserFrozen.has_value() ? b->regularUserFrozen.text() : QStringLiteral("0.00");
    const QString principal = b->regularPrincipalUserFrozen.text();
    _principalAmount = principal.isEmpty() || principal == QLatin1String("null") ? _frozenAmount : principal;
    // The estimate follows the amount still typed (the answer may come after the typing).
    amountChange(_amountText);
    publish();
    co_await getAiWithdrawFee();
}

QCoro::Task<> AiWithdrawController::getAiWithdrawFee()
{
    QPointer<AiWithdrawController> self(this);
    const std::optional<QList<AiWithdrawFeeRate>> tiers = co_await quietly(AiRepository::getAiWithdrawFee());
    if (!self || !tiers)
        co_return;
    _feeTiers = *tiers;
    _applyTiers();
}

void AiWithdrawController::_applyTiers()
{
    if (!_feeTiers.isEmpty()) {
        const AiWithdrawFeeRate& first = _feeTiers.first();
        _setFeeRate(first.feeRate.text(), rateDisplay(first.feeRate.text()));
    }
    const Decimal principal = dec(_principalAmount).value_or(Decimal(0));
    for (int i = 0; i < _feeTiers.size(); ++i) {
        const std::optional<Decimal> min = dec(_feeTiers.at(i).minAmount.text());
        if (min && *min <= principal) {
            _tierIndex = i;
            _setFeeRate(_feeTiers.at(i).feeRate.text(), rateDisplay(_feeTiers.at(i).feeRate.text()));
        }
    }
    publish();
}

void AiWithdrawController::_setFeeRate(const QString& rate, const QString& text)
{
    _feeRateText = text;
    if (rate == _currentFeeRate)
        return;
    _currentFeeRate = rate;
    // A tier that arrives after the amount was typed changes what arrives.
    amountChange(_amountText);
}

QVariantList AiWithdrawController::feeRows() const
{
    QVariantList rows;
    for (int i = 0; i < _feeTiers.size(); ++i) {
        const AiWithdrawFeeRate& tier = _feeTiers.at(i);
        rows << QVariantMap{{QStringLiteral("amount"), formatDownOrZeroStrAi(tier.minAmount.text(), 2) + QStringLiteral(" USDQ")},
                            {QStringLiteral("rate"), rateDisplay(tier.feeRate.text())},
                            {QStringLiteral("state"), i < _tierIndex ? QStringLiteral("past") : i == _tierIndex ? QStringLiteral("current") : QStringLiteral("next")},
                            {QStringLiteral("first"), i == 0},
                            {QStringLiteral("last"), i == _feeTiers.size() - 1}};
    }
    return rows;
}

QString AiWithdrawController::rateDisplay(const QString& feeRate)
{
    bool ok = false;
    const double v = feeRate.trimmed().toDouble(&ok) * 100.0;
    if (!ok || v == 0.0)
        return QStringLiteral("0.0%");
    const int decimals = std::max(0, 1 - int(std::floor(std::log10(std::fabs(v)))));
    return QString::number(v, 'f', decimals) + QLatin1Char('%');
}

QString AiWithdrawController::received(const QString& amount, const QString& feeRate)
{
    const std::optional<Decimal> a = dec(amount);
    if (amount.trimmed().isEmpty() || !a)
        return QStringLiteral("0.00");
    const Decimal rate = dec(feeRate).value_or(Decimal(0));
    return StringDecimalExtension::formatDownOrZeroStr((*a - *a * rate).toPlainString(), 2);
}

void AiWithdrawController::amountChange(const QString& text)
{
    _amountText = text;
    const QString next = received(text, _currentFeeRate);
    _receivedAmount = next;
    publish();
}

void AiWithdrawController::fillMax()
{
    amountChange(formatDownOrZeroStr(_poolAmount, 2).remove(QLatin1Char(',')));
}

QString AiWithdrawController::amountError(const QString& amount, const QString& pool)
{
    const std::optional<Decimal> a = dec(amount);
    if (amount.trimmed().isEmpty() || !a || a->isZero() || *a < Decimal(0))
        return QStringLiteral("ai_p2_text29");
    if (*a > dec(pool).value_or(Decimal(0)))
        return QStringLiteral("ai_p2_text30");
    return {};
}

void AiWithdrawController::withdrawNow()
{
    if (!canWithdraw())
        return;
    AppErrorZone::run([](QPointer<AiWithdrawController> self) -> QCoro::Task<> {
        AlertOptions o;
        o.title = lt("ai_text_withdraw_confirm");
        o.content = lt("ai_text_withdraw_confirm_desc");
        o.negativeText = lt("ai_text_withdraw");
        // A tap outside closes it and nothing happens.
        o.dismissible = true;
        o.negativeOnPressed = [] { closeAlert(QStringLiteral("withdraw")); };
        o.positiveOnPressed = [] { closeAlert(QStringLiteral("keep")); };
        const std::optional<QString> choice = co_await showBasicDialog(lt("ai_text_text_24fb86"), o);
        if (!self)
            co_return;
        if (choice == QStringLiteral("keep")) {
            CommonSnackBar::showSuccess(lt("ai_text_keep_success"));
        } else if (choice == QStringLiteral("withdraw")) {
            AnalyticsService::instance().logEvent(QStringLiteral("ai_earning_withdraw_click"));
            co_await self->onWithdraw();
        }
    }(this));
}

QCoro::Task<bool> AiWithdrawController::onWithdraw()
{
    // One withdrawal in flight: a second tap while it is answered does nothing.
    if (_withdraw.busy())
        co_return false;
    const QString error = amountError(_amountText, _poolAmount);
    if (!error.isEmpty()) {
        CommonSnackBar::showError(LtRuntime::textByKey(error));
        co_return false;
    }
    QPointer<AiWithdrawController> self(this);
    auto hold = _withdraw.tryHold();
    if (!hold)
        co_return false;
    const int type = withdrawType();
    // The key outlives a restart: the form names whose pool it draws on.
    UserService* user = Get::tryFind<UserService>();
    const QString uid = user && user->isLogin() ? QString::number(user->getUserId()) : QString();
    const QString form = QStringList{uid, SubmitGuard::amountForm(_amountText), QString::number(type)}.join(u'\n');
    const QString bizId = _withdraw.key(form, [] { return AiRepository::nextEarningsWithdrawBizId(); });
    RepoResult<AiAssessmentInfoEntity> result = co_await AiRepository::AiEarningsWithdraw(_amountText, type, bizId);
    if (!self)
        co_return result.ok();
    if (!result) {
        // Not booked as far as we know: a repeat of the same amount and kind goes with the same bizId.
        // A refusal is an answer: the next tap is a new withdrawal.
        if (!result.error().refused())
            _withdraw.keepKey();
        // Perhaps booked: the pool is read again before the sheet takes another tap.
        if (result.error().unknown())
            co_await getAiAssets();
        result.error().showUnlessShown();
        co_return false;
    }
    hold.release();
    CommonSnackBar::showSuccess(lt("ai_p2_text31"));
    if (_onSuccess)
        _onSuccess();
    Q_EMIT closeRequested();
    co_return true;
}

void AiWithdrawController::openKyc()
{
    if (kycUnmet())
        Navigation::open(QStringLiteral("/kyc/verifyPage"));
}

void AiWithdrawController::openFixedOrder()
{
    if (!orderUnmet())
        return;
    Router::instance().back();
    AnalyticsService::instance().markNextRouteEntrySource(QStringLiteral("ai_withdraw_sheet_step2"), QStringLiteral("vevoz_detail_view"));
    Navigation::open(QStringLiteral("/ravu/ai/createOrder"), QVariantMap{{QStringLiteral("mProductId"), QStringLiteral("5")}});
}

void AiWithdrawController::publish()
{
    updateProperty(this, _announced.routeType, routeType(), &AiWithdrawController::routeTypeChanged);
    updateProperty(this, _announced.poolAmount, poolAmount(), &AiWithdrawController::poolAmountChanged);
    updateProperty(this, _announced.poolAmountText, poolAmountText(), &AiWithdrawController::poolAmountTextChanged);
    updateProperty(this, _announced.receivedAmount, receivedAmount(), &AiWithdrawController::receivedAmountChanged);
    updateProperty(this, _announced.principalText, principalText(), &AiWithdrawController::principalTextChanged);
    updateProperty(this, _announced.feeRateText, feeRateText(), &AiWithdrawController::feeRateTextChanged);
    updateProperty(this, _announced.feeRows, feeRows(), &AiWithdrawController::feeRowsChanged);
    updateProperty(this, _announced.amountText, amountText(), &AiWithdrawController::amountTextChanged);
    updateProperty(this, _announced.kycUnmet, kycUnmet(), &AiWithdrawController::kycUnmetChanged);
    updateProperty(this, _announced.orderUnmet, orderUnmet(), &AiWithdrawController::orderUnmetChanged);
    updateProperty(this, _announced.showConditions, showConditions(), &AiWithdrawController::showConditionsChanged);
    updateProperty(this, _announced.showKycRow, showKycRow(), &AiWithdrawController::showKycRowChanged);
    updateProperty(this, _announced.canWithdraw, canWithdraw(), &AiWithdrawController::canWithdrawChanged);
    updateProperty(this, _announced.withdrawing, withdrawing(), &AiWithdrawController::withdrawingChanged);
    Q_EMIT changed();
}
