/*
 * Loads the card products, the user's own cards and the staked total, and leads the user from a
 * product to an identity page. The three loads fill separate members and emit changed(), on which
 * the page's properties are read again. Opening a card runs open, _showRiskWarning and, once
 * confirmed, _handleOpen, which picks a dialog or the confirmation sheet by identity status. From
 * the sheet, next and nextTask create the order through createOrder and navigate with its number.
 * Coroutines outlive the page, so they hold a QPointer and check it after waiting.
 */
#include "features/ravu_card/controller/ravu_card_center_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/string_ext.h"
#include "common/service/user_service.h"
#include "common/theme/screen_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/widgets/loading.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/kyc/kyc_status_service.h"
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "features/ravu_card/controller/ravu_card_mine_logic.h"
#include "l10n/lt_text.h"
#include "platform/router/router.h"

#include <QPointer>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcRavuCard, "ravu.card")

namespace {

const bool kRavuCardCenterControllerRegistered =
    PageControllerRegistry::add<ravuCardCenterController>([] { return new ravuCardCenterController(); });

// 0 stands for nobody signed in, or no user service registered.
qint64 signedInUserId()
{
    UserService* user = Get::tryFind<UserService>();
    return user ? user->getUserId() : 0;
}

// Asks the service at each call instead of keeping a copy, so the gate in _handleOpen sees the
// present status. Without the service the user counts as unverified and is led to the basic
// identity dialog.
UserKycAuthStatus kycStatus()
{
    KycStatusService* s = Get::tryFind<KycStatusService>();
    return s ? s->kycAuthStatus() : UserKycAuthStatus::unverified;
}

} // namespace

const QString ravuCardCenterController::sheetUrl =
    QStringLiteral("qrc:/App/features/ravu_card/widgets/RavuCardOpenConfirmWidget.qml");

namespace ravu_card_texts {

QString title(RavuCardVisaCardType type)
{
    return QStringLiteral("RAVU ") + ravu_card_type::displayName(type);
}

QVariantMap panel(const CardCenterItem& item, bool hasCard, bool reachedPledge)
{
    const QString unit = item.unit();
    const QString digit = item.digitCurrencyOrUsdt();
    // A limit of exactly 0 means unlimited, while a missing limit does not: with unit "USD", 0
    // gives the unlimited text, and an absent value gives the item's own display text followed by
    // " USD". The optional must therefore be tested before its value.
    const auto limit = [&](const std::optional<double>& v, const QString& shown) {
        return v && *v == 0 ? lt("ravu_card_amount_unlimited") : shown + QLatin1Char(' ') + unit;
    };
    const QString pledge = card_number_style::shortestText(item.pledgeValue.value_or(0)) + QLatin1Char(' ') + digit;
    const QString tip = StringExt::format(lt(reachedPledge ? "ravu_physical_card_reach_tips" : "ravu_physical_card_unreach_tips"),
                                          {pledge, QStringLiteral(" 0 "), digit, QString()});
    // These keys are the contract with the page that reads the map, so a renamed key must be
    // renamed there too. The ATM fee joins a rate and a fixed part: a rate shown as "1%" without a
    // fixed fee in "USD" reads "1%+- USD".
    return {{"cardType", ravu_card_type::code(item.cardType())},
            {"title", title(item.cardType())},
            {"hasCard", hasCard},
            {"recommended", item.isRecommended()},
            {"transactionFee", item.displayTransactionFee()},
            {"spendingLimit", limit(item.spendingLimit, item.displaySpendingLimit())},
            {"withdrawalLimit", limit(item.withdrawalLimit, item.displayWithdrawalLimit())},
            {"atmWithdrawal", item.displayAtmWithdrawalFeeRate() + QLatin1Char('+') +
                                  (item.atmWithdrawalFeeVal ? card_number_style::shortestText(*item.atmWithdrawalFeeVal)
                                                            : QStringLiteral("-")) +
                                  QLatin1Char(' ') + unit},
            {"firstAmount", item.displayFirstAmount()},
            {"unit", unit.isEmpty() ? QStringLiteral("-") : unit},
            {"collateral", item.displayCollateralValue()},
            {"digitCurrency", digit},
            {"pledgeValue", item.pledgeValue.value_or(0)},
            {"reachedPledge", reachedPledge},
            {"pledgeTip", tip}};
}

} // namespace ravu_card_texts

