/*
 * Turns one order record into the rows a page draws, and runs the requests that redeem it, stake
 * it again or flip its automatic reinvestment. Free functions build the rows from the record
 * alone, while the controller holds the record, the income list and one guard per request. Data
 * enters through the route or a refresh, and orderChanged then makes the page read contents()
 * again. Taps come back as action names that the row builders put on the rows and act() matches.
 * After each co_await that is followed by use of the controller, the coroutines first check that
 * it still exists.
 */
#include "features/finance/controller/finance_order_detail_logic.h"
#include "features/finance/models/finance_response_error.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/constant/h5_path.h"
#include "common/market/decimal_ext.h"
#include "common/utils/common_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/finance/controller/finance_order_shared.h"
#include "features/finance/apis/finance_order_repository.h"
#include "features/finance/models/finance_json.h"
#include "features/finance/utils/localized_string.h"
#include "l10n/lt_text.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"
#include "platform/vendors/haptics/haptics.h"

#include <QPointer>

using LocalizedString::scaleFormat;
using LocalizedString::kSecondsFormat;
using LocalizedString::priceFormat;
using LocalizedString::toLocalTime;

namespace {

/// Row labels and section titles fall back to their Simplified-Chinese text where the locale has none.
QString label(const char* key, const char* defaultText, const std::optional<QVariantList>& values = std::nullopt)
{
    // The default text holds Chinese characters, so it has to be decoded as UTF-8; the keys are
    // plain ASCII, for which Latin-1 is enough.
    return LocalizedString::local(QString::fromUtf8(defaultText), QString::fromLatin1(key), values);
}

// The constant exists for its initialiser, which runs at program start and registers a factory for
// this controller. Removing it as an unused variable would also remove the registration.
const bool kFinanceOrderDetailLogicRegistered =
    PageControllerRegistry::add<FinanceOrderDetailLogic>([] { return new FinanceOrderDetailLogic(); });

FinanceOrderListContentItem detailRow(const QString& title, const QString& value, const char* type = "text")
{
    FinanceOrderListContentItem r;
    r.title = title;
    r.value = value;
    r.type = QString::fromLatin1(type);
    return r;
}

FinanceOrderListContentItem divider()
{
    return detailRow(QString(), QString(), "divider");
}

// Keeps the order of the rows, which is the order the page draws them in.
QVariantList detailRowMaps(const QList<FinanceOrderListContentItem>& rows)
{
    QVariantList out;
    for (const FinanceOrderListContentItem& r : rows)
        out << r.toMap();
    return out;
}


/// The expiry label: the catalogue's entry takes a value the row does not give.
QString expiryLabel()
{
    // Filling the placeholder with nothing leaves the separator dangling, as in "到期时间：", and the
    // loop below cuts it to "到期时间". Both the ASCII and the full-width colon are tested because
    // translations may use either.
    QString text = label("finance_expiration_time", "到期时间：{value}", QVariantList{QString()}).trimmed();
    while (text.endsWith(u':') || text.endsWith(u'：'))
        text.chop(1);
    return text;
}

// The two amount rows follow the fee row as a block, so listItems can place them at different
// points depending on the status. Only the fee title is tappable; its action name must match the
// one in act().
QList<FinanceOrderListContentItem> buySellRows(const FinanceOrderModel& o)
{
    FinanceOrderListContentItem fee = detailRow(label("finance_auto_buy_sell_fee", "自动买卖手续费"), scaleFormat(o.buySellFee, QStringLiteral("qv")) + QStringLiteral(" RAVU"));
    fee.titleAction = QStringLiteral("autoBuySellFee");
    return {fee, detailRow(label("finance_sell_amount", "卖出数量"), o.sellCoinAmountFormat()), detailRow(label("finance_buy_amount", "买入数量"), o.buyQvAmountFormat())};
}

} // namespace

