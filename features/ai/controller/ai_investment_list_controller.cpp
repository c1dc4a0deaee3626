/*
 * Turns AI orders into display cards and runs the two lists that show them, one for current and
 * one for ended orders, told apart by _current. onInit sets the product choice to all products,
 * then starts the product fetch and the first order load side by side; a product pick or a money
 * event leads back to reload(). getAiOrderList puts the orders that pass createdWithin into
 * _shown, rows() makes cards of them through cardOf, and openOrder looks up the tapped position in
 * that same list. The hub controller at the end just holds the tab titles and the tab index.
 */
#include "features/ai/controller/ai_investment_list_controller.h"

#include "common/base/error_zone.h"
#include "common/utils/navigation.h"
#include "features/ai/controller/ai_dated_list.h"
#include "l10n/lt_text.h"
#include "platform/core/injection_points.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/number_format_extension.h"
#include "common/service/analytics_service.h"
#include "common/service/currency_service.h"
#include "features/ai/repository/ai_repository.h"
#include "features/common/pages/select_date_sheets.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "common/widgets/alert.h"
#include "l10n/lt_runtime.h"

#include <QPointer>

using namespace StringDecimalExtension;

namespace {

// The constant exists for its initializer, which registers a factory during static initialization,
// so the page can be created by type without this code being called directly.
const bool curRegistered =
    PageControllerRegistry::add<AICurInvestmentListPageController>([] { return new AICurInvestmentListPageController(); });
const bool hisRegistered =
    PageControllerRegistry::add<AIHisInvestmentListPageController>([] { return new AIHisInvestmentListPageController(); });
const bool hubRegistered =
    PageControllerRegistry::add<AIInvestmentListPageController>([] { return new AIInvestmentListPageController(); });

// Reads a service value as a number, with 0 for text that does not parse. A grouped text such as
// "1,000" does not parse either.
double real(const AiAny& v)
{
    bool ok = false;
    const double d = v.text().toDouble(&ok);
    return ok ? d : 0.0;
}

// Both conditions are needed: a subsidy on an order from another source is ignored. What counts is
// that the subsidy is present, not how large it is.
bool seckillWithSubsidy(const AiOrderListItems& o)
{
    return o.sourceType.value_or(QString()) == QLatin1String("SECKILL") && o.subsidyDailyReturnRate.has_value();
}

// The type has to arrive as a JSON number. A string "1" is treated as no fixed term, which changes
// the labels, the currency and the profit formula of the card.
bool fixedTerm(const AiOrderListItems& o)
{
    return o.productType.isNumber() && o.productType.json().toDouble() == 1.0;
}

// Tries the format with milliseconds, then the one without, then a bare date, which becomes local
// midnight. Text without a zone is read as local time, and nullopt means that nothing matched.
std::optional<QDateTime> parseIso(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!at.isValid())
        at = QDateTime::fromString(text, Qt::ISODate);
    if (!at.isValid()) {
        const QDate d = QDate::fromString(text, Qt::ISODate);
        if (d.isValid())
            at = QDateTime(d, QTime(0, 0));
    }
    return at.isValid() ? std::optional<QDateTime>(at) : std::nullopt;
}

} // namespace

