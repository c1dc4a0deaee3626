/*
 * Supplies the parts of the subscription page around its form: payment sheets, trading signals
 * with their chart and figures, yield series, assessment radar and activity vouchers. Sheets go
 * through one helper that awaits the result and hands it to a callback, which changes the page
 * only if it still exists. Signal loads number their requests, so an answer to an older request
 * can neither overwrite newer data nor end its loading state. Most state is kept in controller
 * members, and the publish calls or change signals tell the view to read it again. The voucher
 * steps run as a chain in which each answer decides whether the next request is sent.
 */
#include "features/ai/controller/ai_create_order_helpers.h"

#include "common/utils/navigation.h"
#include "features/ai/controller/ai_help.h"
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
#include "features/ai/repository/ai_repository.h"
#include "features/ai/utils/ai_figures.h"
#include "features/ai/utils/ai_yield_series.h"
#include "features/ai/widgets/ai_share_posters.h"
#include "features/ai/widgets/ai_subscription_dialogs.h"
#include "features/asset/repository/asset_repository.h"
#include "features/activity/api/activity_repository.h"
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


// What the subscription page shows beside the form: its sheets, the trading signals, the yield
// comparison, the rules and the activity vouchers.

using namespace ai_create_order;

// ---- sheets ----

void AiCreateOrderPageController::showSwitchPaymentCoin()
{
    if (!canEditAmountInput())
        return;
    QPointer<AiCreateOrderPageController> self(this);
    // Stays -1 when no listed coin has the selected name.
    int selected = -1;
    for (int i = 0; i < _coinList.size(); ++i)
        if (_coinList.at(i).name == _selectedCoin.name)
            selected = i;
    const QVariantMap props{{"coins", coinRows()}, {"selectedIndex", selected}};
    AppErrorZone::run(runSheet(ai_subscription::coinSheetUrl, props, [self](const QVariant& r) {
        // The sheet answers with a row index, which fits because coinRows() keeps the order of
        // _coinList. A result that is no integer leaves the coin as it is.
        if (self && r.isValid() && r.canConvert<int>())
            self->chooseCoin(r.toInt());
    }));
}

void AiCreateOrderPageController::showSwitchPaymentAccount()
{
    logEvent(QStringLiteral("vevoz_account_select_click"), {{QStringLiteral("vevoz_id"), _productId}});
    QPointer<AiCreateOrderPageController> self(this);
    // Clears a controller left registered by an earlier opening before the new one takes its
    // place.
    Get::remove<SwitchPaymentAccountController>();
    auto* sheet = Get::put(new SwitchPaymentAccountController(
        accountRows(),
        [self](const QVariantList&, int type) {
            // The type becomes two flags: -1 gives true and true, 0 gives true and false, 1 gives
            // false and true.
            if (self)
                self->chooseAccounts(type <= 0, type != 0);
        },
        // The sheet ticks the page's own entries: a tick left unconfirmed is there when it reopens.
        [self](int index, bool selected) {
            // The account list can change while the sheet is open, so the index is checked against
            // the list as it is now.
            if (self && index >= 0 && index < self->_accountList.size())
                self->_accountList[index].isSelected = selected;
        }));
    const QVariantMap props{{"ctrl", QVariant::fromValue<QObject*>(sheet)}};
    AppErrorZone::run(runSheet(ai_subscription::accountSheetUrl, props, [sheet = QPointer<SwitchPaymentAccountController>(sheet)](const QVariant&) {
        // Reopening the sheet may already have registered a newer controller. Comparing the
        // instances keeps the closing sheet from removing its successor's.
        if (sheet && Get::tryFind<SwitchPaymentAccountController>() == sheet.data())
            Get::remove<SwitchPaymentAccountController>();
    }));
}

void AiCreateOrderPageController::openCouponSheet()
{
    // The chooser loads the product's coupons itself; a dismissed sheet changes nothing.
    AppErrorZone::run([](QPointer<AiCreateOrderPageController> self, QString product, qint64 selected) -> QCoro::Task<> {
        // The lambda captures nothing on purpose: its parameters live in the coroutine frame,
        // while captures would die with the temporary lambda at the first suspension.
        const std::optional<qint64> chosen = co_await ChooseCouponsSheet::show(product, selected);
        if (self && chosen)
            self->chooseCoupon(*chosen);
    }(QPointer<AiCreateOrderPageController>(this), _productId, _selectedCoupon.couponId.value_or(0)));
}