// A divider yields its type and nothing else. Every other row carries title, value and type even
// when the texts are blank, while the optional fields appear as keys only if they were set. An
// optional set to a blank string is therefore still written, unlike one left unset.
QVariantMap FinanceOrderListContentItem::toMap() const
{
    if (type == QLatin1String("divider"))
        return {{QStringLiteral("type"), type}};
    QVariantMap m{{QStringLiteral("title"), title}, {QStringLiteral("value"), value}, {QStringLiteral("type"), type}};
    const auto put = [&m](const char* key, const std::optional<QString>& v) {
        if (v)
            m.insert(QLatin1String(key), *v);
    };
    put("subValue", subValue);
    put("tips", tips);
    put("action", action);
    put("titleAction", titleAction);
    // The key is missing rather than false on ordinary rows, so a reader must treat its absence as
    // no highlight.
    if (highlight)
        m.insert(QStringLiteral("highlight"), true);
    return m;
}

QVariantMap FinanceOrderListContent::toMap() const
{
    QVariantList rows;
    for (const FinanceOrderListContentItem& r : items)
        rows << r.toMap();
    return {{QStringLiteral("title"), title}, {QStringLiteral("items"), rows}};
}

namespace finance_order_detail {

// Builds the rows in display order: first those common to every status, then the ones the switch
// adds. The bonus flag changes three things: the first row shows the coupon code instead of the
// order number, the switch becomes plain text, and staking or redeemed orders end at the yield
// row.
QList<FinanceOrderListContentItem> listItems(const FinanceOrderModel& o)
{
    using S = FinanceOrderStatus;
    const bool bonus = o.isShowBonus();
    // Only a queuing or staking order without a bonus gets a live switch; otherwise the same
    // setting is shown as text.
    const bool editable = !bonus && (o.status == S::beQueuing || o.status == S::staking);
    QList<FinanceOrderListContentItem> rows;
    if (bonus) {
        FinanceOrderListContentItem r = detailRow(label("finance_bonus_code", "兑换码"), o.couponCode, "textIcon");
        r.action = QStringLiteral("copyCouponCode");
        rows << r;
    } else {
        FinanceOrderListContentItem r = detailRow(label("finance_order_no", "订单号"), o.id, "textIcon");
        r.action = QStringLiteral("copyOrderId");
        rows << r;
    }
    rows << detailRow(label("finance_order_pledge_amount", "质押数量"), o.pledgeAmountFormat());
    rows << detailRow(label("finance_pledge_ratio", "质押比例"), o.pledgeRatioFormat());
    // With a coin price the row shows two prices, the second as subValue. Without one, the other
    // price moves up to be the main value, so the row is never left without its price field.
    if (!o.coinPriceFormat().isEmpty()) {
        FinanceOrderListContentItem r = detailRow(label("finance_pledge_transaction_coin_price", "币价"), o.coinPriceFormat(), "textBreak");
        r.subValue = o.qvPriceFormat();
        rows << r;
    } else {
        rows << detailRow(label("finance_pledge_transaction_coin_price", "币价"), o.qvPriceFormat());
    }
    if (editable) {
        // The value travels as the text "true" or "false", since row values are strings; whatever
        // draws the switcher has to compare the text and not test for a non-empty value.
        FinanceOrderListContentItem r = detailRow(label("finance_order_auto_reorder", "自动复投"), o.autoMarket ? "true" : "false", "switcher");
        r.action = QStringLiteral("autoReorder");
        rows << r;
    } else {
        rows << detailRow(label("finance_order_auto_reorder", "自动复投"), o.autoReorderFormat());
    }
    // The period is the value and the daily rate the second value: a dailyRateFormat() of "0.5"
    // gives "/0.5%" behind the number of days.
    FinanceOrderListContentItem tier = detailRow(label("finance_pledge_stair", "质押阶梯"), lt("common_days", {o.stakeDays}));
    tier.subValue = QStringLiteral("/") + o.dailyRateFormat() + u'%';
    if (o.isShowFeeChange())
        tier.titleAction = QStringLiteral("pledgeRateChange");
    rows << tier;
    // A repeatedPledge order gets its fee rows at the very end of its own case instead, so the
    // status is excluded here to keep them from appearing twice.
    if (o.status != S::repeatedPledge && o.isShowBuySellFee)
        rows << buySellRows(o);

    // These rows are prepared once and shared by several cases below; a case that does not stream
    // one simply leaves it out.
    FinanceOrderListContentItem yield = detailRow(label("finance_earning_amount", "收益数量"), o.earnAmountFormat());
    yield.subValue = o.earnAmountAboutFormat();
    yield.highlight = true;
    const FinanceOrderListContentItem accrual = detailRow(label("finance_interest_time", "计息时间"), o.interestTimeFormat());
    // The pattern is a parameter because the precision differs: staking and redeemed orders show
    // seconds, the pending and repeated ones stop at minutes.
    const auto expiry = [&](const QString& pattern) { return detailRow(expiryLabel(), toLocalTime(o.settlementTime, pattern)); };
    const FinanceOrderListContentItem redeemAt = detailRow(label("finance_predict_redeem", "预计赎回"), o.estimatedRedemptionFormat());
    // There is no default branch, so a status without a case here would show just the common rows.
    switch (o.status) {
    case S::all:
        break;
    // The accrual row is copied before the tip is added, since the shared one is const and the tip
    // belongs to queuing orders alone.
    case S::beQueuing: {
        FinanceOrderListContentItem r = accrual;
        r.tips = lt("finance_queue_time_tip");
        rows << r;
        break;
    }
    case S::staking:
        rows << accrual << expiry(kSecondsFormat);
        // A bonus order shows neither the divider nor the predicted redemption.
        if (bonus)
            rows << yield;
        else
            rows << divider() << yield << redeemAt;
        break;
    case S::pendingRedemption:
        rows << accrual << expiry(QStringLiteral("yyyy/MM/dd HH:mm")) << divider() << yield << redeemAt;
        break;
    case S::repeatedPledge: {
        rows << accrual << expiry(QStringLiteral("yyyy/MM/dd HH:mm")) << divider() << yield;
        rows << detailRow(label("finance_reorder_value", "复投价值"), scaleFormat(o.renewValue, QStringLiteral("usdt")) + QStringLiteral(" USDT"));
        rows << detailRow(label("finance_reorder_amount", "复投数量"), o.repeatAmountFormat());
        // Two rates share this row: the coin's own as the value and the second as subValue. The
        // coin name serves both as the formatting key and as the unit after the slash.
        FinanceOrderListContentItem price = detailRow(label("finance_reorder_price", "复投价格"), scaleFormat(o.renewCoinRate, o.coin) + QStringLiteral(" USDT/") + o.coin, "textBreak");
        price.subValue = o.renewQvRate + QStringLiteral(" USDT/RAVU");
        rows << price << divider();
        rows << detailRow(label("finance_reorder_time", "复投时间"), toLocalTime(o.renewCreateTime, kSecondsFormat));
        FinanceOrderListContentItem child = detailRow(label("finance_reorder_no", "复投订单号"), o.childId, "textIcon");
        child.action = QStringLiteral("copyReOrderId");
        rows << child;
        if (o.isShowBuySellFee)
            rows << buySellRows(o);
        break;
    }
    case S::redeemed:
        rows << accrual << expiry(kSecondsFormat);
        // The break leaves the switch, not just the if, so a bonus order stops at its yield and
        // gets none of the redemption price, amount or time rows.
        if (bonus) {
            rows << yield;
            break;
        }
        rows << divider() << yield;
        rows << detailRow(label("finance_redeemed_price", "赎回价格"), scaleFormat(o.settlementValue, QStringLiteral("usdt")) + QStringLiteral(" USDT"));
        rows << detailRow(label("finance_redeemed_amount", "赎回数量"), o.redeemAmountFormat());
        {
            FinanceOrderListContentItem price = detailRow(label("finance_redeemed_coin_price", "赎回价格"),
                                     priceFormat(o.redeemCoinRate, o.coin) + QStringLiteral(" USDT/") + o.coin, "textBreak");
            price.subValue = priceFormat(o.settlementQvPrice, QStringLiteral("qv")) + QStringLiteral(" USDT/RAVU");
            rows << price;
        }
        rows << detailRow(label("finance_redeemed_time", "赎回时间"), toLocalTime(o.redeemTime, kSecondsFormat));
        break;
    }
    return rows;
}

// Three inputs give three results: an unknown list gives no rows, a known but empty one gives a
// single centred notice, and a filled one gives three rows per payment. Keeping unknown apart from
// empty avoids telling the user there is no income before it has been read.
QList<FinanceOrderListContentItem> incomeItems(const std::optional<QList<FinanceOrderIncomeModel>>& incomes)
{
    if (!incomes)
        return {};
    if (incomes->isEmpty())
        return {detailRow(label("finance_income_empty", "暂无收益"), QString(), "textCenter")};
    QList<FinanceOrderListContentItem> rows;
    for (qsizetype i = 0; i < incomes->size(); ++i) {
        const FinanceOrderIncomeModel& p = incomes->at(i);
        FinanceOrderListContentItem amount = detailRow(label("finance_earning_amount", "收益数量"), scaleFormat(p.income, QStringLiteral("qv")) + QStringLiteral(" ROZIVU"));
        amount.subValue = QStringLiteral(" ≈ ") + scaleFormat(p.incomeVal, QStringLiteral("usdt")) + QStringLiteral(" USDT");
        rows << amount;
        rows << detailRow(label("finance_release_time", "发放时间"), toLocalTime(p.createTime, kSecondsFormat));
        rows << detailRow(label("finance_settle_coin_price", "结算价格"), priceFormat(p.qvPrice, QStringLiteral("qv")) + QStringLiteral(" USDT/RAVU"));
        // Dividers stand between payments and not after the last: three payments make 3 x 3 + 2 =
        // 11 rows, a single one makes 3.
        if (i + 1 < incomes->size())
            rows << divider();
    }
    return rows;
}

// The order id is taken by value so that it lives in the coroutine's frame across the wait. The
// guard is a reference, and onReorder passes a member of the owner, so the owner is checked before
// the hold is used again.
QCoro::Task<bool> reorder(QObject* owner, SubmitGuard& guard, QString orderId, std::function<void()> refresh)
{
    auto hold = guard.tryHold();
    if (!hold)
        co_return false;
    QPointer<QObject> self(owner);
    const RepoResult<QJsonValue> renewed = co_await FinanceOrderRepository::financeOrderReOrder(std::move(orderId));
    if (!self)
        co_return false;
    // The hold is let go before any message or refresh, so the page stops being busy as soon as
    // the answer is in.
    hold.release();
    // All four conditions must be true for the generic message. Every other result, success
    // included, goes on to stakeTaken, which gets the refresh callback and decides whether the
    // stake counts as taken.
    if (!renewed && !renewed.error().shown && renewed.error().refused() && renewed.error().serverText.value_or(QString()).isEmpty()) {
        // A refusal without an earn text of its own.
        CommonSnackBar::showError(lt("finance_order_op_error"));
        co_return false;
    }
    if (!stakeTaken(renewed, refresh))
        co_return false;
    CommonSnackBar::showSuccess(lt("finance_order_auto_reorder_open"));
    co_return true;
}

QVariantList listContent(const FinanceOrderModel& order)
{
    return detailRowMaps(listItems(order));
}

QVariantList incomeContent(const std::optional<QList<FinanceOrderIncomeModel>>& incomes)
{
    return detailRowMaps(incomeItems(incomes));
}

} // namespace finance_order_detail