ravuCardCenterController::ravuCardCenterController(QObject* parent) : BaseController(parent) {}

// With init the three loads are started side by side and may finish in any order, so none may rely
// on another's result. Without it they run in sequence and the task ends after the last one, which
// is what lets pullRefresh report completion.
QCoro::Task<> ravuCardCenterController::onRefresh(bool init)
{
    KycStatusService* kyc = Get::tryFind<KycStatusService>();
    if (init) {
        if (kyc)
            kyc->refresh();
        AppErrorZone::run(_getCardCenterList());
        AppErrorZone::run(_getMyCardList());
        AppErrorZone::run(_userPledge());
        co_return;
    }
    // Guards the member calls below: if the page goes during one read, the remaining reads are
    // skipped.
    QPointer<ravuCardCenterController> self(this);
    Loading::show(LoadingMaskType::clear);
    if (kyc)
        kyc->refresh();
    try {
        // The page may close while each answer is on its way: the next read is for it alone.
        co_await _getCardCenterList(false);
        if (self)
            co_await _getMyCardList();
        if (self)
            co_await _userPledge();
    } catch (...) {
        // The overlay was shown by this call, so the failing path has to remove it as well. The
        // error then travels on to the awaiting caller; pullRefresh logs it.
        Loading::dismiss();
        throw;
    }
    // Touches no member, so the overlay is also removed when the page closed during a read.
    Loading::dismiss();
}

void ravuCardCenterController::pullRefresh()
{
    // The pointer is a parameter, not a capture, on purpose: parameters are copied into the
    // coroutine's frame, while captures live in the lambda object, which is gone at the end of
    // this statement although the coroutine may still be waiting.
    AppErrorZone::run([](QPointer<ravuCardCenterController> self) -> QCoro::Task<> {
        try {
            co_await self->onRefresh(false);
        } catch (const std::exception& e) {
            qCWarning(lcRavuCard) << "card centre refresh failed:" << e.what();
        }
        // Reached after success and after a logged failure alike; otherwise the pull indicator
        // would wait for a signal that does not come.
        if (self)
            Q_EMIT self->pullDone();
    }(this));
}

QCoro::Task<> ravuCardCenterController::_getCardCenterList(bool isShowLoading)
{
    QPointer<ravuCardCenterController> self(this);
    const auto list = co_await RavuCardRepository::cardCenterList(isShowLoading);
    if (!self)
        co_return;
    // A failed query empties the list, so product() then finds nothing and open() stops at its
    // first check.
    _cardProducts = list.value_or(QList<CardCenterItem>());
    Q_EMIT changed();
}

QCoro::Task<> ravuCardCenterController::_getMyCardList()
{
    QPointer<ravuCardCenterController> self(this);
    const auto cards = co_await RavuCardRepository::getMyCardList();
    if (!self)
        co_return;
    const qint64 uid = signedInUserId();
    // Collected in locals and stored together after the loop, so a card that has disappeared from
    // the answer also clears its flag.
    bool hasVirtual = false, hasPhysical = false;
    for (const RavuCardCardItem& c : cards.value_or(QList<RavuCardCardItem>())) {
        if (c.userId != uid)
            continue;
        // The two kinds are counted differently: a virtual card whose identity check was rejected
        // does not count as held, so the user may apply again, while a physical card counts in any
        // status. Such a rejected physical application has its own way on, the re-verification of
        // the progress page.
        if (c.cardType() == RavuCardVisaCardType::virtual_ && c.cardStatus() != ravuCardStatus::kycRejected)
            hasVirtual = true;
        if (c.cardType() == RavuCardVisaCardType::physical)
            hasPhysical = true;
    }
    _hasVirtualCard = hasVirtual;
    _hasPhysicalCard = hasPhysical;
    Q_EMIT changed();
}