void AiCreateOrderPageController::showProfitRulesSheet()
{
    // The weekly rate table is the flexible product's only: a fixed-term product has one rate.
    const QVariantMap props{{"productName", productName()},
                            {"isFixedTerm", _isMintProduct},
                            {"weeklyRows", _isMintProduct ? QVariantList{} : weeklyRateRows()}};
    // Same pattern as the account sheet: drop the old controller, register a new one, and on
    // closing remove it only if it is still the registered one.
    Get::remove<ProfitRulesSheetController>();
    auto* rules = Get::put(new ProfitRulesSheetController());
    AppErrorZone::run(runSheet(ai_subscription::rulesSheetUrl, props, [rules = QPointer<ProfitRulesSheetController>(rules)](const QVariant&) {
        if (rules && Get::tryFind<ProfitRulesSheetController>() == rules.data())
            Get::remove<ProfitRulesSheetController>();
    }));
}

void AiCreateOrderPageController::showAddBalanceDialog()
{
    logEvent(QStringLiteral("vevoz_order_add_click"), {{QStringLiteral("vevoz_id"), _productId}});
    const QVariantMap props{{"selectedIndex", -1}, {"items", addBalanceItems()}};
    // Coin and target account are copied now, so the callback needs nothing from the page and
    // works even if the page has closed.
    const QVariant coinId = _selectedCoin.id ? QVariant(*_selectedCoin.id) : QVariant();
    const QString coin = selectedCoinName().toLower();
    // The AI account alone pays: the transfer goes into it; otherwise into spot.
    const QString toAccount = _payAccountType == 1 ? QStringLiteral("INVEST") : QStringLiteral("SPOT");
    AppErrorZone::run(runSheet(ai_subscription::addBalanceUrl, props, [coinId, coin, toAccount](const QVariant& r) {
        // Must come before the comparisons: toInt() on a dismissed sheet's empty result gives 0,
        // which would open the deposit page.
        if (!r.isValid() || r.isNull() || !r.canConvert<int>())
            return;
        // 0 and 1 are positions in addBalanceItems(), deposit first and transfer second;
        // reordering that list means changing these branches.
        if (r.toInt() == 0) {
            AnalyticsService::instance().markNextRouteEntrySource(QStringLiteral("ai_order_add_balance_dialog"),
                                                                  QStringLiteral("deposit_page_stay_duration"));
            Navigation::open(QStringLiteral("/ravu/otc/payment/method/page"), coinId);
        } else if (r.toInt() == 1) {
            logEvent(QStringLiteral("vevoz_order_transfer_click"), {{QStringLiteral("vevoz_id"), coinId.isValid() ? coinId.toString() : QString()}});
            RouteParameters parameters;
            parameters.insert(QStringLiteral("toAccount"), toAccount);
            parameters.insert(QStringLiteral("coin"), coin);
            Navigation::open(QStringLiteral("/transfer"), QVariant(), parameters);
        }
    }));
}

// Takes its parameters by value because they must outlive the caller's statement while the sheet
// is open. After the await it uses no member, so the page may be gone by then; guarding against
// that is the callback's job.
QCoro::Task<> AiCreateOrderPageController::runSheet(QString url, QVariantMap properties, std::function<void(QVariant)> onResult)
{
    Router& router = Router::instance();
    // An open sheet is closed first, so two never stack.
    router.closeBottomSheet();
    const RoutePage page{QUrl(url), properties};
    const QVariant result = co_await router.bottomSheet(page);
    // Runs for a dismissed sheet as well, which is why the callbacks test the value and why the
    // controller clean-up can rely on it.
    onResult(result);
}

void AiCreateOrderPageController::openHelp()
{
    ai_help::openArticle(&H5Path::aiHomeHelpCenterPath);
}

void AiCreateOrderPageController::share()
{
    logEvent(QStringLiteral("vevoz_order_share_click"));
    AppErrorZone::run(AiOrderShareInviteBottomDialog::show(QString()));
}