FinanceOrderDetailLogic::FinanceOrderDetailLogic(QObject* parent) : BaseController(parent), _refresh(true, this)
{
    // The signal handler cannot await, so the coroutine is started through the error zone.
    connect(&_refresh, &RefreshController::refreshRequested, this, [this] { AppErrorZone::run(onRefresh()); });
    // The header is derived from the order, so it is recomputed after each orderChanged and handed
    // over with the last announced value. Nothing else here emits headerChanged, so changing
    // _order without orderChanged would leave the header stale.
    connect(this, &FinanceOrderDetailLogic::orderChanged, this, [this] {
        updateProperty(this, _announcedHeader, header(), &FinanceOrderDetailLogic::headerChanged);
    });
}

// The parameter is stored first as the fallback. A record that parses then replaces both the id
// and the order; one that throws FinanceFormatError leaves the parameter's id in place and no
// order, so a later refresh can still fetch it.
void FinanceOrderDetailLogic::readRoute(const QVariant& arguments, const QString& orderIdParameter)
{
    _routeRead = true;
    _orderId = orderIdParameter;
    const QVariantMap map = arguments.toMap();
    if (!map.isEmpty()) {
        try {
            // Parsing into a local means that a throw happens before either member is touched.
            FinanceOrderModel o = FinanceOrderModel::fromJson(QJsonObject::fromVariantMap(map));
            _orderId = o.id;
            _order = o;
        } catch (const FinanceFormatError&) {
            _order.reset();
        }
    }
}

