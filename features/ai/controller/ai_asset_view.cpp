/*
 * Turns the controller's loaded balances, order summary, products and asset list into the texts
 * and maps the AI asset tab and its sub-pages show, and turns their taps into navigation, dialogs
 * or loads. The getters are const and build their result afresh on each call, filling in defaults
 * where a response hasn't arrived. They share the flag that hides amounts, though some figures are
 * passed on unmasked for the view to cover. Several taps first check whether the AI account is
 * opened and otherwise only ask for its state. Where a page's entry source is recorded, that
 * happens just before the page is opened.
 */
#include "features/ai/controller/ai_asset_controller.h"
#include "platform/core/injection_points.h"
#include "common/utils/navigation.h"
#include "features/ai/signature/views/pledge_risk_notice_dialog.h"
#include "features/ai/controller/vevoz_controllers.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/number_format_extension.h"
#include "common/extensions/string_ext.h"
#include "common/service/analytics_service.h"
#include "common/service/currency_service.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/widgets/common_snack_bar.h"
#include "features/asset/repository/asset_repository.h"
#include "features/ai/repository/ai_pledge_status.h"
#include "features/ai/widgets/ai_share_posters.h"
#include "features/ai/widgets/ai_withdraw_sheet.h"
#include "common/constant/h5_path.h"
#include "common/constant/router_name.h"
#include "common/service/event_bus.h"
#include "common/widgets/alert.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"
#include "platform/preferences/preferences.h"
#include "common/service/user_service.h"
#include "platform/get/get.h"
#include "features/ai/controller/ai_strategy_boost_page_controller.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/utils/ai_figures.h"
#include "platform/router/router.h"

#include <QLoggingCategory>
#include <QPointer>

using namespace StringDecimalExtension;
using ai_figures::aiFormatCut2;

// ---- what the tab and its sub-pages show ----

namespace {

// A missing amount is shown as zero rather than left blank.
QString aiAmount(std::optional<double> v)
{
    // The shortest text that reads back as the same real, in the AI number format.
    return formatNumberAi(ai_num::shortestText(v.value_or(0)));
}

double realOf(const AiAny& v)
{
    bool ok = false;
    const double d = v.text().toDouble(&ok);
    return ok ? d : 0.0;
}

} // namespace

// When amounts are hidden the mask stands alone, without the plus sign or the unit.
QString AIAssetController::yesterdayText() const
{
    if (_hideAssetAmount)
        return mask;
    return QStringLiteral("+") + aiFormatCut2(_balances ? _balances->totalYesterdayIncome : AiAny()) + QStringLiteral(" USDT");
}

// Shown only for a brokerage that is readable and not zero. The test is made on the decimal value
// and not on the text, so both 0 and 0.00 keep the entry away.
bool AIAssetController::showNodePlan() const
{
    if (!_balances)
        return false;
    const std::optional<Decimal> b = _balances->teamBrokerage.decimal();
    return b && !b->isZero();
}

// Before the balances arrive an empty response takes their place, so the same formatting runs in
// both cases. In each figure the mask replaces the plus sign along with the number.
AiSummaryFigures AIAssetController::botSummary() const
{
    const auto fig = [this](const AiAny& v, bool plus) { return _hideAssetAmount ? mask : (plus ? QStringLiteral("+") : QString()) + aiFormatCut2(v); };
    const AIAssetResponse b = _balances.value_or(AIAssetResponse());
    // A missing or unreadable coupon pool counts as 0, which keeps the trial line hidden.
    const Decimal trial = Decimal::parse(b.couponIncomePool.has_value() ? b.couponIncomePool.text() : QStringLiteral("0")).value_or(Decimal(0));
    AiSummaryFigures s;
    s.main = fig(b.userFrozen, false);
    s.yesterday = fig(b.vevozYesterdayIncome, true);
    s.month = fig(b.vevozPastMonthIncome, true);
    s.total = fig(b.vevozTotalIncome, true);
    // The comparison is strict and made in decimals: 0.01 does not show the trial line, 0.02 does.
    // It does not depend on whether amounts are hidden.
    s.showTrial = trial > Decimal::fromString("0.01");
    return s;
}