// The balance shown as "available" is read from the entry's bizType. Row order must stay that of
// _coinList, since the sheet returns an index.
QVariantList AiCreateOrderPageController::coinRows() const
{
    QVariantList out;
    for (const AiPayEntry& e : _coinList)
        out.append(QVariantMap{{"name", e.name.value_or(QString()).toUpper()},
                               {"available", StringDecimalExtension::formatNumberAi(e.bizType.toString())},
                               {"selected", e.name == _selectedCoin.name}});
    return out;
}

// Row order must stay that of _accountList: the sheet's tick callback writes back by index. An
// entry without an id gets -1.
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
        // Only a funding coupon carries a minimum order amount in its detail text; for other kinds
        // the detail is empty.
        const bool funding = upperType(c) == QLatin1String("FUNDING");
        const QString amount = plain(couponFigure(c.amount));
        const QString min = plain(couponFigure(c.minOrderAmount));
        // For "selected", the chosen coupon must have an id before the two are compared: two empty
        // optionals are equal, so without that test every coupon lacking an id would be ticked
        // when none is chosen.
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
    // Written as a negated comparison so that NaN is turned away together with zero and negative
    // extents.
    if (isRulesTabSelected() || !(maxExtent > 0))
        return;
    // Loading starts 200 units before the end: with an extent of 1000, from offset 800 on.
    if (offset >= maxExtent - 200)
        AppErrorZone::run(loadMoreTradeSignals());
}

QCoro::Task<> AiCreateOrderPageController::loadMoreTradeSignals()
{
    // Scrolling calls this many times in a row; the loading flag lets only the first call through
    // until its page has arrived.
    if (isRulesTabSelected() || _isLoadingSignals || !_hasMoreSignals)
        co_return;
    if (_tradeSignals.size() < 100) {
        co_await _fetchTradeSignalsPage();
    } else {
        _hasMoreSignals = false;
        publishSignals();
    }
}

// Does not wait for a page already being loaded. The fetch below supersedes that request, so its
// late answer is not added to the emptied list.
QCoro::Task<> AiCreateOrderPageController::refreshTradeSignals()
{
    _signalPageNo = 1;
    _hasMoreSignals = true;
    _tradeSignals.clear();
    publishSignals();
    co_await _fetchTradeSignalsPage();
}

// Loads one page, merges it into the held signals and decides whether more can follow. Every path
// after the await checks that the page lives and that this request is still the newest.
QCoro::Task<> AiCreateOrderPageController::_fetchTradeSignalsPage()
{
    QPointer<AiCreateOrderPageController> self(this);
    const quint64 seq = _signalRequests.supersede();
    _isLoadingSignals = true;
    try {
        // The page holds at most 100 signals; once that many are held, n is 0 and no request is
        // sent.
        const int n = std::min<int>(20, 100 - int(_tradeSignals.size()));
        if (n < 1) {
            _hasMoreSignals = false;
        } else {
            // 864000 seconds, so signals from the last ten days are asked for.
            const qint64 start = Clock::instance().nowMs() - 864000LL * 1000;
            std::optional<AiTradingSignalsPageResult> page =
                co_await AiRepository::tradingsignalsPage(_signalPageNo, n, _productId, start);
            // Leaves the loading flag alone: it now belongs to the newer request, which clears it
            // itself.
            if (!self || !_signalRequests.isCurrent(seq))
                co_return;
            const QList<AiTradingsignalsEntity> items = page ? page->items : QList<AiTradingsignalsEntity>();
            if (!items.isEmpty()) {
                QList<AiTradingsignalsEntity> all = _tradeSignals + items;
                QList<AiTradingsignalsEntity> unique;
                // Maps a close time to its position in unique. A signal seen again replaces the
                // held one in place: with 300 and 200 held, a page of 200 and 100 gives 300, the
                // newer 200, then 100.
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
                // Newest first, so the cut to 100 below drops the oldest.
                std::stable_sort(unique.begin(), unique.end(), [](const auto& a, const auto& b) {
                    return a.closeTime.value_or(0) > b.closeTime.value_or(0);
                });
                if (unique.size() > 100)
                    unique = unique.mid(0, 100);
                _tradeSignals = unique;
            }
            // A page shorter than asked for is the last one, and so is a missing answer, which
            // counts as empty. The page number moves on only after a full page.
            if (items.size() < n || _tradeSignals.size() >= 100)
                _hasMoreSignals = false;
            else
                ++_signalPageNo;
            _syncHistoryOrdersFromTradeSignals();
        }
    } catch (const std::exception& e) {
        // A failure of a superseded request is not even logged. For the current one, page number
        // and _hasMoreSignals stay unchanged, so the next scroll asks for the same page again.
        if (!self || !_signalRequests.isCurrent(seq))
            co_return;
        qCWarning(lcAiCreateOrder) << "signal page:" << e.what();
    }
    if (self && _signalRequests.isCurrent(seq)) {
        _isLoadingSignals = false;
        publishSignals();
    }
}

