/*
 * Loads one earn bill by id and turns it into the rows its detail page shows. The functions in
 * finance_bill read only the bill model: one picks the header amount, one builds the rows for the
 * bill's kind and one builds a group per income entry, with rows leaving as QVariantMaps. The
 * controller needs its id first, from readArguments or else from the router in onInit. onRefresh
 * then fetches the bill, formats it, stores the result and signals the header before the rest.
 */
#include "features/finance/controller/finance_bill_detail_logic.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/number_format_extension.h"
#include "common/market/decimal_ext.h"
#include "common/utils/common_util.h"
#include "common/widgets/common_snack_bar.h"
#include "features/finance/controller/finance_order_shared.h"
#include "features/finance/apis/finance_common_repository.h"
#include "features/finance/models/finance_json.h"
#include "features/finance/utils/localized_string.h"
#include "l10n/lt_text.h"
#include "platform/router/router.h"
#include "platform/core/property_update.h"

#include <QPointer>

using LocalizedString::scaleFormat;

namespace {

/// The screen's own labels fall back to their Simplified-Chinese text where the locale has none.
QString label(const char* key, const char* defaultText)
{
    // The default text holds Chinese and needs fromUtf8, while the keys are plain ASCII.
    // LocalizedString::local takes the default first and the key second, the reverse of this
    // helper.
    return LocalizedString::local(QString::fromUtf8(defaultText), QString::fromLatin1(key));
}

// Registration is a side effect of initialising this constant at static initialisation, so no
// explicit call is needed.
const bool kFinanceBillDetailLogicRegistered =
    PageControllerRegistry::add<FinanceBillDetailLogic>([] { return new FinanceBillDetailLogic(); });

QString timeText(const QString& utc)
{
    return LocalizedString::toLocalTime(utc, LocalizedString::kSecondsFormat);
}

QString down2(const QString& text)
{
    return DecimalNumberFormatExtension::formatDown(StringDecimalExtension::toDecimalOrZero(text), 2, true);
}

QString approx(const QString& value)
{
    return QStringLiteral("≈") + value + QStringLiteral(" USDT");
}

// The braces follow the member order of FinanceBillInfo: title, value, titleTips, subValue,
// valueTips, copy, items. Inserting or moving a member there shifts these initialisers. Callers
// set the optional fields afterwards.
FinanceBillInfo billInfo(const QString& title, const QString& value)
{
    return {title, value, {}, {}, {}, {}, {}};
}

QVariantList billInfoList(const QList<FinanceBillInfo>& rows)
{
    QVariantList out;
    for (const FinanceBillInfo& r : rows)
        out << r.toMap();
    return out;
}

// QJsonValue::toString converts nothing: a missing key or an id held as a JSON number gives an
// empty string.
QString extraOrderId(const FinanceBillDetailModel& b)
{
    return b.extraMap().value(QLatin1String("orderId")).toString();
}

} // namespace

QVariantMap FinanceBillInfo::toMap() const
{
    QVariantMap m{{QStringLiteral("title"), title}, {QStringLiteral("value"), value}};
    // An unset optional leaves its key out of the map, so the page can test for presence. An
    // optional that holds an empty string is set and does get its key.
    const auto put = [&m](const char* key, const std::optional<QString>& v) {
        if (v)
            m.insert(QLatin1String(key), *v);
    };
    put("titleTips", titleTips);
    put("subValue", subValue);
    put("valueTips", valueTips);
    put("copy", copy);
    if (!items.isEmpty()) {
        QVariantList list;
        for (const auto& [t, v] : items)
            list << QVariantMap{{QStringLiteral("title"), t}, {QStringLiteral("value"), v}};
        m.insert(QStringLiteral("items"), list);
    }
    return m;
}

