/*
 * Keeps the state of a transfer from a card to a payee and hands it to QML as properties. Start-up
 * loads cards, rates, limits and a recommended payee in separate coroutines, so answers may arrive
 * in differing order and the handlers derive the minimum and the figures from whatever is there.
 * Changes of card type, limits or typed amount run through ravu_card_transfer::handleAmount into
 * _figures, then publish() compares the shown values with _announced and signals. A submit passes
 * transferRefusal() first, then cardTransfer(), which holds _submit while the request runs.
 * Coroutines that touch members after a co_await check a QPointer to the controller first, since
 * the page can close in between.
 */
#include "features/ravu_card/controller/ravu_card_transfer_controller.h"
#include "platform/core/property_update.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/constant/h5_path.h"
#include "common/extensions/number_format_extension.h"
#include "common/extensions/string_ext.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "common/widgets/loading_scope.h"
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "features/ravu_card/controller/ravu_card_payee_logic.h"
#include "l10n/lt_runtime.h"
#include "platform/router/router.h"

#include <QJsonObject>

namespace {

// Initialised while the program loads, which puts the factory in the registry before any page can
// ask for this controller.
const bool kRavuCardTransferControllerRegistered =
    PageControllerRegistry::add<ravuCardTransferController>([] { return new ravuCardTransferController(); });

// The first entry of the kind wins. An entry without a limitType never equals a kind, so it is
// passed over.
QString limitValue(const QList<CardPayeeLimitItem>& limits, PayeeLimitType kind)
{
    for (const CardPayeeLimitItem& l : limits)
        if (l.limitType == kind)
            return l.displayLimitAmount();
    return QStringLiteral("--");
}

} // namespace

ravuCardTransferController::ravuCardTransferController(QObject* parent) : BaseController(parent)
{
    // Only the interval is set here; the timer starts when the page becomes visible.
    _refreshTimer.setInterval(30000);
    connect(&_refreshTimer, &QTimer::timeout, this, [this] {
        // False keeps the chosen card type. With true, each tick would put a user who had switched
        // to the virtual card back on the physical one.
        AppErrorZone::run(_getMyCardList(false));
        AppErrorZone::run(_getExchangeRate());
    });
}

void ravuCardTransferController::onInit()
{
    BaseController::onInit();
    // A QCoro task runs at once up to its first suspension, so the requests are under way before
    // the payee controller is made.
    AppErrorZone::run(_initData());
    _payeeController = Get::put(new ravuCardPayeeLogic(true), payeeTag);
    // The pointer is a parameter and not a capture: parameters are copied into the coroutine
    // frame, while the closure is gone once this statement ends and captures would dangle after
    // the first co_await.
    AppErrorZone::run([](QPointer<ravuCardTransferController> self) -> QCoro::Task<> {
        if (!self || !self->_payeeController)
            co_return;
        const auto payee = co_await self->_payeeController->getRecommendPayee();
        if (self)
            self->setCardPayee(payee);
    }(this));
}

void ravuCardTransferController::onClose()
{
    // Stopped first, so no tick starts new requests while the page is being taken down.
    _refreshTimer.stop();
    BaseController::onClose();
    Get::remove<ravuCardPayeeLogic>(payeeTag);
}

QCoro::Task<> ravuCardTransferController::_initData()
{
    QPointer<ravuCardTransferController> self(this);
    // Lives in the coroutine frame, so it ends with this task: after the limits have come, or at
    // the early return.
    LoadingScope overlay(std::nullopt);
    // Not awaited, so cards and rates load side by side. The cards may therefore arrive before or
    // after the limits; both _setCardType() and _getPayeeLimit() work out the minimum, and the
    // later one has the full data.
    AppErrorZone::run(_getMyCardList(true));
    co_await _getExchangeRate();
    if (!self)
        co_return;
    co_await _getPayeeLimit();
}