namespace ai_investment {

// Keeps an order whose date is missing or unreadable, so it stays visible whatever the window is.
bool createdWithin(const AiOrderListItems& order, const DateRange& range)
{
    const std::optional<QDateTime> at = parseIso(order.createDate.value_or(QString()));
    if (!at)
        return true;
    // A date without a zone is the device's local day, as the range's bounds are.
    const qint64 ms = at->toMSecsSinceEpoch();
    // A bare date has at most 10 characters and stands for the whole day, so its end is 86,399,999
    // ms after midnight. "2026-03-10T00:00:00" is midnight too but longer, and stays a single
    // instant.
    const qint64 dayEnd = at->time() == QTime(0, 0) && order.createDate->size() <= 10 ? ms + 86'400'000LL - 1 : ms;
    // The two spans have to overlap, bounds included. For a full timestamp both ends are equal, so
    // this is a plain range check.
    return dayEnd >= range.startTime && ms <= range.endTime;
}

// Returns percent, not a fraction: 0.30 with a subsidy of 0.20 gives 0.5. Callers divide by 100
// themselves where they need the fraction.
double effectiveDailyRate(const AiOrderListItems& o)
{
    if (seckillWithSubsidy(o))
        return real(o.dailyReturnRate) + real(o.subsidyDailyReturnRate);
    return Decimal::parse(o.dailyReturnRate.text()).value_or(Decimal(0)).toDouble();
}

// A fixed term gives the profit of the whole term, otherwise one day's. 1000 over 30 days at 0.5 %
// is 30000 * 0.005 = +150.00. Unreadable numbers count as 0, so a fixed term without its days
// shows zero profit.
QString expectedProfitText(const AiOrderListItems& o)
{
    const Decimal quantity = Decimal::parse(o.quantity.text()).value_or(Decimal(0));
    const Decimal base = fixedTerm(o) ? quantity * Decimal::parse(o.hostingPeriod.text()).value_or(Decimal(0)) : quantity;
    const double fraction = effectiveDailyRate(o) / 100.0;
    // The shortest text that reads back as the fraction: 0.005 stays 0.005, and 0.35 % a day is
    // 0.0034999999999999996, as the detail page reads it.
    return QStringLiteral("+") + formatDownOrZeroStrAi((base * ai_num::shortest(fraction)).toPlainString(), 2);
}

QString dailyRateText(const AiOrderListItems& o)
{
    // The sum of two doubles can be slightly off, 0.1 + 0.2 being 0.30000000000000004, so it is
    // rounded to two places before printing.
    const double v = seckillWithSubsidy(o) ? std::round(effectiveDailyRate(o) * 100.0) / 100.0 : real(o.dailyReturnRate);
    return QString::number(v, 'f', 2) + QLatin1Char('%');
}

// Only the current list works the rate out, as 365 times the daily rate without compounding.
// History shows the stated text even for a subsidised order.
QString annualRateText(const AiOrderListItems& o, bool current)
{
    if (current && seckillWithSubsidy(o))
        return QString::number(effectiveDailyRate(o) * 365.0, 'f', 2) + QLatin1Char('%');
    return o.yearReturnRate.text() + QLatin1Char('%');
}

// Text that cannot be parsed is returned as it came, so the reader still sees what the service
// sent.
QString displayDate(const QString& iso)
{
    const std::optional<QDateTime> at = parseIso(iso);
    if (!at)
        return iso;
    // A text with an offset or a Z does not parse as local time. It is shown in UTC, while one
    // without a zone keeps its own clock time.
    const bool zoned = at->timeSpec() != Qt::LocalTime;
    return dateTimeFormat.format(zoned ? at->toUTC() : *at);
}

// Collects the texts of one card. The fixed flag picks labels, amounts and dates together, so a
// new key should handle both kinds of order as well as both lists.
QVariantMap cardOf(const AiOrderListItems& o, bool current)
{
    const bool fixed = fixedTerm(o);
    const QString source = o.sourceType.value_or(QString());
    const QString days = lt("ai_text_days");
    QVariantMap card;
    card.insert(QStringLiteral("badge"), source == QLatin1String("FUNDING_COUPON") ? lt("ai_funding_coupon_order_title")
                                         : source == QLatin1String("COUPON")       ? lt("finance_bonus_tip_title")
                                                                                   : QString());
    card.insert(QStringLiteral("productName"), o.productName.value_or(QString()));
    // The current list just tells status 1 from the rest; the history list uses the finer ended
    // states, such as redeeming.
    card.insert(QStringLiteral("status"), current ? lt(o.orderStatus.text() == QLatin1String("1") ? "ai_text_hosting" : "ai_text_ended")
                                                  : o.getEndOrderStatusStr());
    card.insert(QStringLiteral("fixed"), fixed);
    card.insert(QStringLiteral("amountLabel"), fixed ? lt("ai_text_mint_amount") : lt("managed_capital"));
    card.insert(QStringLiteral("amount"), fixed ? formatDownOrZeroStrAi(o.quantity.text(), 2) + QStringLiteral(" USDQ")
                                                : formatDownOrZeroStrAi(o.currencyQuantity.text(), 2) + QLatin1Char(' ')
                                                      + o.currency.value_or(QString()).toUpper());
    // The unit follows the count with no blank ("5 / 30Days", "12Days").
    card.insert(QStringLiteral("period"), (fixed ? o.overPeriod.text() + QStringLiteral(" / ") + o.hostingPeriod.text() : o.overPeriod.text()) + days);
    card.insert(QStringLiteral("periodDate"), fixed ? displayDate(o.expirationDate.value_or(QString())) + QLatin1Char(' ') + lt("ai_text_expired")
                                                    : displayDate(o.createDate.value_or(QString())) + (current ? QStringLiteral(" ") : QStringLiteral("  "))
                                                          + lt("ai_text_text_a3e3b8"));
    card.insert(QStringLiteral("rateLabel"), fixed ? lt("ai_text_expected_annual_rate") : lt("ai_text_yield_rate_1_2_3_4_5"));
    card.insert(QStringLiteral("annualRate"), annualRateText(o, current));
    // Without a fixed term the line shows the daily rate exactly as sent, unrounded and without a
    // subsidy.
    card.insert(QStringLiteral("rateLine"), fixed ? lt("ai_text_daily_rate") + dailyRateText(o)
                                                  : lt("profit_grade_info", {o.grade.text(), o.dailyReturnRate.text()}));
    const QString profit = expectedProfitText(o);
    // The unit must match expectedProfitText: a fixed term shows a total in USDQ, the others a
    // profit per day, hence the slash and the day word.
    const QString unit = fixed ? (current ? QStringLiteral(" (USDQ)") : QStringLiteral("(USDQ)"))
                               : (current ? QStringLiteral(" (USDQ/") : QStringLiteral("(USDQ/")) + days + QLatin1Char(')');
    card.insert(QStringLiteral("profit"), profit);
    card.insert(QStringLiteral("profitUnit"), unit);
    QString fiat;
    // Without the currency service the fiat text stays empty, but its key is still set. The sign
    // and the commas are stripped before the conversion, so "+1,259.99" goes in as "1259.99",
    // priced as usdt.
    if (const CurrencyService* c = Get::tryFind<CurrencyService>())
        fiat = QStringLiteral("≈ ")
             + CurrencyService::getFiatAmount(profit.mid(1).remove(QLatin1Char(',')), QStringLiteral("usdt"), c->currentFiatCurrency(),
                                              c->convertMap(), false)
             + c->currentFiatCurrencySymbol();
    card.insert(QStringLiteral("fiat"), fiat);
    card.insert(QStringLiteral("orderTime"), displayDate(o.createDate.value_or(QString())));
    return card;
}

} // namespace ai_investment