// Draws on the same balances response as botSummary but on its income pool fields, and leaves
// showTrial at its default.
AiSummaryFigures AIAssetController::poolSummary() const
{
    const AIAssetResponse b = _balances.value_or(AIAssetResponse());
    AiSummaryFigures s;
    s.main = _hideAssetAmount ? mask : aiFormatCut2(b.incomePool);
    s.yesterday = QStringLiteral("+") + (_hideAssetAmount ? mask : aiFormatCut2(b.incomePoolYesterday));
    s.month = _hideAssetAmount ? mask : QStringLiteral("+") + aiFormatCut2(b.incomePoolPastMonth);
    s.total = _hideAssetAmount ? mask : QStringLiteral("+") + aiFormatCut2(b.incomePoolTotal);
    return s;
}

// True only when the pledge state is registered, its status is known and that status is true. A
// status not yet known counts as disabled.
bool AIAssetController::pledgeEnabled() const
{
    const AiPledgeState* state = AiPledgeState::find();
    return state && state->registrationStatus().value_or(false);
}

// Builds one map for each product type, with its orders nested inside. poolPage picks between two
// pages over the same summary: the pool page shows plain orders, while the bot page turns
// fixed-period orders into pledge cards. Without a summary the list is empty.
QVariantList AIAssetController::holdingGroups(bool poolPage) const
{
    QVariantList groups;
    if (!_orderSummary)
        return groups;
    for (const AIOrderTypeSummary& g : _orderSummary->data.value_or(QList<AIOrderTypeSummary>())) {
        // A missing type becomes -1 and not 0, since 0 is a real type and the group would
        // otherwise pass for the flexible product.
        const qint64 type = g.productType.value_or(-1);
        const bool fixed = type == 1;
        const QString title = type == 0 ? lt("ai_text_new_tavo_rin") : fixed ? lt("ai_text_fixed_ai_product") : QStringLiteral("Unknown Product");
        const QString groupCurrency = type == 0 ? QStringLiteral("USDT") : QStringLiteral("USDQ");
        QVariantList orders;
        const QList<AIOrderSummaryModel> list = g.orderInfoList.value_or(QList<AIOrderSummaryModel>());
        for (const AIOrderSummaryModel& o : list) {
            const QString orderId = o.orderId.value_or(QString());
            QString rate;
            // Orders from a SECKILL source on the bot page get a yearly rate worked out from the
            // daily one plus its subsidy: 0.05 and 0.01 give 0.06, times 365 is 21.90%. Other
            // orders, and all orders on the pool page, use the yearly rate they came with.
            if (!poolPage && o.sourceType.value_or(QString()) == QLatin1String("SECKILL"))
                rate = QString::number((realOf(o.dailyReturnRate) + o.subsidyDailyReturnRate.value_or(0)) * 365.0, 'f', 2) + QLatin1Char('%');
            else
                rate = QString::number(o.yearReturnRate.value_or(0), 'f', 2) + QLatin1Char('%');
            const double paid = o.paidProfit.value_or(0);
            // Only a profit above zero gets a plus sign: 1.5 reads +1.50 and 0 reads 0.00. A
            // negative number brings its own sign.
            const QString earnings = (paid > 0 ? QStringLiteral("+") : QString()) + QString::number(paid, 'f', 2);
            QVariantMap row{
                {QStringLiteral("title"), o.productName.value_or(QString())},
                {QStringLiteral("icon"), o.icon.value_or(QString())},
                {QStringLiteral("orderId"), orderId},
                {QStringLiteral("productId"), QString::number(o.productId.value_or(0))},
                {QStringLiteral("currency"), fixed ? QStringLiteral("USDQ") : o.currency.value_or(QString()).toUpper()},
                {QStringLiteral("incomeCurrency"), poolPage ? groupCurrency : (fixed ? QStringLiteral("USDQ") : QStringLiteral("USDT"))},
                {QStringLiteral("period"), fixed ? QStringLiteral("%1/%2").arg(o.overPeriod.value_or(0)).arg(o.hostingPeriod.value_or(0))
                                                 : lt("ai_text_days_1", {o.overPeriod.value_or(0)})},
            };
            // The bot page's fixed-period orders are pledge cards whose figures stay readable with the
            // eye closed (what can be pledged has to be seen); every other order follows the eye.
            const bool pledgeCard = fixed && !poolPage;
            const auto figure = [&](const QString& text) { return pledgeCard ? text : masked(text); };
            // Fixed-period orders are counted by quantity, the others by currencyQuantity, in line
            // with the currency chosen for the row above.
            row.insert(QStringLiteral("amount"), figure(aiAmount(fixed ? o.quantity : o.currencyQuantity)));
            row.insert(QStringLiteral("rate"), figure(rate));
            row.insert(QStringLiteral("earnings"), figure(earnings));
            if (pledgeCard) {
                // The pledge figures come from a separate list, matched by order id. An order that
                // isn't in it still gets a card, with -- as pledged and 0 USDT as remaining.
                const std::optional<AiPledgeEligibleOrder> e = findPledgeEligibleOrder(orderId);
                const double available = e ? e->availablePledgeAmount.value_or(QString()).toDouble() : 0.0;
                row.insert(QStringLiteral("pledgeable"), true);
                // Being in the list is not enough: something must be left to pledge. Available
                // text that is missing or not a number reads as 0, so such a card can't be
                // selected.
                row.insert(QStringLiteral("selectable"), e.has_value() && available > 0);
                row.insert(QStringLiteral("selected"), _selectedPledgeOrderIds.contains(orderId));
                row.insert(QStringLiteral("pledged"), e && e->usedPledgeAmount ? *e->usedPledgeAmount + QStringLiteral(" USDT") : QStringLiteral("--"));
                row.insert(QStringLiteral("remaining"),
                           (e && e->availablePledgeAmount ? *e->availablePledgeAmount : QStringLiteral("0")) + QStringLiteral(" USDT"));
                // What the pledge order card reads of the order, and its two pledge rows.
                row.insert(QStringLiteral("summary"),
                           QVariantMap{{QStringLiteral("productName"), o.productName.value_or(QString())},
                                       {QStringLiteral("icon"), o.icon.value_or(QString())},
                                       {QStringLiteral("quantity"), o.quantity.value_or(0)},
                                       {QStringLiteral("overPeriod"), o.overPeriod.value_or(0)},
                                       {QStringLiteral("hostingPeriod"), o.hostingPeriod.value_or(0)},
                                       {QStringLiteral("yearReturnRate"), o.yearReturnRate.value_or(0)},
                                       {QStringLiteral("paidProfit"), o.paidProfit.value_or(0)},
                                       {QStringLiteral("orderId"), orderId},
                                       {QStringLiteral("productId"), QString::number(o.productId.value_or(0))}});
                // Takes both texts back out of the row, so it has to come after pledged and
                // remaining are inserted; before that the values would be empty.
                row.insert(QStringLiteral("extraRows"),
                           QVariantList{QVariantMap{{QStringLiteral("label"), lt("ai_stake_text_041")}, {QStringLiteral("value"), row.value(QStringLiteral("pledged"))}},
                                        QVariantMap{{QStringLiteral("label"), lt("ai_stake_text_027")}, {QStringLiteral("value"), row.value(QStringLiteral("remaining"))}}});
            }
            orders << row;
        }
        // The total is masked while amounts are hidden even in the pledge section, whose cards
        // stay readable. The count is the number of orders in the list. Only type 0 offers the end
        // button.
        groups << QVariantMap{{QStringLiteral("title"), title},
                              {QStringLiteral("currency"), groupCurrency},
                              {QStringLiteral("productType"), type},
                              {QStringLiteral("total"), masked(formatNumberAi(g.totalQuantity.text()))},
                              {QStringLiteral("totalText"), lt("ravu_card_total_fee") + QLatin1Char(' ')
                                                                + masked(formatNumberAi(g.totalQuantity.text())) + QStringLiteral(" (")
                                                                + groupCurrency + QLatin1Char(')')},
                              {QStringLiteral("count"), int(list.size())},
                              {QStringLiteral("countText"), lt("ai_text_trust_count", {int(list.size())})},
                              {QStringLiteral("pledgeSection"), fixed && !poolPage},
                              {QStringLiteral("endButton"), type == 0},
                              {QStringLiteral("orders"), orders}};
    }
    return groups;
}