QCoro::Task<> ravuCardTransferController::_getMyCardList(bool selectDefault)
{
    QPointer<ravuCardTransferController> self(this);
    const auto cards = co_await RavuCardRepository::getMyCardList();
    // A failed load counts as an empty list: both slots are emptied, the number shows "-" and the
    // balance is formatted from zero.
    if (self)
        _constructCardInfo(cards.value_or(QList<RavuCardCardItem>{}), selectDefault);
}

void ravuCardTransferController::_constructCardInfo(const QList<RavuCardCardItem>& cards, bool selectDefault)
{
    // Emptied before the scan, so a card that has left the list or lost its remittance right does
    // not stay in its slot.
    _virtualCard.reset();
    _physicalCard.reset();
    for (const RavuCardCardItem& c : cards) {
        // Each slot takes the first enabled card of its type. With virtual A disabled, virtual B
        // and C enabled, B is kept and C ignored.
        if (!c.depositRemitEnabled())
            continue;
        if (c.cardType() == RavuCardVisaCardType::virtual_ && !_virtualCard)
            _virtualCard = c;
        if (c.cardType() == RavuCardVisaCardType::physical && !_physicalCard)
            _physicalCard = c;
    }
    // The physical card is preferred when both are there. With no usable card the selected type
    // stays as it was.
    if (selectDefault && (_virtualCard || _physicalCard))
        _setCardType(_physicalCard ? RavuCardVisaCardType::physical : RavuCardVisaCardType::virtual_);
    publish();
}

void ravuCardTransferController::_setCardType(std::optional<RavuCardVisaCardType> type)
{
    // Set before the rest, because cardPayeeRate() looks up the rate by this member. Computing the
    // figures first would use the rate of the former type.
    _selectedCardType = type;
    // The minimum follows the type whenever it changes, also when the cards arrive after the limits.
    _getLimitValue(payee_limit_type::singleMinimumOf(_selectedCardType.value_or(RavuCardVisaCardType::physical)));
    // Works from the remembered text, so a switch of type updates fee, deduction and receipt
    // without the user typing again.
    _figures = ravu_card_transfer::handleAmount(_amountText, _minLimitItem, cardPayeeRate(), _figures);
    publish();
}

QCoro::Task<> ravuCardTransferController::_getExchangeRate()
{
    QPointer<ravuCardTransferController> self(this);
    const auto rates = co_await RavuCardRepository::cardPayeeExchangeRate();
    if (!self)
        co_return;
    _payeeRates = rates;
    publish();
}

QCoro::Task<> ravuCardTransferController::_getPayeeLimit()
{
    QPointer<ravuCardTransferController> self(this);
    const auto limits = co_await RavuCardRepository::payeeLimit();
    if (!self)
        co_return;
    // A failed load leaves an empty list, which shows as "--" for the limits and "-" for the
    // minimum.
    _payeeLimits = limits.value_or(QList<CardPayeeLimitItem>{});
    // Sent by hand because publish() does not cover the list of limits.
    Q_EMIT payeeLimitsChanged();
    // When the limits come before the cards there is no type yet, and the physical minimum stands
    // in until _setCardType() replaces it.
    _getLimitValue(payee_limit_type::singleMinimumOf(_selectedCardType.value_or(RavuCardVisaCardType::physical)));
    _figures = ravu_card_transfer::handleAmount(_amountText, _minLimitItem, cardPayeeRate(), _figures);
    publish();
}

void ravuCardTransferController::_getLimitValue(PayeeLimitType kind)
{
    // Without the reset, a kind missing from the list would leave the minimum of the former type
    // in force. Callers compute _figures anew afterwards, since isBelowMinimum depends on this
    // item.
    _minLimitItem.reset();
    for (const CardPayeeLimitItem& item : _payeeLimits) {
        if (item.limitType == kind) {
            _minLimitItem = item;
            break;
        }
    }
}

void ravuCardTransferController::handleAmount(const QString& text)
{
    // Kept for the later recalculations in _setCardType() and _getPayeeLimit(), which have no text
    // of their own.
    _amountText = text;
    // The namespace is required: unqualified, the name would mean this method.
    _figures = ravu_card_transfer::handleAmount(text, _minLimitItem, cardPayeeRate(), _figures);
    publish();
}