void FinanceOrderDetailLogic::onInit()
{
    BaseController::onInit();
    // A caller that has already run readRoute keeps its result; reading the router here would
    // overwrite it.
    if (!_routeRead)
        readRoute(Router::instance().arguments(), Router::instance().parameters().value(QStringLiteral("orderId")));
    Q_EMIT orderChanged();
    if (_orderId.isEmpty() && !_order) {
        // Nothing to show: the page closes itself.
        const std::optional<RouteInfo> top = Router::instance().top();
        // The route name is compared first, so that back() cannot close some other page that
        // happens to be on top.
        if (top && top->name == QLatin1String("/finance/orderDetail"))
            Router::instance().back();
    }
}

void FinanceOrderDetailLogic::setOrder(std::optional<FinanceOrderModel> order)
{
    _order = std::move(order);
    Q_EMIT orderChanged();
}

// The staking section comes first, and the income section is added for every status except
// beQueuing. While the payments are unknown, that second section has a title and no rows.
QVariantList FinanceOrderDetailLogic::contents() const
{
    if (!_order)
        return {};
    QVariantList out{FinanceOrderListContent{label("finance_pledge_detail", "质押详情"), finance_order_detail::listItems(*_order)}.toMap()};
    if (_order->status != FinanceOrderStatus::beQueuing)
        out << FinanceOrderListContent{label("finance_income_detail", "收益详情"), finance_order_detail::incomeItems(_incomeList)}.toMap();
    return out;
}