QCoro::Task<> ravuCardCenterController::_userPledge()
{
    QPointer<ravuCardCenterController> self(this);
    const auto total = co_await RavuCardRepository::userPledge(signedInUserId());
    if (!self)
        co_return;
    // Stored as received: an empty result means the total is unknown, which differs from a stake
    // of 0. isReachPledgeValue treats both as 0, but _showRiskWarning refuses to go on when it is
    // unknown.
    _pledgedTotal = total;
    Q_EMIT changed();
}

bool ravuCardCenterController::isReachPledgeValue(double required) const
{
    // Without this a product with no pledge requirement would count as reached, since a stake of 0
    // is >= 0. For a requirement of 500, a stake of 499.9 gives false and 500 gives true. Written
    // as a negated comparison, it turns NaN away too.
    if (!(required > 0))
        return false;
    return _pledgedTotal.value_or(0) >= required;
}

void ravuCardCenterController::resetInsufficientBalance()
{
    // Keeps changed() from firing, and the bound properties from being read again, when there is
    // no tip to clear.
    if (!_insufficientBalance)
        return;
    _insufficientBalance = false;
    Q_EMIT changed();
}

bool ravuCardCenterController::isBasicAuthKYC() const
{
    // Lists the statuses in which the basic level has been passed. A pending or rejected advanced
    // check does not take that away, so those users can still order a card. A status added to the
    // enum falls to false until it is listed here.
    switch (kycStatus()) {
    case UserKycAuthStatus::basicVerification:
    case UserKycAuthStatus::advancedUnderReview:
    case UserKycAuthStatus::advancedRejected:
    case UserKycAuthStatus::advancedVerification: return true;
    default: return false;
    }
}

bool ravuCardCenterController::isUnverified() const
{
    return kycStatus() == UserKycAuthStatus::unverified;
}

bool ravuCardCenterController::isBasicUnderReview() const
{
    return kycStatus() == UserKycAuthStatus::basicUnderReview;
}

QCoro::Task<std::optional<CreateOrderResp>> ravuCardCenterController::createOrder(RavuCardVisaCardType cardType)
{
    QPointer<ravuCardCenterController> self(this);
    auto order = co_await RavuCardRepository::createOrder({signedInUserId(), ravu_card_type::code(cardType)});
    // The page closed while the order was being made; the empty result also keeps nextTask from
    // navigating.
    if (!self)
        co_return std::nullopt;
    if (!order) {
        // A refusal is an answer from the server and is handled by its code. Other failures say
        // nothing about the balance, so a tip left by an earlier attempt is cleared.
        if (order.error().refused()) {
            _handleResponseError(order.error());
            co_return std::nullopt;
        }
        resetInsufficientBalance();
        // Perhaps ordered: the card list tells (its fee may have been charged).
        if (order.error().unknown())
            AppErrorZone::run(_getMyCardList());
        co_return std::nullopt;
    }
    resetInsufficientBalance();
    // Started without waiting: the new order may change which cards the user holds, but the way to
    // the identity page does not depend on that answer.
    AppErrorZone::run(_getMyCardList());
    if (order->merOrderNo.value_or(QString()).isEmpty()) {
        // Without an order number the identity pages would submit for nothing.
        CommonSnackBar::showError(lt("COMMON_003"));
        co_return std::nullopt;
    }
    co_return *order;
}

void ravuCardCenterController::_handleResponseError(RepoError& refusal)
{
    // The balance case appears as a tip on the confirmation sheet, through insufficientBalance, so
    // no snack bar is raised for it. The signal is sent on the change from false to true; a second
    // refusal in a row stays quiet.
    if (refusal.code == kInsufficientBalanceCode) {
        if (!_insufficientBalance) {
            _insufficientBalance = true;
            Q_EMIT changed();
        }
        return;
    }
    // Only the server's own reason is said, as an error snack bar.
    const QString reason = refusal.serverText.value_or(QString());
    // The shown flag travels with the error, which is why it is taken by reference: whoever speaks
    // first sets it, and the same reason is not said twice.
    if (reason.isEmpty() || refusal.shown)
        return;
    CommonSnackBar::showError(reason);
    refusal.shown = true;
}