// Rebuilds the chart markers from the whole signal list rather than adding to them, so replaced or
// dropped signals leave no marker behind.
void AiCreateOrderPageController::_syncHistoryOrdersFromTradeSignals()
{
    _signalOrderMarkers.clear();
    for (const AiTradingsignalsEntity& s : std::as_const(_tradeSignals))
        _signalOrderMarkers.append({s.closeTime.value_or(0), s.positionSide == QStringLiteral("LONG")});
    publishSignals();
}

std::vector<HistoryOrderEntity> AiCreateOrderPageController::signalMarks() const
{
    std::vector<HistoryOrderEntity> out;
    out.reserve(size_t(_signalOrderMarkers.size()));
    // Only "LONG" was stored as a buy, so any other side, a missing one included, is drawn as a
    // sell.
    for (const auto& [time, buy] : _signalOrderMarkers)
        out.push_back({time, buy ? OrderDirection::buy : OrderDirection::sell});
    return out;
}

void AiCreateOrderPageController::setAiSignalRangeHours(int hours)
{
    // Choosing the range already set sends no requests.
    if (!assignIfChanged(_aiSignalRangeHours, hours))
        return;
    publishSignalChart();
    // Statistics and candles load independently, each with its own request number, so a slow or
    // failed one does not hold up the other.
    AppErrorZone::run(fetchAiSignalStats());
    AppErrorZone::run(fetchAiSignalKline());
}

QString AiCreateOrderPageController::signalPercentText(std::optional<double> fraction)
{
    // An absent rate and one that is infinite or NaN both show the placeholder.
    if (!fraction || !std::isfinite(*fraction))
        return ai_figures::kNone;
    // Rates are cut to two decimals, never rounded up.
    const Decimal percent = (ai_num::shortest(*fraction) * Decimal(100)).setScale(2, Decimal::Rounding::Down);
    return percent.toPlainString() + QStringLiteral("%");
}

// The times are fixed offsets from UTC without daylight saving: 08:00 UTC is 17:00 in the UTC+9
// row and 13:30 in the UTC+5:30 row. A changed payout time has to be changed in every row.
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
    // The zone name needs fromUtf8 because the plus-minus sign takes two bytes in UTF-8, which
    // fromLatin1 would turn into two characters. The times are plain ASCII.
    for (const auto& r : rows)
        out.append(QVariant(QStringList{QString::fromUtf8(r[0]), QString::fromLatin1(r[1]), QString::fromLatin1(r[2]),
                                        QString::fromLatin1(r[3])}));
    return out;
}

QString AiCreateOrderPageController::autoMatchedCouponTips() const
{
    return shouldShowAutoMatchedFundingTips() ? lt("ai_order_auto_matched_funding_coupon_tip") : QString();
}

// showAddBalanceDialog() acts on the position of the chosen item, so the order here is part of its
// logic.
QVariantList AiCreateOrderPageController::addBalanceItems()
{
    return {QVariantMap{{"name", lt("asset_bill_type_deposit")}, {"detail", QStringLiteral("recharge")}, {"extra", QStringLiteral("icon_ai_recharge")}},
            QVariantMap{{"name", lt("do_transfer")}, {"detail", QStringLiteral("transfer")}, {"extra", QStringLiteral("icon_ai_transfer")}}};
}