QVariantList AIAssetController::productCards() const
{
    // By the property names of the product card the market's AI-bot tab shows too.
    QVariantList out;
    for (const ProductListItems& p : _aiProducts) {
        QVariantList points;
        for (double v : p.chartPoints())
            points.append(v);
        // The id is passed on as text, the form in which openProduct and depositProduct take it
        // back from the card.
        out << QVariantMap{{QStringLiteral("productId"), p.id.text()},
                           {QStringLiteral("productName"), StringNullExtension::ifNull(p.productName)},
                           {QStringLiteral("descriptionText"), StringNullExtension::ifNull(p.description) + QStringLiteral(" | BTC/USDT")},
                           {QStringLiteral("isRecommended"), p.isRecommended.value_or(false)},
                           {QStringLiteral("isFlexible"), p.isFlexible()},
                           {QStringLiteral("yieldText"), StringNullExtension::ifNull(p.estimatedYieldText())},
                           {QStringLiteral("chartPoints"), points},
                           {QStringLiteral("historicalProfitText"), p.historicalProfitText()},
                           {QStringLiteral("ordersCountText"), p.ordersCountText()},
                           {QStringLiteral("hostedNumberText"), p.hostedNumberText()},
                           {QStringLiteral("volatilityText"), p.volatilityText()}};
    }
    return out;
}