// Returns a copy of the first product of that type, so the result stays valid when a refresh
// replaces the list.
std::optional<CardCenterItem> ravuCardCenterController::product(RavuCardVisaCardType type) const
{
    for (const CardCenterItem& p : _cardProducts)
        if (p.cardType() == type)
            return p;
    return std::nullopt;
}

QVariantList ravuCardCenterController::products() const
{
    QVariantList out;
    for (const CardCenterItem& p : _cardProducts) {
        const bool physical = p.cardType() == RavuCardVisaCardType::physical;
        // The stake matters for the physical card alone, so a virtual product is passed as not
        // reached whatever its pledge value.
        out.append(ravu_card_texts::panel(p, physical ? _hasPhysicalCard : _hasVirtualCard,
                                          physical && isReachPledgeValue(p.pledgeValue.value_or(0))));
    }
    return out;
}

void ravuCardCenterController::open(int cardType)
{
    // The product may be missing, for instance before the list has loaded; _showRiskWarning
    // receives the empty optional and logs it.
    const RavuCardVisaCardType type = ravu_card_type::fromCode(cardType);
    _showRiskWarning(type, product(type));
}

void ravuCardCenterController::_showRiskWarning(RavuCardVisaCardType cardType, const std::optional<CardCenterItem>& item)
{
    if (!item) {
        qCWarning(lcRavuCard) << "no product for card type" << ravu_card_type::serverKey(cardType);
        return;
    }
    // The total starts at 0 and becomes empty when a query brings no value, so this stops the flow
    // after a failed query, not before the first one has answered.
    if (!_pledgedTotal) {
        qCWarning(lcRavuCard) << "staked total unknown: the pledge query failed";
        return;
    }
    // One card of each kind: the flags come from _getMyCardList, so a rejected virtual application
    // does not stop a new one here.
    if (cardType == RavuCardVisaCardType::physical && _hasPhysicalCard) {
        CommonSnackBar::showWarn(lt("ravu_card_exist_physical_card"));
        return;
    }
    if (cardType == RavuCardVisaCardType::virtual_ && _hasVirtualCard) {
        CommonSnackBar::showWarn(lt("ravu_card_exist_virtual_card"));
        return;
    }
    OkDialogOptions o;
    o.title = lt("risk_warning");
    o.titleWidget.source = QUrl(QStringLiteral("qrc:/App/features/ravu_card/widgets/RavuCardDialogTitle.qml"));
    o.titleWidget.properties = {{QStringLiteral("icon"), QStringLiteral("assets/images/common/ic_tips_error.svg")},
                                {QStringLiteral("iconSize"), ScreenUtil::instance().w(22)},
                                {QStringLiteral("text"), o.title}};
    o.content = lt("ravu_card_open_dialog_content");
    o.okText = lt("button_i_see");
    o.cancelText = lt("cancel");
    QPointer<ravuCardCenterController> self(this);
    // Copied because the callback runs after this method has returned, when the item parameter may
    // no longer exist; the controller itself is guarded by the QPointer.
    const CardCenterItem product = *item;
    o.onTapOk = [self, cardType, product] {
        if (self)
            self->_handleOpen(cardType, product);
    };
    AppErrorZone::run(showOkDialog(this, std::move(o)));
}

void ravuCardCenterController::_handleOpen(RavuCardVisaCardType cardType, const CardCenterItem&)
{
    // The status decides between three ways: a basic check under review gets a notice, a passed
    // basic level gets the confirmation sheet, and what remains, such as unverified, is sent to
    // the basic identity page. For example, advancedRejected opens the sheet.
    if (isBasicUnderReview()) {
        _handleUnderReviewKYC();
        return;
    }
    if (!isUnverified() && isBasicAuthKYC()) {
        // The sheet shows the tip from this shared flag, so a refusal from an earlier attempt must
        // be cleared before it opens.
        resetInsufficientBalance();
        RoutePage sheet;
        sheet.component = QUrl(sheetUrl);
        sheet.properties.insert(QStringLiteral("cardType"), ravu_card_type::code(cardType));
        // Page and title are moved into the coroutine's parameters, so they last as long as the
        // sheet is awaited, beyond the end of _handleOpen.
        AppErrorZone::run([](RoutePage page, QString title) -> QCoro::Task<> {
            BottomDialogOptions options;
            options.isScrollControlled = true;
            co_await showBottomDialog(std::move(page), std::move(title), std::move(options));
        }(std::move(sheet), ravu_card_texts::title(cardType)));
        return;
    }
    _handleBasicKYC();
}