void ravuCardTransferController::switchCardType()
{
    // Without a chosen type isVirtualCard() is false, so the first switch goes to virtual. The new
    // type uses the rates already loaded until the request below brings fresh ones.
    _setCardType(isVirtualCard() ? RavuCardVisaCardType::physical : RavuCardVisaCardType::virtual_);
    AppErrorZone::run(_getExchangeRate());
}

void ravuCardTransferController::setCardPayee(std::optional<ravuCardPayee> payee)
{
    _selectedPayee = std::move(payee);
    publish();
}

QCoro::Task<bool> ravuCardTransferController::cardTransfer(QString remark, QString amountText)
{
    // One at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    QPointer<ravuCardTransferController> self(this);
    CardPayeeReq req;
    req.cardType = _selectedCardType;
    req.transferAmount = amountText;
    req.remark = remark;
    // Zero stands for no payee, and toLongLong() also gives 0 for an id that is not a number.
    // submitTask() refuses a missing payee before it gets here.
    req.payeeId = _selectedPayee ? _selectedPayee->id.toLongLong() : 0;
    auto sent = co_await RavuCardRepository::cardPayee(req);
    if (sent)
        co_return true;
    // Perhaps sent: the card's balance tells, and no remittance goes until it has.
    if (self && sent.error().unknown())
        co_await _getMyCardList(false);
    // Uses only the local result, so the message still comes when the controller went away during
    // the reload.
    sent.error().showUnlessShown();
    co_return false;
}

QCoro::Task<> ravuCardTransferController::payeeReturned(QVariant result)
{
    QPointer<ravuCardTransferController> self(this);
    // Only a map with content is a pick. Going back without choosing falls through to the
    // recommendation.
    if (result.typeId() == QMetaType::QVariantMap && !result.toMap().isEmpty()) {
        setCardPayee(ravuCardPayee::fromJson(QJsonObject::fromVariantMap(result.toMap())));
        co_return;
    }
    if (!_payeeController)
        co_return;
    // The user may have deleted the selected payee in the book: recommend from a fresh list.
    QPointer<ravuCardPayeeLogic> book = _payeeController;
    // Must finish before the recommendation is asked for, or it would be drawn from the list as it
    // was before the visit. Book and controller can each vanish during the wait, hence two
    // pointers.
    co_await book->onRefresh();
    if (!self || !book)
        co_return;
    const auto payee = co_await book->getRecommendPayee();
    if (self)
        setCardPayee(payee);
}

void ravuCardTransferController::selectPayee()
{
    AppErrorZone::run([](QPointer<ravuCardTransferController> self) -> QCoro::Task<> {
        RouteParameters picking;
        picking.insert(QStringLiteral("selectable"), QStringLiteral("true"));
        // Resumes with the page's result, by which time the controller may be gone.
        const QVariant result = co_await Router::instance().toNamed(QStringLiteral("/ravuCard/payee"), QVariant(), picking);
        if (self)
            co_await self->payeeReturned(result);
    }(this));
}

void ravuCardTransferController::submit(const QString& remark, const QString& amountText)
{
    AppErrorZone::run([](QPointer<ravuCardTransferController> self, QString remark, QString amount) -> QCoro::Task<> {
        // No check of self is needed before this call, because the body starts at once inside
        // submit(). After the await it is.
        const bool ok = co_await self->submitTask(remark, amount);
        if (self && ok)
            Q_EMIT self->transferred();
    }(this, remark, amountText));
}

namespace {
// The amount as the transfer sends it: without group separators, "0" for nothing or a lone point.
QString sentTransferAmount(const QString& amountText)
{
    // "1,234.50" becomes "1234.50"; "," and "." both become "0".
    QString amount = amountText;
    amount.remove(QLatin1Char(','));
    if (amount.isEmpty() || amount == QLatin1String("."))
        amount = QStringLiteral("0");
    return amount;
}
} // namespace