// Without an order the default header is returned, whose colour is an invalid QVariant.
FinanceOrderDetailHeader FinanceOrderDetailLogic::header() const
{
    if (!_order)
        return {};
    return {FinanceOrderStatusEx::title(_order->status), QVariant(FinanceOrderStatusEx::color(_order->status)),
            _order->isShowBonus(), _order->totalValueFormat()};
}

// Reads the order and, unless it is queuing, its income, then publishes both together. If no
// record comes back, the order already shown stays. The refresh control is told of completion in
// either case, and also when there was no id to ask with.
QCoro::Task<> FinanceOrderDetailLogic::onRefresh()
{
    QPointer<FinanceOrderDetailLogic> self(this);
    const QString id = _orderId;
    std::optional<FinanceOrderModel> record;
    if (!id.isEmpty())
        record = co_await FinanceOrderRepository::fetchOrderDetail(id);
    if (!self)
        co_return;
    if (record) {
        if (record->status != FinanceOrderStatus::beQueuing) {
            auto incomes = co_await FinanceOrderRepository::fetchOrderIncomeList(id);
            if (!self)
                co_return;
            // The income list must be stored before setOrder(), because orderChanged is the signal
            // that makes contents() be read again; stored afterwards, the new payments would not
            // show until the next change.
            _incomeList = std::move(incomes);
        }
        setOrder(record);
    }
    _refresh.refreshCompleted();
}

void FinanceOrderDetailLogic::redeem()
{
    AppErrorZone::run(onRedeem());
}