// Gives one entry for each loaded section, in the same order. A section that isn't to be seen
// becomes an entry with shown set to false instead of being left out, so positions still match
// _allAssetSummary.
QVariantList AIAssetController::assetSections() const
{
    QVariantList out;
    if (!_allAssetSummary)
        return out;
    const CurrencyService* c = Get::tryFind<CurrencyService>();
    for (const AiAllAssetData& d : *_allAssetSummary) {
        const QString type = d.balanceType.value_or(QString());
        // Maps the section type to the key of its title. A type outside these four yields a null
        // key and is marked as not shown.
        const char* key = type == QLatin1String("BALANCE")        ? "transfer_ico_bill"
                          : type == QLatin1String("INVEST")       ? "ai_invest"
                          : type == QLatin1String("INCOME_POOL")  ? "my_team_text_55"
                          : type == QLatin1String("NODE_BALANCE") ? "ai_text_node_release"
                                                                  : nullptr;
        if (!key) {
            out << QVariantMap{{QStringLiteral("shown"), false}};
            continue;
        }
        // The node section alone depends on its total and is hidden when that is missing,
        // unreadable or zero. The other three stay visible at zero.
        if (type == QLatin1String("NODE_BALANCE")) {
            const std::optional<Decimal> total = d.totalUsdtAmount.decimal();
            if (!total || total->isZero()) {
                out << QVariantMap{{QStringLiteral("shown"), false}};
                continue;
            }
        }
        const bool exchange = type == QLatin1String("BALANCE");
        QVariantList rows;
        for (const AiAllAssetDataBalanceDetails& r : d.balanceDetails.value_or(QList<AiAllAssetDataBalanceDetails>())) {
            const QString coin = r.currency.value_or(QString());
            const QString amount = r.amount.value_or(QStringLiteral("0"));
            const Decimal a = Decimal::parse(amount).value_or(Decimal(0));
            // Without the currency service 8 decimals are used. The lookup takes the code in lower
            // case, while the row shows it in capitals.
            int precision = c ? c->getTokenPrecision(coin.toLower()) : 8;
            // Small holdings get 8 decimals whatever the coin's precision is: 0.0034 at a
            // precision of 2 would otherwise show as nothing. The absolute value is compared, so a
            // large negative amount doesn't count as small.
            if (a.abs() < Decimal::fromString("0.01"))
                precision = 8;
            // The exchange mark needs both the BALANCE section and the coin usdq in upper or lower
            // case, so usdq held in another section gets none.
            rows << QVariantMap{{QStringLiteral("currency"), coin.toUpper()},
                                {QStringLiteral("fullName"), r.fullName.value_or(QString())},
                                {QStringLiteral("logo"), r.currencyLogo.value_or(QString())},
                                // Shown as they are; the section and its rows mask them while amounts are hidden.
                                {QStringLiteral("amount"), formatDownOrZeroStr(amount, precision, true)},
                                {QStringLiteral("usd"), QStringLiteral("≈ $") + formatDownOrZeroStr(r.usdtAmount.value_or(QStringLiteral("0")), 2)},
                                {QStringLiteral("exchange"), exchange && coin.compare(QLatin1String("usdq"), Qt::CaseInsensitive) == 0}};
        }
        out << QVariantMap{{QStringLiteral("shown"), true},
                           {QStringLiteral("title"), lt(key)},
                           {QStringLiteral("total"), aiFormatCut2(d.totalUsdtAmount)},
                           {QStringLiteral("showExchange"), exchange},
                           {QStringLiteral("rows"), rows}};
    }
    return out;
}