// Changes no state. The order decides which message the user sees when several things are missing,
// for instance the payee before the amount.
std::optional<QString> ravuCardTransferController::transferRefusal(const QString& amountText) const
{
    const std::optional<RavuCardCardItem> card = currentCardInfo();
    if (!card)
        return LtRuntime::textByKey(QStringLiteral("COMMON_003"));
    if (!_selectedPayee)
        return LtRuntime::textByKey(QStringLiteral("ravu_card_payee_default_bank"));
    // Separators are removed before parsing, as for the request. A lone "." turns into "0" and is
    // refused as no amount.
    if (amountText.isEmpty() || ravu_card_deposit::parse(sentTransferAmount(amountText)).isZero())
        return LtRuntime::textByKey(QStringLiteral("input_money"));
    if (!card->cardBalance().isPositive())
        return LtRuntime::textByKey(QStringLiteral("insufficient_available_balance"));
    // This flag comes from the last handleAmount() and not from amountText, so the field must have
    // reported its text there before the submit.
    if (_figures.isBelowMinimum)
        return StringExt::format(LtRuntime::textByKey(QStringLiteral("ravu_transfer_single_payee_limit_tips")), {minimumText()});
    return std::nullopt;
}

QCoro::Task<bool> ravuCardTransferController::submitTask(QString remark, QString amountText)
{
    QPointer<ravuCardTransferController> self(this);
    LoadingScope overlay(LoadingMaskType::clear);
    if (const auto refusal = transferRefusal(amountText)) {
        CommonSnackBar::showWarn(*refusal);
        co_return false;
    }
    const bool ok = co_await cardTransfer(remark, sentTransferAmount(amountText));
    // False as well when the controller has gone, even if the transfer was accepted.
    co_return self && ok;
}

void ravuCardTransferController::openHelp()
{
    Router::instance().push(QStringLiteral("/webView"),
                            QVariantMap{{"url", H5Path::ravuCardHelpTrading()},
                                        {"title", LtRuntime::textByKey(QStringLiteral("futures_trading_rules"))}});
}

void ravuCardTransferController::onWidgetCreateOrVisible()
{
    // Starting a running timer begins its 30 s again. The publish() that follows lets
    // refreshTimerActive reach QML.
    _refreshTimer.start();
    publish();
}

void ravuCardTransferController::onWidgetInvisible()
{
    _refreshTimer.stop();
    publish();
}

QString ravuCardTransferController::cardTypeTitle() const
{
    return _selectedCardType ? QStringLiteral("RAVU ") + ravu_card_type::displayName(*_selectedCardType) : QString();
}

QString ravuCardTransferController::hideCardNumber() const
{
    // Without a selected type currentCardInfo() reads the physical slot.
    const auto card = currentCardInfo();
    return card ? card->hideCardNumber() : QStringLiteral("-");
}

QString ravuCardTransferController::cardBalanceText() const
{
    const auto card = currentCardInfo();
    return DecimalNumberFormatExtension::formatDownOrZeroStr(card ? card->cardBalance() : Decimal(), 2, true);
}

bool ravuCardTransferController::limitsOfVirtual() const
{
    // The fallback is virtual here, whereas the minimum falls back to physical.
    return _selectedCardType.value_or(RavuCardVisaCardType::virtual_) == RavuCardVisaCardType::virtual_;
}

QString ravuCardTransferController::limitSingle() const
{
    return limitValue(_payeeLimits, limitsOfVirtual() ? PayeeLimitType::VISAK_SINGLE : PayeeLimitType::VISAH_SINGLE);
}

QString ravuCardTransferController::limitPaySingle() const
{
    return limitValue(_payeeLimits, limitsOfVirtual() ? PayeeLimitType::VISAK_PAY_SINGLE : PayeeLimitType::VISAH_PAY_SINGLE);
}

QString ravuCardTransferController::limitDay() const
{
    // Day and year limits have one kind each, so they do not follow the card type.
    return limitValue(_payeeLimits, PayeeLimitType::DAY_LIMIT);
}