void FinanceOrderDetailLogic::reorder()
{
    AppErrorZone::run(onReorder());
}

// Asks for confirmation, then sends one redemption. The busy test at the top keeps a tap during a
// running request from opening another dialog; the guard itself is taken after the confirmation,
// so an open dialog does not make the page busy.
QCoro::Task<> FinanceOrderDetailLogic::onRedeem()
{
    if (_redeem.busy() || !_order)
        co_return;
    QPointer<FinanceOrderDetailLogic> self(this);
    bool confirmed = false;
    OkDialogOptions o;
    o.title = lt("tips");
    o.content = lt("finance_redeem_tip", {_order->redeemAmountFormat()});
    o.okText = lt("confirm");
    o.cancelText = lt("cancel");
    // The flag lives in the coroutine's frame, which is kept during the wait, so the callback can
    // write to it. Closing the dialog without confirming leaves it false.
    o.onTapOk = [&confirmed] { confirmed = true; };
    co_await showOkDialog(nullptr, std::move(o));
    // The wait lasts as long as the user takes, so both the controller and the order are checked
    // again before the id is read.
    if (!self || !confirmed || !_order)
        co_return;
    // One redemption at a time: a second tap while this one is on its way sends nothing.
    auto hold = _redeem.tryHold();
    if (!hold)
        co_return;
    const RepoResult<QJsonValue> redeemed = co_await FinanceOrderRepository::fetchFinanceOrderRecycle(_order->id);
    if (!self)
        co_return;
    hold.release();
    if (!redeemed && redeemed.error().shown) {
        // The client has said why (or that the outcome is unknown); the order shows what happened.
        co_await onRefresh();
        co_return;
    }
    if (!redeemed) {
        // The server's text is not shown for a redemption.
        CommonSnackBar::showError(lt("finance_order_op_error"));
        co_return;
    }
    CommonSnackBar::showSuccess(lt("finance_redeem_success"));
    co_await onRefresh();
}

// Delegates the request to the shared function, then refreshes and marks the page as reordered.
QCoro::Task<> FinanceOrderDetailLogic::onReorder()
{
    if (!_order)
        co_return;
    const bool taken = co_await finance_order_detail::reorder(this, _reorder, _order->id, [this] { AppErrorZone::run(onRefresh()); });
    // False also covers the case where the controller was destroyed during the wait, so no member
    // may be touched before this return.
    if (!taken)
        co_return;
    // Started without being awaited, so the reordered flag below does not wait for the new record.
    AppErrorZone::run(onRefresh());
    // The flag goes from false to true once and is not reset, so reorderedChanged fires at most
    // once per controller.
    if (!_reordered) {
        _reordered = true;
        Q_EMIT reorderedChanged();
    }
}

QCoro::Task<> FinanceOrderDetailLogic::onAutoReorder()
{
    if (!_order)
        co_return;
    auto hold = _autoReorder.tryHold();
    if (!hold)
        co_return;
    QPointer<FinanceOrderDetailLogic> self(this);
    // Remembered before the request, because a refresh during the wait may replace _order. Both
    // the value sent and the success text must go by the state the user tapped: if it was on,
    // false is sent and the closing text is shown.
    const bool wasOn = _order->autoMarket;
    const RepoResult<QJsonValue> answer = co_await FinanceOrderRepository::fetchFinanceOrderAutoReOrder(!wasOn, _order->id);
    if (!self)
        co_return;
    if (!answer && answer.error().unknown()) {
        // It may have been taken (the client said so): the switch takes no tap until the order,
        // read again, shows which position the server holds.
        co_await onRefresh();
        co_return;
    }
    hold.release();
    if (!answer) {
        if (!answer.error().shown) {
            // Unlike a redemption, a refused switch shows the server's own text when there is one.
            const QString text = answer.error().serverText.value_or(QString());
            CommonSnackBar::showError(text.isEmpty() ? lt("finance_order_op_error") : text);
        }
        // Not taken: the switch shows the record's state again.
        Q_EMIT orderChanged();
        co_return;
    }
    CommonSnackBar::showSuccess(lt(wasOn ? "finance_order_auto_reorder_close" : "finance_order_auto_reorder_open"));
    co_await onRefresh();
}