namespace finance_bill {

// The secondary amount wins only when its coin is named, differs from the bill's coin and has a
// formatted amount. Otherwise the bill's own amount is used: the sign is tested on the default
// format, and a text without a leading minus gets a plus, so "5" becomes "+5".
FinanceBillHeaderAmount headerAmount(const FinanceBillDetailModel& b)
{
    const std::optional<QString> secondary = b.secondaryAmountFormat();
    if (b.secondaryCoin && !b.secondaryCoin->isEmpty() && *b.secondaryCoin != b.coin && secondary)
        return {*secondary, *b.secondaryCoin};
    const QString plain = b.amountFormat(false, false);
    return {b.amountFormat().startsWith(u'-') ? plain : QStringLiteral("+") + plain, b.coin};
}

QVariantList infos(const FinanceBillDetailModel& b)
{
    using T = FinanceBillType;
    // The type row comes first for every kind; the switch below only appends to it.
    QList<FinanceBillInfo> rows{billInfo(label("finance_bill_type", "类型"), FinanceBillEx::title(b.flowType))};
    FinanceBillInfo account = billInfo(label("finance_bill_account_type", "账户"), b.accountTitle());
    const FinanceBillInfo date = billInfo(label("finance_bill_date", "日期"), timeText(b.time));
    // Takes the row by value, so it can be wrapped around a temporary and hand back the changed
    // copy.
    const auto withSub = [](FinanceBillInfo r, const QString& sub) {
        r.subValue = sub;
        return r;
    };
    const auto orderRow = [&] {
        FinanceBillInfo r = billInfo(label("finance_bill_order_no", "订单号"), extraOrderId(b));
        r.copy = extraOrderId(b);
        return r;
    };
    switch (b.flowType) {
    case T::performanceRebate:
        account.valueTips = label("finance_bill_performance_rebate_account", "团队返佣：解锁的奖励金额将计入您的理财账户。");
        // The unfrozen reward is shown as a deduction by putting a minus before the stored text;
        // the rebate amount keeps whatever sign its own format gives.
        rows << account
             << billInfo(label("finance_bill_bonus_unfreeze_amount", "奖励解冻数量"), QStringLiteral("-") + b.getExtra(QStringLiteral("unfreezeAmount"), b.coin) + u' ' + b.coin)
             << billInfo(label("finance_bill_performance_rebate_amount", "业绩返佣数量"), b.amountFormat()) << date;
        break;
    case T::stakingRedeem:
        // The settlement price has two lines: rate per unit of the bill's coin, and below it
        // qvRate per RAVU, both through down2.
        rows << account
             << withSub(billInfo(label("finance_bill_redeem_amount", "赎回数量"), b.amountFormat() + u' ' + b.plusSecondaryAmountFormat()), approx(b.estimateValueFormat()))
             << withSub(billInfo(label("finance_bill_settlement_price", "结算价格"), down2(b.rate) + QStringLiteral(" USDT/") + b.coin),
                        QStringLiteral("≈") + down2(b.qvRate) + QStringLiteral(" USDT/RAVU"))
             << date << orderRow();
        break;
    case T::staking:
    case T::reinvestStaking: {
        rows << account;
        const bool re = b.flowType == T::reinvestStaking;
        // A reinvestment is shown as an outgoing amount: "100" becomes "-100", while for plain
        // staking it stays "100". The empty check keeps a lone minus from appearing when there is
        // no amount.
        const QString amount = re ? (b.amountFormat().isEmpty() ? QString() : QStringLiteral("-") + b.amountFormat()) : b.amountFormat();
        rows << withSub(billInfo((re ? label("finance_bill_re_staking_amount", "复投数量") : label("finance_bill_staking_amount", "质押数量")), amount + u' ' + b.plusSecondaryAmountFormat()),
                        approx(b.estimateValueFormat()));
        const FinanceBillExtraStakingModel s = b.extraStakingInfo();
        // The five sell, buy and fee rows form one chained statement, so this condition covers
        // them all. The fee is expressed in the coin bought.
        if (s.autoBalance)
            rows << billInfo(label("finance_bill_sell_amount", "卖出数量"), s.sellNumFormat() + u' ' + s.sellCoinName)
                 << billInfo(label("finance_bill_sell_price", "成交价格（卖出）"), s.onSellValueFormat() + QStringLiteral(" USDT/") + s.sellCoinName)
                 << billInfo(label("finance_bill_buy_amount", "买入数量"), s.buyNumFormat() + u' ' + s.buyCoinName)
                 << billInfo(label("finance_bill_buy_price", "成交价格（买入）"), s.onBuyValueFormat() + QStringLiteral(" USDT/") + s.buyCoinName)
                 << billInfo(label("finance_bill_fee", "手续费"), down2(s.fee) + u' ' + s.buyCoinName);
        if (re)
            rows << billInfo(label("finance_bill_reinvest_refund", "复投退款"), down2(s.reinvestRefund) + QStringLiteral(" RAVU"));
        rows << date << orderRow();
        break;
    }
    case T::swap: {
        // Going through toVariant reads the fee whether the JSON holds it as a number or as a
        // string. A fee of zero or less is shown as "-" without a coin.
        const Decimal fee = StringDecimal::decimal(b.extraMap().value(QLatin1String("fee")).toVariant().toString());
        rows << account << billInfo(lt("finance_coin"), b.coin)
             << billInfo(lt("finance_bill_swap_amount"), b.getExtra(QStringLiteral("rawAmount"), b.coin) + u' ' + b.coin)
             << billInfo(lt("fee"), fee > Decimal() ? scaleFormat(fee.toPlainString(), b.coin) + u' ' + b.coin : QStringLiteral("-"))
             << date;
        break;
    }
    case T::trans:
        // Transfers run between the finance and spot accounts, so both names are fixed here
        // instead of coming from the bill. The sign gives the direction: "-20" labels spot as the
        // target account, "20" labels it as the source.
        rows << billInfo(label("finance_bill_account_type", "账户"), FinanceBillEx::title(FinanceBillAccountType::finance))
             << billInfo(label("finance_bill_amount", "数量"), b.amountFormat()) << date
             << billInfo((b.amountFormat().startsWith(u'-') ? label("finance_bill_to_account", "目标账户") : label("finance_bill_from_account", "来源账户")),
                    FinanceBillEx::title(FinanceBillAccountType::spot));
        break;
    case T::systemReward:
    case T::systemFreezing:
        rows << account << billInfo(label("finance_bill_amount", "数量"), b.amountFormat(true)) << date;
        break;
    case T::direct:
    case T::indirect:
    case T::pledge:
    case T::compound:
    case T::dividend:
    case T::rank: {
        FinanceBillInfo earn = withSub(billInfo(label("finance_bill_earning_amount", "收益数量"), b.amountFormat()), approx(b.estimateValueFormat()));
        earn.titleTips = label("finance_bill_earning_amount_tips", "今日收益发放完成后，将汇总各类收益的总额。");
        // The shared date row is const, so the tip goes on a copy.
        FinanceBillInfo when = date;
        when.titleTips = label("finance_bill_time_tips", "时间为该类别最后一次收益发放的时间。");
        rows << account << earn << when;
        break;
    }
    // A kind without a case of its own still shows type, account and date.
    default:
        rows << account << date;
        break;
    }
    return billInfoList(rows);
}

QVariantList details(const FinanceBillDetailModel& b)
{
    using T = FinanceBillType;
    const T k = b.flowType;
    // These are the same six income kinds that share a case in infos(). A new income kind has to
    // be added in both places to get its amount row and its groups.
    if (k != T::pledge && k != T::direct && k != T::indirect && k != T::compound && k != T::dividend && k != T::rank)
        return {};
    QVariantList groups;
    // Used only as the unit of the settlement price: with coin "ROZIVU" and rate "1.2" the row
    // reads "1.2 USDT/RAVU". The amount row keeps b.coin.
    const QString coinName = b.coin == QLatin1String("ROZIVU") ? QStringLiteral("RAVU") : b.coin;
    for (const FinanceBillExtraIncomesModel& e : b.extraIncomesInfos()) {
        QList<FinanceBillInfo> g;
        FinanceBillInfo earn = billInfo(label("finance_bill_earning_amount", "收益数量"), e.bonusFormat(b.coin) + u' ' + b.coin);
        earn.subValue = approx(e.estimateValueFormat());
        // Either part being present is enough to show both sub-rows.
        if (k == T::pledge && (e.baseBonus || e.floatingBonus))
            earn.items = {{lt("finance_bill_basic_income"), e.basicBonusFormat(b.coin)},
                          {lt("finance_bill_activity_income"), e.floatingBonusFormat(b.coin)}};
        g << earn << billInfo(label("finance_bill_settlement_price", "结算价格"), e.coinRate + QStringLiteral(" USDT/") + coinName)
          << billInfo(label("finance_bill_time", "时间"), timeText(e.createTime));
        // The fourth row depends on the kind: pledge entries carry an order number, direct,
        // indirect and rank entries a UID, and compound and dividend entries stop at three rows.
        if (k == T::pledge) {
            FinanceBillInfo r = billInfo(label("finance_bill_order_no", "订单号"), e.orderId.value_or(QString()));
            r.copy = e.orderId.value_or(QString());
            g << r;
        } else if (k == T::direct || k == T::indirect || k == T::rank) {
            FinanceBillInfo r = billInfo(QStringLiteral("UID"), e.showId.value_or(QString()));
            r.copy = e.showId.value_or(QString());
            g << r;
        }
        // The QVariant wrapper keeps the group nested. Streaming a QVariantList straight into
        // another one would append its rows one by one and lose the grouping.
        groups << QVariant(billInfoList(g));
    }
    return groups;
}

} // namespace finance_bill