QVariantList AiCreateOrderPageController::weeklyRateRows()
{
    // The last column is the daily rate times 365: 0.13% a day gives 47.45. Both are literals, so
    // a new rate means changing the two together.
    static const char* const rows[][3] = {{"ai_text_week_1", "0.1%", "36.5"},   {"ai_text_week_2", "0.13%", "47.45"},
                                          {"ai_text_week_3", "0.16%", "58.4"},   {"ai_text_week_4", "0.19%", "69.35"},
                                          {"ai_text_week_5", "0.22%", "80.30"},  {"ai_text_week_6", "0.25%", "91.25"}};
    QVariantList out;
    for (const auto& r : rows)
        out.append(QVariant(QStringList{lt(r[0]), QString::fromLatin1(r[1]), lt("ai_text_percentage", {QString::fromLatin1(r[2])})}));
    return out;
}

AiSignalStatsTexts AiCreateOrderPageController::signalStatsTexts() const
{
    AiSignalStatsTexts t;
    t.returns = signalPercentText(_signalReturns);
    // Tests whether there is a count, not its value, so zero orders read "0" and only an unknown
    // count shows the placeholder.
    t.orders = _signalOrders ? QString::number(*_signalOrders) : ai_figures::kNone;
    t.winRate = signalPercentText(_signalWinRate);
    t.loading = _signalStatsLoading;
    return t;
}