void FinanceOrderDetailLogic::copy(const QString& text)
{
    CommonUtil::copyWithNotice(text, lt("copy_success"));
}

void FinanceOrderDetailLogic::onCopyOrderId()
{
    if (_order)
        copy(_order->id);
}

void FinanceOrderDetailLogic::onCopyReOrderId()
{
    if (_order)
        copy(_order->childId);
}

void FinanceOrderDetailLogic::onCopyCouponCode()
{
    if (_order)
        copy(_order->couponCode);
}

// Needs no order, as the explanation is the same for every one; only the user level is filled into
// the texts.
void FinanceOrderDetailLogic::onShowAutoBuySellFee()
{
    OkDialogOptions o;
    o.title = lt("finance_fee_desc");
    const QString level = lt("finance_user_level");
    o.content = lt("finance_auto_buy_sell_fee_desc", {level});
    // The explanation leads on to the fee-rate page.
    o.contentWidget.source = QUrl(QStringLiteral("qrc:/App/features/finance/widgets/FinanceFeeExplainContent.qml"));
    o.contentWidget.properties = {
        {QStringLiteral("desc"), o.content},
        {QStringLiteral("level"), level},
        {QStringLiteral("detail"), lt("finance_auto_buy_sell_fee_detail", {level})},
        {QStringLiteral("feeRates"), QVariantMap{{QStringLiteral("url"), H5Path::vipFeeUrl()},
                                                 {QStringLiteral("title"), lt("trade_vip_fee")}}}};
    o.okText = lt("confirm");
    AppErrorZone::run(showOkDialog(nullptr, std::move(o)));
}

void FinanceOrderDetailLogic::onShowPledgeRateChange()
{
    if (!_order)
        return;
    // The old rate is the sum of the base and floating parts, rounded half up to four places: 0.5
    // + 0.12345 = 0.62345 is shown as 0.6235. Adding as Decimal avoids binary rounding errors.
    const Decimal old = StringDecimal::decimal(_order->dailyRate) + StringDecimal::decimal(_order->floatingRate);
    OkDialogOptions o;
    // The title is drawn by its own row, with the error mark before it.
    o.titleWidget.source = QUrl(QStringLiteral("qrc:/App/features/finance/widgets/FinanceRateChangeTitle.qml"));
    o.titleWidget.properties = {{QStringLiteral("title"), lt("finance_reorder_days", {_order->stakeDays})}};
    o.content = lt("finance_reorder_ratio_desc",
                   {_order->stakeDays, _order->newDailyRate, _order->newDailyRate, old.setScale(4, Decimal::Rounding::HalfUp).toPlainString()});
    o.okText = lt("confirm");
    AppErrorZone::run(showOkDialog(nullptr, std::move(o)));
}

// The names compared here are the ones listItems and buySellRows put on rows, and nothing checks
// that the two sides agree, so rename them together. An unknown name, or any tap while no order is
// held, does nothing.
void FinanceOrderDetailLogic::act(const QString& action)
{
    if (!_order)
        return;
    if (action == QLatin1String("copyOrderId")) {
        onCopyOrderId();
    } else if (action == QLatin1String("copyReOrderId")) {
        onCopyReOrderId();
    } else if (action == QLatin1String("copyCouponCode")) {
        onCopyCouponCode();
    } else if (action == QLatin1String("autoReorder")) {
        // The switch's change is felt before its request leaves.
        Haptics::instance().vibrate();
        AppErrorZone::run(onAutoReorder());
    } else if (action == QLatin1String("autoBuySellFee")) {
        onShowAutoBuySellFee();
    } else if (action == QLatin1String("pledgeRateChange")) {
        onShowPledgeRateChange();
    }
}

void FinanceOrderDetailLogic::showTip(const QString& title, const QString& text)
{
    showFinanceTip(title, text);
}