FinanceBillDetailLogic::FinanceBillDetailLogic(QObject* parent) : BaseController(parent), _refresh(true, this)
{
    connect(&_refresh, &RefreshController::refreshRequested, this, [this] { AppErrorZone::run(onRefresh()); });
}

QString FinanceBillDetailLogic::title() const
{
    return label("finance_bill_detail", "理财明细");
}

void FinanceBillDetailLogic::readArguments(const QVariant& arguments)
{
    // Set even when the argument turns out to be empty, so onInit does not replace an explicit
    // call with the router's arguments. An invalid, null or empty argument leaves _id unset; the
    // number 42 becomes "42".
    _argumentsRead = true;
    if (arguments.isValid() && !arguments.isNull() && !arguments.toString().isEmpty())
        _id = arguments.toString();
}

void FinanceBillDetailLogic::onInit()
{
    BaseController::onInit();
    if (!_argumentsRead)
        readArguments(Router::instance().arguments());
    // Without an id there is nothing to load, so the page leaves, but only while it is the top
    // route; otherwise back() would act on a different page.
    if (!_id) {
        const std::optional<RouteInfo> top = Router::instance().top();
        if (top && top->name == QLatin1String("/finance/billDetail"))
            Router::instance().back();
    }
}

FinanceBillHeader FinanceBillDetailLogic::header() const
{
    if (!_bill)
        return {};
    const FinanceBillHeaderAmount line = finance_bill::headerAmount(*_bill);
    return {line.amount, line.coin, _bill->statusIcon()};
}