// Collects the candles of the chosen range by walking backwards from its end, one request at a
// time. They gather in a local map and reach the chart together, so a half-loaded range is never
// shown.
QCoro::Task<> AiCreateOrderPageController::fetchAiSignalKline()
{
    QPointer<AiCreateOrderPageController> self(this);
    // Raising the number makes any earlier run outdated: its loop stops at the next check and it
    // publishes nothing.
    const int id = ++_signalKlineRequestId;
    _signalKlineLoading = true;
    publishSignalChart();
    const qint64 now = Clock::instance().nowMs();
    const qint64 start = now - qint64(_aiSignalRangeHours) * 3'600'000;
    // The window ends 30 minutes before now, so a range of 24 hours covers 23.5 hours of candles.
    qint64 end = now - 30 * 60'000;
    const qint64 target = (end - start + 59'999) / 60'000;
    try {
        // Keyed by time, the map sorts the candles oldest first although the answers come newest
        // block first, and a candle sent twice is held once.
        std::map<qint64, KLineEntity> held;
        // Each answer covers older candles; the loop ends on an empty answer or one reaching the start.
        while (self && id == _signalKlineRequestId && qint64(held.size()) < target && end > start) {
            // Asks for at most 500 candles in one request.
            const int limit = int(std::min<qint64>(500, target - qint64(held.size())));
            SpotRepository repo;
            QCoro::Task<std::optional<QList<SpotKline>>> request =
                repo.kline(QStringLiteral("5m"), QStringLiteral("btc_usdt"), start, end, limit);
            std::optional<QList<SpotKline>> answer = co_await std::move(request);
            // Leaving the loop keeps what earlier answers brought; the checks after it decide
            // whether that may still be published.
            if (!self || !answer || answer->isEmpty())
                break;
            // Only candles inside the window count, so a stray one cannot move the next request's
            // end outside it.
            std::optional<qint64> earliest;
            for (const SpotKline& k : std::as_const(*answer)) {
                // Candles outside the window (a server that ignores startTime) are not the window's.
                if (!k.t || *k.t < start || *k.t > end)
                    continue;
                const KLineEntityData d = k.toKLineEntity();
                held[*k.t] = KLineEntity::fromCustom(d.open, d.high, d.low, d.close, d.vol, d.amount, d.time);
                earliest = earliest ? std::min(*earliest, *k.t) : *k.t;
            }
            // Stops when the answer held no usable candle or reached the start. It also ensures
            // that end moves back on each round, without which the same request could repeat
            // forever.
            if (!earliest || !(*earliest > start && *earliest < end))
                break;
            // One millisecond before the earliest candle, so the next answer does not bring that
            // candle again: an earliest of 5000 makes the next end 4999.
            end = *earliest - 1;
        }
        // With nothing collected, the chart keeps the candles it had.
        if (self && id == _signalKlineRequestId && !held.empty()) {
            auto list = std::make_shared<KLineList>();
            list->reserve(held.size());
            for (auto& [time, candle] : held)
                list->push_back(std::move(candle));
            // A new list replaces the shared one instead of being filled in place, so whoever
            // still holds the previous list sees it unchanged.
            _signalKlines = std::move(list);
        }
    } catch (const std::exception& e) {
        // Candles gathered before the failure are dropped with the map, and the earlier chart data
        // stays.
        qCWarning(lcAiCreateOrder) << "signal candles:" << e.what();
    }
    // An outdated run must not switch off the loading state of the run that replaced it.
    if (self && id == _signalKlineRequestId) {
        _signalKlineLoading = false;
        publishSignalChart();
    }
}

// Loads the return, win rate and order count for the chosen range. An empty answer clears all
// three figures, while an exception leaves the earlier ones in place.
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
        // A late answer for a range the user has left is ignored.
        if (self && id == _signalStatsRequestId) {
            if (stats) {
                _signalReturns = AiAny(stats->value(QStringLiteral("returns"))).real();
                _signalWinRate = AiAny(stats->value(QStringLiteral("winRate"))).real();
                const QJsonValue orders = stats->value(QStringLiteral("orders"));
                // A JSON number is cut to a whole count, so 12.7 gives 12. Other kinds of value,
                // such as text, go through AiAny, which may yield no count.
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
    return ai_figures::signalListRows(_tradeSignals);
}

// ---- yields ----

ai_figures::YieldOwner AiCreateOrderPageController::yieldsOwner()
{
    // Each series is announced on its own signal, so the chart redraws when the benchmarks come in.
    const QPointer<AiCreateOrderPageController> self(this);
    // The first callback tells the loader whether the page still exists, the second announces the
    // series. Both hold the QPointer instead of the bare this, so a call after the page has closed
    // finds null rather than a dangling pointer.
    return {[self] { return !self.isNull(); },
            [self] {
                if (self)
                    self->publishYields();
            }};
}

QCoro::Task<> AiCreateOrderPageController::_applyDailyYieldRatesFromProductDetail(ProductListItems product)
{
    // Not a coroutine itself: the loader's own task is handed back, so awaiting this method awaits
    // the load.
    return _yields.load(product.dailyYieldRates.json(), yieldsOwner());
}

QCoro::Task<> AiCreateOrderPageController::_fetchBenchmarkYieldRates()
{
    return _yields.fetchBenchmarks(yieldsOwner());
}

namespace {
// Boxes each element for QML; the generic parameter serves both the qint64 days and the double
// yields.
QVariantList toVariant(const auto& list)
{
    QVariantList out;
    out.reserve(list.size());
    for (const auto& v : list)
        out.append(v);
    return out;
}
} // namespace

QVariantList AiCreateOrderPageController::yieldDatesVariant() const { return toVariant(_yields.days); }
QVariantList AiCreateOrderPageController::productYieldsVariant() const { return toVariant(_yields.own); }
QVariantList AiCreateOrderPageController::btcYieldsVariant() const { return toVariant(_yields.btc); }
QVariantList AiCreateOrderPageController::ethYieldsVariant() const { return toVariant(_yields.eth); }

// The labels belong to the radar values by position, so their order and number must follow
// radarValues().
QStringList AiCreateOrderPageController::radarAxes() const
{
    return {lt("ai_text_text_41902f"), lt("ai_text_text_0eaf87"), lt("ai_text_text_eab104"),
            lt("ai_text_text_d813b2"), lt("ai_text_text_b73bf6"), lt("ai_text_text_ef086e")};
}

QVariantList AiCreateOrderPageController::radarValues() const
{
    // The market trend stands for the whole assessment: without it the radar gets no values at
    // all. Once it is there, any other missing figure counts as 0, so the list is either empty or
    // six long.
    if (!_assessment || !_assessment->marketTrend)
        return {};
    const AiAssessmentInfoEntity& a = *_assessment;
    QVariantList out;
    for (const AiAny* v : {&a.marketTrend, &a.socialSentiment, &a.fundsFlow, &a.volatility, &a.fearandGreedIndex, &a.liquidity})
        out.append(v->real().value_or(0.0));
    return out;
}

QString AiCreateOrderPageController::radarAverage() const
{
    // Uses the same condition as radarValues(), so no average appears beside an empty radar.
    return _assessment && _assessment->marketTrend ? _assessment->average.text() : QString();
}

AiOrderOverviewTexts AiCreateOrderPageController::overviewTexts() const
{
    // The member pointer lets one lambda format either date field. A missing overview and a
    // missing date both give "--".
    const auto day = [](const std::optional<AiOrderOverviewEntity>& o, const AiAny AiOrderOverviewEntity::*field) {
        if (!o)
            return QStringLiteral("--");
        const std::optional<qint64> ms = ((*o).*field).integer();
        // The device's own time, to the second.
        return ms ? QDateTime::fromMSecsSinceEpoch(*ms).toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"))
                  : QStringLiteral("--");
    };
    // The subscription itself happens now; the other two are the overview's.
    return {lt("vevoz_detail_now"), day(_overview, &AiOrderOverviewEntity::valueDate), day(_overview, &AiOrderOverviewEntity::incomeDate)};
}

// ---- activity ----

QCoro::Task<> AiCreateOrderPageController::_checkUserIsRecharge()
{
    QPointer<AiCreateOrderPageController> self(this);
    // One record is enough to know that the user has deposited, so a single page of size one is
    // requested.
    const std::optional<DepositHistoryList> page =
        co_await AssetRepository::instance().getDepositHistoryList(1, 1, AssetRepository::DepositQuery{});
    if (!self)
        co_return;
    // A failed request counts as no deposit.
    _hasDeposited = page && page->items && !page->items->isEmpty();
}

// First link of the voucher chain: activity period, then the user's state, then the tasks, then
// their coupons. An empty answer at any of the first three steps ends the chain quietly.
QCoro::Task<> AiCreateOrderPageController::_checkActivityTime()
{
    QPointer<AiCreateOrderPageController> self(this);
    const std::optional<ActivityInviteTimeData> window = co_await ActivityRepository::checkActivityTime();
    if (!self || !window)
        co_return;
    _inviteTimeData = window;
    const qint64 now = Clock::instance().nowMs();
    // Both ends belong to the period. A missing end time counts as 0, which puts now after it, so
    // the chain stops here.
    if (now >= window->startTime.value_or(0) && now <= window->endTime.value_or(0))
        co_await _checkNewUserInfoRegister(false);
}

QCoro::Task<> AiCreateOrderPageController::_checkNewUserInfoRegister(bool skipTasks)
{
    QPointer<AiCreateOrderPageController> self(this);
    const std::optional<ActivityCheckData> state = co_await ActivityRepository::checkNewUserInfo();
    if (!self || !state)
        co_return;
    _newUserCheck = state;
    // With skipTasks set, only the stored user state is refreshed and no voucher dialog can
    // follow.
    if (!skipTasks && state->isInAct.value_or(false))
        co_await _getMyActivity();
}

QCoro::Task<> AiCreateOrderPageController::_getMyActivity()
{
    QPointer<AiCreateOrderPageController> self(this);
    const std::optional<QList<ActivityTaskItem>> tasks = co_await ActivityRepository::getMyActivity();
    if (!self || !tasks)
        co_return;
    _activityTasks = *tasks;
    co_await _loadTaskCoupons(*tasks);
}

// Owns its copy of the tasks and uses no member, so it can run to its end even if the page closes
// between two requests.
QCoro::Task<> AiCreateOrderPageController::_loadTaskCoupons(QList<ActivityTaskItem> tasks)
{
    for (const ActivityTaskItem& task : std::as_const(tasks)) {
        // Only tasks of type 3 that have an id lead to a voucher.
        if (!task.taskId || task.taskType.value_or(0) != 3)
            continue;
        bool ok = false;
        // The id arrives as text. One that is not a whole number is logged and skipped, and the
        // remaining tasks still run.
        const qint64 id = task.taskId->toLongLong(&ok);
        if (!ok) {
            qCDebug(lcAiCreateOrder) << "task" << *task.taskId << "has no integer id";
            continue;
        }
        const std::optional<ActivityAwaitCouponItem> coupon = co_await ActivityRepository::getCouponDetails(id);
        // A coupon that could not be read, or that has no value, still gets its dialog, with "0"
        // as the amount.
        const QString number = coupon && coupon->value ? QString::number(*coupon->value) : QStringLiteral("0");
        // The dialog is started but not awaited, so the next task's coupon is requested while it
        // is still open.
        AppErrorZone::run(ai_subscription::showVoucherDialog(lt("vevoz_custody_completed_bonus_msg", {number})));
    }
}