// The log line and the click event come before the account check, so taps of users without an
// opened account are counted too. For them the tap only asks for the account's state and opens
// nothing.
void AIAssetController::tapShortcut(const QString& name)
{
    // The log names the cell by the label the user tapped.
    const char* labelKey = name == QLatin1String("vevoz")      ? "ai_text_text_42e20f"
                           : name == QLatin1String("exchange") ? "ai_text_exchange"
                           : name == QLatin1String("transfer") ? "do_transfer"
                                                               : "vevoz_revenue_analysis_earnings_analysis";
    qCInfo(lcAiAsset).noquote() << QStringLiteral("_AIAssetTabState [Assets AI] onTap: name=") + lt(labelKey);
    if (name == QLatin1String("vevoz")) {
        AnalyticsService::instance().logEvent(QStringLiteral("asset_ai_vevoz_click"));
    }
    if (!_isAiAccountOpened) {
        runTask(getAiAccountInfo());
        return;
    }
    if (name == QLatin1String("vevoz"))
        runTask(aiProductAiAssessment());
    else if (name == QLatin1String("exchange"))
        Navigation::open(QStringLiteral("/ravu/ai/exchange"));
    else if (name == QLatin1String("transfer"))
        AppErrorZone::run([]() -> QCoro::Task<> {
            // Presets the direction of the transfer page, from SPOT to INVEST.
            RouteParameters parameters;
            parameters.insert(QStringLiteral("fromAccount"), QStringLiteral("SPOT"));
            parameters.insert(QStringLiteral("toAccount"), QStringLiteral("INVEST"));
            (void)co_await Navigation::to(QStringLiteral("/transfer"), QVariant(), parameters);
        }());
    else if (name == QLatin1String("analysis"))
        openIncomeAnalysis();
}

void AIAssetController::openHistory()
{
    Navigation::open(QStringLiteral("/ravu/ai/investment/list"));
}

// Does nothing while the analysis is switched off. Since tapShortcut goes through here as well,
// both entries obey the same flag.
void AIAssetController::openIncomeAnalysis()
{
    if (_isProfitAnalysisEnabled)
        Navigation::open(QStringLiteral("/ravu/features/ai/incomeAnalyze/page"));
}

// Has the same account check as tapShortcut. The address and the title are put together at the
// moment of the tap and handed to the web page as arguments.
void AIAssetController::openNodePlan()
{
    if (!_isAiAccountOpened) {
        runTask(getAiAccountInfo());
        return;
    }
    AppErrorZone::run([]() -> QCoro::Task<> {
        const QString url = H5Path::pathLan(H5Path::nodePlanUrl());
        QVariantMap args;
        args.insert(QStringLiteral("url"), url);
        args.insert(QStringLiteral("title"), lt("ai_text_node_plan"));
        (void)co_await Navigation::to(QStringLiteral("/webView"), args);
    }());
}

void AIAssetController::openExchange()
{
    Navigation::open(QStringLiteral("/ravu/ai/exchange"));
}

void AIAssetController::openTeamPage()
{
    Navigation::open(QStringLiteral("/ai/assetTeamNew"));
}

// Opens the same route, with the same three parameters, as openTeamLevelCard, but from the account
// data of this tab. An empty level text is sent as 0; the name is sent even when empty.
void AIAssetController::openTeamLevel()
{
    RouteParameters parameters;
    parameters.insert(QStringLiteral("myLevelName"), _teamLevelName);
    parameters.insert(QStringLiteral("myLevel"), _teamLevelText.isEmpty() ? QStringLiteral("0") : _teamLevelText);
    parameters.insert(QStringLiteral("myTeamProfit"), ai_num::shortestText(_teamAccountInfo.totalEarnings));
    Navigation::open(QStringLiteral("/myTeam/main/userLevel"), QVariant(), parameters);
}

void AIAssetController::openEndDelegation()
{
    Navigation::open(QStringLiteral("/ravu/ai/end/delegation"));
}

void AIAssetController::openStrategyBoost()
{
    Navigation::open(QStringLiteral("/ravu/ai/aiStrategyBoostPage"));
}

// The source must be marked before the route opens, as it belongs to the next page entered.
// fromPool tells the two kinds of card apart in the analytics only; the page opened is the same.
void AIAssetController::openProduct(const QString& productId, bool fromPool)
{
    AnalyticsService::instance().markNextRouteEntrySource(fromPool ? QStringLiteral("ai_profit_pool_card") : QStringLiteral("ai_asset_bot_card"),
                                                          QStringLiteral("vevoz_detail_view"));
    Navigation::open(QStringLiteral("/ravu/ai/createOrder"), QVariantMap{{QStringLiteral("mProductId"), productId}});
}