void ravuCardCenterController::_handleUnderReviewKYC()
{
    // Confirming leaves the card centre, since nothing can be ordered until the review has ended;
    // no order is created on this path.
    OkDialogOptions o;
    o.title = lt("ravu_card_under_review_title");
    o.titleWidget.source = QUrl(QStringLiteral("qrc:/App/features/ravu_card/widgets/RavuCardDialogTitle.qml"));
    o.titleWidget.properties = {{QStringLiteral("icon"), QStringLiteral("assets/images/common/ic_status_success.svg")},
                                {QStringLiteral("iconSize"), ScreenUtil::instance().w(45)},
                                {QStringLiteral("above"), true},
                                {QStringLiteral("text"), o.title}};
    o.content = lt("ravu_card_under_review_content");
    o.contentTextAlign = Qt::AlignHCenter;
    o.cancelText = lt("cancel");
    o.okText = lt("sure");
    // The dialog closes first; the second step back leaves the card centre.
    o.onTapOk = [] { Router::instance().back(); };
    AppErrorZone::run(showOkDialog(this, std::move(o)));
}

void ravuCardCenterController::_handleBasicKYC()
{
    OkDialogOptions o;
    o.title = lt("ravu_card_failure_reminder");
    o.titleWidget.source = QUrl(QStringLiteral("qrc:/App/features/ravu_card/widgets/RavuCardDialogTitle.qml"));
    o.titleWidget.properties = {{QStringLiteral("icon"), QStringLiteral("assets/images/common/ic_status_fail.svg")},
                                {QStringLiteral("iconSize"), ScreenUtil::instance().w(45)},
                                {QStringLiteral("above"), true},
                                {QStringLiteral("text"), o.title}};
    o.content = StringExt::format(lt("ravu_card_failure_reminder_content"), {lt("ravu_card_failure_reminder_highlight")});
    o.contentTextAlign = Qt::AlignHCenter;
    // The phrase to complete stands out in green within the sentence.
    const QString sentence = lt("ravu_card_failure_reminder_content");
    // Splits the raw sentence around its four-character placeholder. For "Please %1$s first", at
    // is 7: before is "Please " and after starts at 7 + 4 = 11, giving " first". A translation
    // without the placeholder sets no content widget and keeps the plain content built above.
    const qsizetype at = sentence.indexOf(QLatin1String("%1$s"));
    if (at >= 0) {
        o.contentWidget.source = QUrl(QStringLiteral("qrc:/App/features/ravu_card/widgets/RavuCardHighlightText.qml"));
        o.contentWidget.properties = {{QStringLiteral("before"), sentence.left(at)},
                                      {QStringLiteral("highlight"), lt("ravu_card_failure_reminder_highlight")},
                                      {QStringLiteral("after"), sentence.mid(at + 4)}};
    }
    o.okText = lt("button_go_now");
    // Captures nothing, so it does not depend on this controller still being alive when the button
    // is tapped. The backTo argument names the card centre as the page to return to.
    o.onTapOk = [] {
        Router::instance().toNamed(QStringLiteral("/kyc/basicInfoPage"), {},
                                   {{QStringLiteral("kyc.backTo"), QStringLiteral("/ravuCard/center")}});
    };
    AppErrorZone::run(showOkDialog(this, std::move(o)));
}

void ravuCardCenterController::next(int cardType)
{
    AppErrorZone::run([](QPointer<ravuCardCenterController> self, RavuCardVisaCardType type) -> QCoro::Task<> {
        if (self)
            co_await self->nextTask(type);
    }(this, ravu_card_type::fromCode(cardType)));
}