QCoro::Task<> FinanceBillDetailLogic::onRefresh()
{
    // The refresh must still be ended here, or the indicator would wait for a fetch that never
    // starts.
    if (!_id) {
        _refresh.refreshCompleted();
        co_return;
    }
    // The controller can be destroyed while the fetch is suspended, so self is checked before
    // members are touched again.
    QPointer<FinanceBillDetailLogic> self(this);
    QString failure;
    try {
        const std::optional<FinanceBillDetailModel> bill = co_await FinanceCommonRepository::fetchFinanceBillDetail(*_id);
        if (!self)
            co_return;
        if (bill) {
            // Both results are built in locals before any member changes, so a FinanceFormatError
            // thrown while formatting leaves the bill and rows already held untouched.
            QVariantList infos = finance_bill::infos(*bill);
            const QVariantList groups = finance_bill::details(*bill);
            _bill = bill;
            _infos = std::move(infos);
            if (!groups.isEmpty())
                _details = groups;
            // header() reads _bill, so this has to follow the assignment above.
            updateProperty(this, _announcedHeader, header(), &FinanceBillDetailLogic::headerChanged);
            Q_EMIT billChanged();
        }
    } catch (const FinanceFormatError& e) {
        // Only the message is kept here, so the refresh can be ended before the error is shown. A
        // fetch that yields nothing without throwing leaves it empty, and the page stays.
        failure = QString::fromUtf8(e.what());
    }
    // The catch path also arrives here after the suspension, without having passed the check
    // inside the try block.
    if (!self)
        co_return;
    _refresh.refreshCompleted();
    // A bill that cannot be shown says why and leaves, rather than an empty page.
    if (!failure.isEmpty()) {
        CommonSnackBar::showError(failure);
        // The user may have moved to another page during the fetch, so the top route is checked
        // before going back.
        const std::optional<RouteInfo> top = Router::instance().top();
        if (top && top->name == QLatin1String("/finance/billDetail"))
            Router::instance().back();
    }
}

void FinanceBillDetailLogic::copy(const QString& text)
{
    CommonUtil::copyWithNotice(text, lt("copied_to_clipboard"));
}

void FinanceBillDetailLogic::showTip(const QString& title, const QString& text)
{
    showFinanceTip(title, text);
}