QString ravuCardTransferController::limitYear() const
{
    return limitValue(_payeeLimits, PayeeLimitType::YEAR_LIMIT);
}

QVariantList ravuCardTransferController::payeeLimitsList() const
{
    QVariantList out;
    for (const CardPayeeLimitItem& l : _payeeLimits) {
        QVariantMap m;
        // A missing value goes in as an invalid QVariant, so each map has the same three keys.
        m.insert(QStringLiteral("limitType"), l.limitType ? payee_limit_type::name(*l.limitType) : QVariant());
        m.insert(QStringLiteral("payeeLimit"), l.payeeLimit ? QVariant(*l.payeeLimit) : QVariant());
        m.insert(QStringLiteral("currency"), l.currency ? QVariant(*l.currency) : QVariant());
        out.append(m);
    }
    return out;
}

// To be called after a change of any state these getters read. A new property with its own signal
// needs a field in Announced and a line here, or its bindings stay on the old value.
void ravuCardTransferController::publish()
{
    updateProperty(this, _announced.hasBothCards, hasBothCards(), &ravuCardTransferController::hasBothCardsChanged);
    updateProperty(this, _announced.isVirtualCard, isVirtualCard(), &ravuCardTransferController::isVirtualCardChanged);
    updateProperty(this, _announced.hasCardType, hasCardType(), &ravuCardTransferController::hasCardTypeChanged);
    updateProperty(this, _announced.cardTypeTitle, cardTypeTitle(), &ravuCardTransferController::cardTypeTitleChanged);
    updateProperty(this, _announced.hideCardNumber, hideCardNumber(), &ravuCardTransferController::hideCardNumberChanged);
    updateProperty(this, _announced.cardBalanceText, cardBalanceText(), &ravuCardTransferController::cardBalanceTextChanged);
    updateProperty(this, _announced.currentUnit, currentUnit(), &ravuCardTransferController::currentUnitChanged);
    updateProperty(this, _announced.selectedPayee, selectedPayeeMap(), &ravuCardTransferController::selectedPayeeChanged);
    updateProperty(this, _announced.hasPayee, hasPayee(), &ravuCardTransferController::hasPayeeChanged);
    updateProperty(this, _announced.minimumText, minimumText(), &ravuCardTransferController::minimumTextChanged);
    updateProperty(this, _announced.isBelowMinimum, isBelowMinimum(), &ravuCardTransferController::isBelowMinimumChanged);
    updateProperty(this, _announced.isSubmitEnabled, isSubmitEnabled(), &ravuCardTransferController::isSubmitEnabledChanged);
    updateProperty(this, _announced.displayTransferFee, displayTransferFee(), &ravuCardTransferController::displayTransferFeeChanged);
    updateProperty(this, _announced.displayActualDeduction, displayActualDeduction(), &ravuCardTransferController::displayActualDeductionChanged);
    updateProperty(this, _announced.displayActualReceipt, displayActualReceipt(), &ravuCardTransferController::displayActualReceiptChanged);
    updateProperty(this, _announced.exchangeRate, exchangeRate(), &ravuCardTransferController::exchangeRateChanged);
    updateProperty(this, _announced.feeRate, feeRate(), &ravuCardTransferController::feeRateChanged);
    updateProperty(this, _announced.limitSingle, limitSingle(), &ravuCardTransferController::limitSingleChanged);
    updateProperty(this, _announced.limitPaySingle, limitPaySingle(), &ravuCardTransferController::limitPaySingleChanged);
    updateProperty(this, _announced.limitDay, limitDay(), &ravuCardTransferController::limitDayChanged);
    updateProperty(this, _announced.limitYear, limitYear(), &ravuCardTransferController::limitYearChanged);
    updateProperty(this, _announced.refreshTimerActive, refreshTimerActive(), &ravuCardTransferController::refreshTimerActiveChanged);
    Q_EMIT changed();
}