AiInvestmentListController::AiInvestmentListController(bool current, QObject* parent)
    : AiDatedListController(last180Days(), parent), _current(current)
{
}

void AiInvestmentListController::onInit()
{
    BaseController::onInit();
    // The entry for all products has id 0 and must be chosen before reload(), because the load
    // reads _chosen.id.
    BottomSheetEntity all;
    all.id = 0;
    all.name = lt("ai_msg_all_products");
    _choices = {all};
    _chosen = all;
    Q_EMIT filterChanged();
    AppErrorZone::run(getAiProductList());
    reload();
    // Another screen changed the user's AI orders.
    _events = eventBus().on<MessageEvent>([this](const MessageEvent& e) {
        if (e.msg_type == ai_dated_list::kMoneyMovedCode)
            reload();
    });
    InjectionPoints::report(QStringLiteral("AiInvestmentListController::onMessageEvent"), true);
}

void AiInvestmentListController::onClose()
{
    BaseController::onClose();
    InjectionPoints::report(QStringLiteral("AiInvestmentListController::onMessageEvent"), false);
    // The handler holds a plain this pointer, so the subscription is dropped here; after closing,
    // an event must no longer reach this list.
    _events = Subscription();
}

// The cards keep the order of _shown, since openOrder() takes a position in it.
QVariantList AiInvestmentListController::rows() const
{
    QVariantList out;
    out.reserve(_shown.size());
    for (const AiOrderListItems& o : _shown)
        out << ai_investment::cardOf(o, _current);
    return out;
}

QVariantList AiInvestmentListController::productRows() const
{
    QVariantList out;
    for (const BottomSheetEntity& e : _choices)
        out << QVariantMap{{QStringLiteral("name"), e.displayName()}, {QStringLiteral("selected"), e.id == _chosen.id}};
    return out;
}

