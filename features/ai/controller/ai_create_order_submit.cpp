#include "features/ai/controller/ai_create_order_helpers.h"
#include "common/log/logger.h"
#include "platform/core/property_update.h"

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
#include "common/network/repo_result.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/utils/ai_figures.h"
#include "features/ai/widgets/ai_share_posters.h"
#include "features/ai/widgets/ai_subscription_dialogs.h"
#include "features/asset/repository/asset_repository.h"
#include "features/activity/api/signup_bonus_repository.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "features/trade/common/apis/spot_repository.h"
#include "common/widgets/alert.h"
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


// The subscription form's coupons, the checks before an order and the order itself.

using namespace ai_create_order;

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

QString AiCreateOrderPageController::couponSummary() const
{
    if (_selectedCoupon.couponId) {
        const QString amount = ai_num::shortestText(_selectedCoupon.amount.value_or(0));
        const QString kind = isFundingCouponSelected() ? lt("ai_order_funding_coupon_suffix") : lt("choose_coupons_name_vevoz");
        // At least one fraction digit: a coupon of 100 reads 100.0.
        const QString shown = amount.contains(u'.') || amount.contains(u'e') ? amount : amount + QStringLiteral(".0");
        return shown + u' ' + selectedCoinName() + u' ' + kind;
    }
    if (_hasCoupons)
        return lt("futures_haomany_coupons").replace(QStringLiteral("%1$s"), QString::number(_coupons.size()));
    return lt("choose_coupons_empty_title");
}

QCoro::Task<> AiCreateOrderPageController::couponList(QString productId, bool isShowLoading)
{
    _hostingPeriodText = _productDetail.hostingPeriod.text().isEmpty() ? QStringLiteral("0") : _productDetail.hostingPeriod.text();
    QPointer<AiCreateOrderPageController> self(this);
    std::optional<QList<CouponItemEntity>> answer;
    try {
        answer = co_await AiRepository::couponList(productId, isShowLoading);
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
    publishForm();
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
    resetAutoMatchedFundingCouponTips();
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
    resetAutoMatchedFundingCouponTips();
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
    publishForm();
    return false;
}

bool AiCreateOrderPageController::checkUserBalance()
{
    if (_amountText.isEmpty()) {
        resetZero();
        publishForm();
        return false;
    }
    const Decimal a = dec(_amountText);
    recomputeDerived(a);
    publishForm();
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

void AiCreateOrderPageController::startPlacingStatus()
{
    setPlacingStatus(_isMintProduct ? lt("ai_confirm_custody_mint_usdq") : lt("ai_confirm_custody_matching"));
}

void AiCreateOrderPageController::showOrderGuidanceDialog(bool needBind)
{
    Router::instance().closeBottomSheet();
    QPointer<AiCreateOrderPageController> self(this);
    Get::remove<OrderGuidanceController>();
    auto* guidance = Get::put(new OrderGuidanceController(!needBind, [self] {
        if (self)
            AppErrorZone::run(self->getUserInviteFather(false));
    }));
    AppErrorZone::run([](QPointer<OrderGuidanceController> c) -> QCoro::Task<> {
        const RoutePage page{QUrl(ai_subscription::orderGuidanceUrl), {{"ctrl", QVariant::fromValue<QObject*>(c.data())}}};
        co_await Router::instance().bottomSheet(page);
        if (c && Get::tryFind<OrderGuidanceController>() == c.data())
            Get::remove<OrderGuidanceController>();
    }(guidance));
    KeyValueStorage::instance().putBool(QStringLiteral("isBuyAi"), true);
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
            publishForm();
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
    const auto depositAlert = [coinId](const char* content, bool logJump, const char* source) {
        AlertOptions o;
        o.title = lt("tips");
        o.content = lt(content);
        o.negativeText = lt("vevoz_detail_cancel");
        o.positiveOnPressed = [coinId, logJump, source] {
            // Closing the alert destroys this function: what it needs is copied first.
            const QVariant id = coinId;
            const QString from = QString::fromLatin1(source);
            if (logJump)
                logEvent(QStringLiteral("ai_detail_jump_recharge"));
            Router::instance().closeDialog();
            AnalyticsService::instance().markNextRouteEntrySource(from, QStringLiteral("deposit_page_stay_duration"));
            Navigation::open(QStringLiteral("/ravu/otc/payment/method/page"), QVariantMap{{QStringLiteral("id"), id}});
        };
        AppErrorZone::run([](AlertOptions options) -> QCoro::Task<> {
            co_await showBasicDialog(lt("vevoz_detail_go_recharge"), options);
        }(o));
    };
    if (step == QLatin1String("deposit")) {
        depositAlert("vevoz_detail_not_recharged", true, "ai_order_insufficient_balance_dialog");
    } else if (step == QLatin1String("enterAmount")) {
        QPointer<AiCreateOrderPageController> self(this);
        Clock::instance().singleShot(100, [self] {
            if (self)
                Q_EMIT self->focusAmountRequested();
        }, this);
    } else if (step == QLatin1String("lowBalance")) {
        depositAlert("vevoz_detail_balance_not_enough_go_recharge", false, "ai_order_balance_not_enough_dialog");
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
    startPlacingStatus();
    ai_subscription::openPlacingDialog(this);
    const QString quantity = _amountText;
    const QString productIdText = _productDetail.id.text();
    const QString couponId = _selectedCoupon.couponId ? QString::number(*_selectedCoupon.couponId) : QString();
    const QString currencyId = _selectedCoin.id ? QString::number(*_selectedCoin.id) : QString();
    const QString currency = selectedCoinName().toLower();
    const QString productName = _productDetail.productName.value_or(QString());
    const bool mint = _isMintProduct;
    std::optional<AiCreateOrderEntity> order;
    std::optional<RepoError> failure;
    bool unreadable = false;
    try {
        QCoro::Task<RepoResult<AiCreateOrderEntity>> request = AiRepository::createAiOrder(
            _payTypes, currencyId, currency, productIdText, productName, _autoRenewal, quantity, inviteCode, couponId);
        RepoResult<AiCreateOrderEntity> placed = co_await std::move(request);
        if (placed)
            order = std::move(placed).value();
        else
            failure = placed.error();
    } catch (const AiFormatError&) {
        // The service took the order (code 0) but its record does not read: still an order.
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
    if (failure) {
        ai_subscription::closePlacingDialog();
        if (failure->unknown()) {
            // Perhaps placed: the form empties, the balances reload and the order list opens, all
            // before the hold ends, so no second sum goes into custody unseen.
            setAmountText(QString());
            amountChange();
            co_await getSpotAssets(selectedCoinName(), true);
            if (!self)
                co_return;
            Navigation::open(QStringLiteral("/ravu/ai/investment/list"));
        }
        failure->showUnlessShown();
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
    } catch (const std::exception& e) {
        // The placing steps are only shown: the order's outcome does not hang on them.
        logger.w(QStringLiteral("ai order: the placing steps stopped: ") + QString::fromUtf8(e.what()));
    }
    if (!self)
        co_return;
    ai_subscription::closePlacingDialog();
    hold.release();
    // Balances, then coins and coupons (the coupon loads with the loading overlay, as everywhere).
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
    const QVariantMap fields{{"productName", order.productName.value_or(QString())},
                             {"amountText", amount},
                             {"estimatedEarnings", mint ? _estimatedMaturityEarnings : _estimated30DayEarnings},
                             {"orderId", id},
                             {"productId", order.productId.text()},
                             {"isFixedTerm", mint}};
    AppErrorZone::run(ai_subscription::showSubmitSuccess(fields));
}