QCoro::Task<bool> ravuCardCenterController::nextTask(RavuCardVisaCardType cardType)
{
    // An empty result covers failure, a missing order number and a closed page. The sheet then
    // stays as it is, so the user can read the balance tip there and try again.
    const auto order = co_await createOrder(cardType);
    if (!order)
        co_return false;
    // The sheet is closed before the identity page is pushed; in the other order it would no
    // longer be the topmost route.
    Router::instance().closeBottomSheet();
    const QString route = cardType == RavuCardVisaCardType::virtual_ ? QStringLiteral("/ravuCard/kyc/virtual/verify")
                                                                      : QStringLiteral("/ravuCard/kyc/verify");
    Router::instance().toNamed(route, {},
                               {{QStringLiteral("kyc.orderNo"), order->merOrderNo.value_or(QString())},
                                {QStringLiteral("kyc.backTo"), QStringLiteral("/ravuCard/center")}});
    co_return true;
}

void ravuCardCenterController::toMyCards()
{
    // A registered list controller is taken as the sign that the list page is already in the
    // stack. Going back to it avoids a second copy on top.
    if (Get::isRegistered<RavuCardMineLogic>())
        Router::instance().popUntil(QStringLiteral("/ravuCard/mine"));
    else
        Router::instance().toNamed(QStringLiteral("/ravuCard/mine"));
}

void ravuCardCenterController::toStake()
{
    Router::instance().toNamed(QStringLiteral("/finance/pledge/order2"));
}

QVariantMap ravuCardCenterController::confirmSheet(int cardType) const
{
    // Works without a product too: amounts and rates read "-", the total "0" and the digital
    // currency "USDT", so the sheet has a text for each key.
    const RavuCardVisaCardType type = ravu_card_type::fromCode(cardType);
    const auto item = product(type);
    const bool physical = type == RavuCardVisaCardType::physical;
    // The same rule as in products(), so panel and sheet agree on the pledge. It also enters
    // totalFee, so the total depends on whether the stake reaches the requirement.
    const bool reached = physical && item && isReachPledgeValue(item->pledgeValue.value_or(0));
    const QString digit = item ? item->digitCurrencyOrUsdt() : QStringLiteral("USDT");
    const QString currency = item && !item->unit().isEmpty() ? item->unit() : QStringLiteral("-");
    return {{"physical", physical},
            {"reachedPledge", reached},
            {"insufficientBalance", _insufficientBalance},
            {"digitCurrency", digit},
            {"currency", currency},
            {"collateral", item ? item->displayCollateralValue() : QStringLiteral("-")},
            {"firstAmount", (item ? item->displayFirstAmount() : QStringLiteral("-")) + QLatin1Char(' ') + currency},
            {"firstAmountUsdt", QStringLiteral("≈") + (item ? item->displayFirstAmountUSDT() : QStringLiteral("-")) +
                                    QLatin1Char(' ') + digit},
            {"total", item ? item->totalFee(reached) : QStringLiteral("0")},
            {"feeRate", item ? item->displayRechargeFeeRate() : QStringLiteral("-")},
            {"exchangeRate", item ? item->displayExchangeRate() : QStringLiteral("-")}};
}

void ravuCardCenterController::showFirstAmountTips(int cardType)
{
    // Takes the rates from the sheet's own map, so the dialog and the sheet show the same texts,
    // including "-" when there is no product.
    const QVariantMap view = confirmSheet(cardType);
    OkDialogOptions o;
    o.content = StringExt::format(lt("ravu_card_first_amount_fee_rate"), {view.value(QStringLiteral("feeRate")).toString()})
                + QLatin1Char('\n')
                + StringExt::format(lt("ravu_card_first_amount_exchange_rate"), {view.value(QStringLiteral("exchangeRate")).toString()});
    o.contentTextAlign = Qt::AlignHCenter;
    o.twoButtons = false;
    o.okText = lt("confirm");
    AppErrorZone::run([](const QObject* context, OkDialogOptions o) -> QCoro::Task<> {
        co_await showOkDialog(context, std::move(o));
    }(this, std::move(o)));
}