QCoro::Task<> AiInvestmentListController::getAiProductList()
{
    // The controller may be gone when the answer arrives, so self is checked before a member is
    // touched.
    QPointer<AiInvestmentListController> self(this);
    const std::optional<ProductListEntity> list = co_await ai_frame::quietly(AiRepository::getAiProductList(true));
    if (!self || !list)
        co_return;
    // Keeps just the first entry, all products, so running the fetch again replaces the products
    // instead of adding them twice.
    _choices = _choices.mid(0, 1);
    for (const ProductListItems& p : list->items.value_or(QList<ProductListItems>())) {
        BottomSheetEntity e;
        e.id = int(p.id.text().toLongLong());
        e.name = p.productName;
        _choices << e;
    }
    _chosen = _choices.first();
    Q_EMIT filterChanged();
}

void AiInvestmentListController::reload()
{
    AppErrorZone::run(getAiOrderList());
}

QCoro::Task<> AiInvestmentListController::getAiOrderList()
{
    QPointer<AiInvestmentListController> self(this);
    // The load number is taken before waiting. If another load starts meanwhile, isNewest() turns
    // this one's answer away.
    const quint64 load = startLoad();
    // A copy, so the rows are filtered by the window that was asked for even if the user changes
    // it during the wait.
    const DateRange range = this->range();
    const std::optional<AiOrderListEntity> result = co_await ai_frame::quietly(AiRepository::getAiOrderList(_current ? 1 : 0, _chosen.id.value_or(0), range.startTime, range.endTime));
    if (!self)
        co_return;
    // The newest load wins; the dates narrow the rows even when the service sends more.
    if (result && isNewest(load)) {
        // Cleared only once a usable answer is here; a failed or overtaken load leaves the rows on
        // screen as they were.
        _shown.clear();
        for (const AiOrderListItems& o : result->items.value_or(QList<AiOrderListItems>()))
            if (ai_investment::createdWithin(o, range))
                _shown << o;
    }
    // Runs for failed and overtaken loads as well, so each startLoad() is matched as long as the
    // controller lives.
    endLoad();
}

// The index is a position in productRows(), with 0 for all products. Picking the product already
// chosen loads again.
void AiInvestmentListController::chooseProduct(int index)
{
    if (index < 0 || index >= _choices.size())
        return;
    _chosen = _choices.at(index);
    Q_EMIT filterChanged();
    reload();
}

void AiInvestmentListController::openProductSheet()
{
    ai_dated_list::pickChoice(this, lt("ai_text_select_product"), productRows(), &AiInvestmentListController::chooseProduct);
}

void AiInvestmentListController::openDateSheet()
{
    ai_dated_list::pickRange<SelectDateBottomAiDialog>(this);
}

void AiInvestmentListController::openOrder(int index)
{
    // The rows may have been replaced since the tap was drawn, so a position outside the list is
    // ignored.
    if (index < 0 || index >= _shown.size())
        return;
    const AiOrderListItems& o = _shown.at(index);
    // Has to come before the navigation, as the mark applies to the next route that is entered.
    AnalyticsService::instance().markNextRouteEntrySource(_current ? QStringLiteral("ai_cur_investment_item") : QStringLiteral("ai_his_investment_item"),
                                                          QStringLiteral("vevoz_order_detail_view"));
    const QVariantMap args{{QStringLiteral("orderId"), o.id.value_or(QString())}, {QStringLiteral("productId"), o.productId.text()}};
    Navigation::open(QStringLiteral("/ravu/ai/commissionDetails"), args);
}

// ---- the hub ----

void AiTabController::setIndex(int index)
{
    // Choosing the current tab again emits nothing, so a view that writes the index back on
    // indexChanged does not loop.
    if (index < 0 || index >= _length || index == _index)
        return;
    _index = index;
    Q_EMIT indexChanged();
}

AIInvestmentListPageController::AIInvestmentListPageController(QObject* parent)
    : BaseController(parent),
      _titles{lt("ai_msg_current_investment"), lt("ai_msg_history_investment"), lt("ai_exchange"), lt("ai_msg_capital_flow")}
{
}

void AIInvestmentListPageController::onInit()
{
    BaseController::onInit();
    // The tab count follows the titles, so the index range grows with them. The hub is the parent
    // and deletes the tab controller with itself.
    _tabController = new AiTabController(int(_titles.size()), this);
    Q_EMIT tabControllerChanged();
}