// Leads to the same page as openProduct. The difference lies in the analytics: the start button
// logs its own click with the product id and marks another entry source.
void AIAssetController::depositProduct(const QString& productId, bool fromPool)
{
    AnalyticsService& a = AnalyticsService::instance();
    a.logEvent(QStringLiteral("asset_ai_vevoz_start_click"), {{QStringLiteral("vevoz_id"), productId}});
    a.markNextRouteEntrySource(fromPool ? QStringLiteral("ai_profit_pool_start_button") : QStringLiteral("ai_asset_bot_start_button"),
                               QStringLiteral("vevoz_detail_view"));
    Navigation::open(QStringLiteral("/ravu/ai/createOrder"), QVariantMap{{QStringLiteral("mProductId"), productId}});
}

void AIAssetController::showInfo(const QString& title, const QString& text) { vevoz::showInfo(title, text); }

// Asks before closing the card; only the confirm button reaches closeStrategyUpgradeCard. The
// options are passed by value into the coroutine, so they last as long as the dialog is awaited.
void AIAssetController::askCloseUpgradeCard()
{
    QPointer<AIAssetController> self(this);
    AlertOptions o;
    o.title = lt("hint");
    o.content = lt("ai_bot_upgrade_prompt");
    o.negativeText = lt("cancel");
    o.positiveOnPressed = [self] {
        // A local copy is taken before the dialog closes, because closing may release this
        // callback together with its captured self. The check that follows then reads the copy,
        // which is null if the controller is gone.
        const QPointer<AIAssetController> me = self;
        Router::instance().closeDialog();
        if (me)
            me->closeStrategyUpgradeCard();
    };
    AppErrorZone::run([](AlertOptions o) -> QCoro::Task<> { co_await showBasicDialog(lt("trade_confirm"), o); }(o));
}

// Needs an opened account, like the other money taps; otherwise only the account's state is
// requested.
void AIAssetController::openWithdrawal(const QString& type)
{
    if (!_isAiAccountOpened) {
        runTask(getAiAccountInfo());
        return;
    }
    // The withdraw controller is registered once and then reused, and this has to happen before
    // aiWithdrawCheck is called. Its callback loads the account info again and holds the tab's
    // controller weakly, since the registered object may outlive it.
    if (!Get::tryFind<AiWithdrawController>()) {
        QPointer<AIAssetController> self(this);
        Get::put(new AiWithdrawController([self] {
            if (self)
                self->runTask(self->getAiAccountInfo());
        }));
    }
    aiWithdrawCheck(type);
}

// Loads the account when the tab becomes fully visible after having been fully hidden. Only the
// two ends are remembered: 0, 0.4, 1 triggers a load, while 1, 0.6, 1 does not, because the value
// in between leaves the last one at 1.
void AIAssetController::reportVisibleFraction(double fraction)
{
    // Has to run before the block below, which overwrites _lastVisibleFraction with 1; the other
    // way round the change from hidden to visible would never be seen.
    if (fraction >= 1.0 && _lastVisibleFraction == 0.0) {
        _isTabVisible = true;
        runTask(getAiAccountInfo());
    }
    if (fraction <= 0.0 || fraction >= 1.0) {
        _lastVisibleFraction = fraction >= 1.0 ? 1.0 : 0.0;
        _isTabVisible = fraction >= 1.0;
    }
}

// Falls back to USDT when the currency service isn't registered.
QString AIAssetController::cryptoName() const
{
    const CurrencyService* c = Get::tryFind<CurrencyService>();
    return cryptoCurrencyCode(c ? c->currentCryptoCurrency() : CryptoCurrency::usdt).toUpper();
}

// While amounts are hidden the stored text is returned bare, without the approximation mark and
// currency sign. No mask is applied here, so the text itself has to be the hidden form by then.
// Without the currency service the sign is a dollar.
QString AIAssetController::fiatLine() const
{
    if (_hideAssetAmount)
        return _totalAssetFiatAmountText;
    const CurrencyService* c = Get::tryFind<CurrencyService>();
    return QStringLiteral("≈ ") + (c ? c->currentFiatCurrencySign() : QStringLiteral("$")) + _totalAssetFiatAmountText;
}

// pledgeItem only chooses the entry source that is recorded before the page opens. The details
// page gets both the order id and the product id.
void AIAssetController::openOrder(const QString& orderId, const QString& productId, bool pledgeItem)
{
    AnalyticsService::instance().markNextRouteEntrySource(pledgeItem ? QStringLiteral("ai_bot_pledge_order_item") : QStringLiteral("ai_expandable_invest_item"),
                                                          QStringLiteral("vevoz_order_detail_view"));
    Navigation::open(QStringLiteral("/ravu/ai/commissionDetails"), QVariantMap{{QStringLiteral("orderId"), orderId}, {QStringLiteral("productId"), productId}});
}
