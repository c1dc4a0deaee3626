/*
 * Supplies AI product and order rows to QML and leads from a product row to the order page. Both
 * controllers fill their own product model through loadAiProducts(); the star tab also loads the
 * order summary and reloads when stars, login, language or visibility change. Row actions check
 * the row, then hand the product to vevoz::pushVevozCreateOrder(), which navigates only once an AI
 * account is found and otherwise offers to open one.
 */
#include "features/ai/controller/vevoz_controllers.h"

#include "features/ai/controller/ai_home_page_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/string_ext.h"
#include "common/service/analytics_service.h"
#include "common/service/user_service.h"
#include "common/utils/daily_gold_navigation_util.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/utils/ai_figures.h"
#include "common/widgets/alert.h"
#include "features/trade/market/controller/star_symbol_controller.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "l10n/lt.h"
#include "platform/core/injection_points.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QVariantList>

namespace {

// Evaluated left to right during static initialisation: the second add() runs only after the first
// has returned true.
const bool kVevozControllersRegistered =
    PageControllerRegistry::add<VevozMarketPlateController>([] { return new VevozMarketPlateController(); })
    && PageControllerRegistry::add<StarVevozSubTabController>([] { return new StarVevozSubTabController(); });

/// Fills the list with the AI products; the list may be gone by the time they come.
QCoro::Task<> loadAiProducts(QPointer<AiProductListModel> list)
{
    // The QPointer is taken by value, so the coroutine keeps its own copy across this wait. No
    // value skips setItems() and the old rows stay; an empty product list is still passed on.
    const std::optional<QList<ProductListItems>> products = co_await AiRepository::getAiProductListItems(false);
    if (list && products)
        list->setItems(*products);
}

} // namespace

AiProductListModel::AiProductListModel(QObject* parent) : VevozListModel(parent) {}

QVariant AiProductListModel::data(const QModelIndex& index, int role) const
{
    // Turns away invalid indexes, those of another model and those with a parent before at() is
    // reached, which needs a row in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ProductListItems& p = _items.at(index.row());
    switch (role) {
    // Going through JSON keeps the id's own type, number or text; a product without an id gives
    // QML undefined.
    case ProductIdRole: return p.id ? p.id.json().toVariant() : QVariant();
    case ProductNameRole: return ai_figures::orNone(p.productName);
    case DescriptionRole: return ai_figures::orNone(p.description) + QStringLiteral(" | BTC/USDT");
    case IsRecommendedRole: return p.isRecommended.value_or(false);
    case IsFlexibleRole: return p.isFlexible();
    case YieldTextRole: return StringNullExtension::ifNull(p.estimatedYieldText());
    // Copied into a QVariantList so that QML can read the points as an array.
    case ChartPointsRole: {
        QVariantList points;
        for (double v : p.chartPoints())
            points.append(v);
        return points;
    }
    case HistoricalProfitTextRole: return p.historicalProfitText();
    case OrdersCountTextRole: return p.ordersCountText();
    case HostedNumberTextRole: return p.hostedNumberText();
    case VolatilityTextRole: return p.volatilityText();
    case CardRole: return AiHomePageController::cardOf(p);
    default: return {};
    }
}

QHash<int, QByteArray> AiProductListModel::roleNames() const
{
    // Delegates bind to these names, so renaming one breaks them without a build error. A role
    // added to data() needs an entry here to be reachable by name.
    return {{ProductIdRole, "productId"},
            {ProductNameRole, "productName"},
            {DescriptionRole, "descriptionText"},
            {IsRecommendedRole, "isRecommended"},
            {IsFlexibleRole, "isFlexible"},
            {YieldTextRole, "yieldText"},
            {ChartPointsRole, "chartPoints"},
            {HistoricalProfitTextRole, "historicalProfitText"},
            {OrdersCountTextRole, "ordersCountText"},
            {HostedNumberTextRole, "hostedNumberText"},
            {VolatilityTextRole, "volatilityText"},
            {CardRole, "card"}};
}

AiOrderListModel::AiOrderListModel(QObject* parent) : VevozListModel(parent) {}

QVariant AiOrderListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const AIOrderSummaryModel& o = _items.at(index.row());
    switch (role) {
    case OrderIdRole: return o.orderId ? QVariant(*o.orderId) : QVariant();
    case ProductIdRole: return o.productId ? QVariant(*o.productId) : QVariant();
    case ProductNameRole: return ai_figures::orNone(o.productName).toUpper();
    case IconRole: return o.icon.value_or(QString());
    // Only type 1 gives true; a missing type becomes -1 and so gives false.
    case IsUsdqRole: return o.productType.value_or(-1) == 1;
    // The two periods fall back differently: an order with neither reads "0" here and "--" for the
    // hosting period.
    case OverPeriodRole: return o.overPeriod ? QString::number(*o.overPeriod) : QStringLiteral("0");
    case HostingPeriodRole: return o.hostingPeriod ? QString::number(*o.hostingPeriod) : QStringLiteral("--");
    case AmountTextRole: return o.amountText();
    case YearRateTextRole: return o.yearReturnRateText();
    case PaidProfitTextRole: return o.paidProfitText();
    // The sign is read from the formatted text: "+1.20" is positive, while "-0.50" or a plain
    // "0.00" is not. A change to the text's leading plus changes this role too.
    case ProfitPositiveRole: return o.paidProfitText().startsWith(u'+');
    case EarningsUnitRole: return o.earningsUnit();
    default: return {};
    }
}

QHash<int, QByteArray> AiOrderListModel::roleNames() const
{
    return {{OrderIdRole, "orderId"},       {ProductIdRole, "productId"},         {ProductNameRole, "productName"},
            {IconRole, "icon"},             {IsUsdqRole, "isUsdq"},               {OverPeriodRole, "overPeriod"},
            {HostingPeriodRole, "hostingPeriod"}, {AmountTextRole, "amountText"}, {YearRateTextRole, "yearRateText"},
            {PaidProfitTextRole, "paidProfitText"}, {ProfitPositiveRole, "profitPositive"},
            {EarningsUnitRole, "earningsUnit"}};
}

namespace vevoz {

QCoro::Task<> openAiAccount()
{
    const bool opened = co_await AiRepository::openAiAccount();
    if (opened)
        CommonSnackBar::showSuccess(Lt::of().ai_open_success());
}

QCoro::Task<std::optional<QString>> askToOpenAiAccount(std::function<void()> onOpen)
{
    // The options and texts are locals of the coroutine, so they stay alive while the dialog is
    // open. The result is whatever value the dialog was closed with, which makes onOpen
    // responsible for closing it.
    const Lt& lt = Lt::of();
    AlertOptions o;
    o.title = lt.ai_reminder();
    o.content = lt.ai_account_not_opened();
    o.negativeText = lt.ai_not_now();
    o.positiveOnPressed = std::move(onOpen);
    const QString positive = lt.ai_open_now();
    co_return co_await showBasicDialog(positive, o);
}

QCoro::Task<> pushVevozCreateOrder(ProductListItems product, QString entrySource)
{
    const std::optional<AiAccountInfo> info = co_await AiRepository::getAiAccountInfo();
    // A failed account request is treated like a missing account: both lead to the dialog, not to
    // the order page.
    if (!info || !info->hasAccount()) {
        // The text passed to closeAlert() comes back as choice below, so both places must use the
        // same word. Any other result, or none, counts as a refusal.
        const std::function<void()> confirm = [] { closeAlert(QStringLiteral("confirm")); };
        const std::optional<QString> choice = co_await askToOpenAiAccount(confirm);
        if (choice == QStringLiteral("confirm"))
            co_await openAiAccount();
        // Ends here even after the account was opened; the order page needs a new call that then
        // finds the account.
        co_return;
    }
    // The mark applies to the next route, so it has to precede Navigation::to(). Setting it after
    // the account check keeps the dialog path from leaving a mark behind.
    AnalyticsService::instance().markNextRouteEntrySource(entrySource, QStringLiteral("vevoz_detail_view"));
    QVariantMap args{{QStringLiteral("mProductId"), product.id ? product.id.json().toVariant() : QVariant()}};
    co_await Navigation::to(QStringLiteral("/ravu/ai/createOrder"), args);
}

} // namespace vevoz

void VevozMarketPlateController::openSeckill(const QString& activityId, const QString& sessionId)
{
    DailyGoldNavigationUtil::navigateToSeckill(activityId, sessionId);
}

VevozMarketPlateController::VevozMarketPlateController(QObject* parent) : BaseController(parent) {}

void VevozMarketPlateController::onInit()
{
    BaseController::onInit();
    AppErrorZone::run(loadProducts());
}

QCoro::Task<> VevozMarketPlateController::loadProducts()
{
    // Passes the task on without being a coroutine itself. The model is a member, so destroying
    // the controller clears the QPointer made from &_products and a late answer is dropped.
    return loadAiProducts(&_products);
}

void VevozMarketPlateController::pushVevozCreateOrder(int row)
{
    // With three products, rows 0 to 2 pass; -1 and 3 do nothing.
    if (row < 0 || row >= _products.count())
        return;
    AnalyticsService::instance().markNextRouteEntrySource(QStringLiteral("market_vevoz_tab"), QStringLiteral("vevoz_detail_view"));
    // The product is copied into the coroutine, so a reload that replaces the list during the
    // account check cannot affect it.
    vevoz::pushVevozCreateOrder(_products.items().at(row), entrySource);
}

void VevozMarketPlateController::openAiAccount()
{
    vevoz::openAiAccount();
}

StarVevozSubTabController::StarVevozSubTabController(QObject* parent) : BaseController(parent) {}

void StarVevozSubTabController::onInit()
{
    BaseController::onInit();
    if (auto* star = Get::tryFind<StarSymbolController>()) {
        const auto follow = [this, star] {
            // Only a switch between no stars and some stars reloads: going from 0 to 1 does, from
            // 1 to 2 does not.
            const bool empty = star->spotStars().isEmpty();
            if (_starsEmpty == empty)
                return;
            _starsEmpty = empty;
            AppErrorZone::run(getAiProductListNew());
            AppErrorZone::run(getOrderSummary());
        };
        // The raw star pointer in the lambda is usable because the connection ends when its sender
        // is destroyed.
        _connections << connect(star, &StarSymbolController::spotStarsChanged, this, follow);
        // Applies the current state at once, since the signal reports later changes only.
        follow();
    } else {
        AppErrorZone::run(getAiProductListNew());
        AppErrorZone::run(getOrderSummary());
    }
    // Login affects only the orders, so the products are not fetched again.
    if (auto* user = Get::tryFind<UserService>())
        _connections << connect(user, &UserService::isLoggedInChanged, this, [this] { AppErrorZone::run(getOrderSummary()); });
    // Product names and descriptions come in the user's language: the language setting posts 228.
    _messages = eventBus().on<MessageEvent>([this](const MessageEvent& e) {
        if (e.msg_type == 228)
            AppErrorZone::run(getAiProductListNew());
    });
    InjectionPoints::report(QStringLiteral("StarVevozSubTabController::onLanguageEvent"), true);
}

void StarVevozSubTabController::onClose()
{
    // Cut before the base class closes, so that a star or login change cannot start new loads on a
    // closed controller.
    for (const auto& c : std::as_const(_connections))
        disconnect(c);
    _connections.clear();
    // The bus subscription is not among _connections and needs its own cancel.
    _messages.cancel();
    BaseController::onClose();
}

void StarVevozSubTabController::setVisible(bool visible)
{
    // Setting the same value again stops here. Hidden to shown reloads both lists; hiding only
    // updates the property.
    if (!updateProperty(this, _visible, visible, &StarVevozSubTabController::visibleChanged))
        return;
    if (visible)
        onWidgetVisible();
}

void StarVevozSubTabController::onWidgetVisible()
{
    // Two separate runs, not a chain: the orders do not wait for the products, and a failure of
    // one does not stop the other.
    AppErrorZone::run(getAiProductListNew());
    AppErrorZone::run(getOrderSummary());
}

QCoro::Task<> StarVevozSubTabController::getAiProductListNew()
{
    return loadAiProducts(&_products);
}

QCoro::Task<> StarVevozSubTabController::getOrderSummary()
{
    QPointer<StarVevozSubTabController> self(this);
    const std::optional<QList<AIOrderSummaryModel>> orders = co_await AiRepository::signedInOrderSummary();
    // Both the controller and the answer must be there; without an answer the previous orders
    // stay.
    if (self && orders)
        _orders.setItems(*orders);
}

void StarVevozSubTabController::pushVevozCreateOrder(int row)
{
    if (row < 0 || row >= _products.count())
        return;
    vevoz::pushVevozCreateOrder(_products.items().at(row), entrySource);
}

void StarVevozSubTabController::deposit(int row)
{
    if (row < 0 || row >= _products.count())
        return;
    const ProductListItems& p = _products.items().at(row);
    AnalyticsService::instance().logEvent(QStringLiteral("market_optional_vevoz_start_click"),
                                          {{QStringLiteral("vevoz_id"), p.id.text()}});
    // The click is logged before the account check, so it counts even if the user then declines to
    // open an account.
    pushVevozCreateOrder(row);
}

void StarVevozSubTabController::openOrder(int row)
{
    if (row < 0 || row >= _orders.count())
        return;
    const AIOrderSummaryModel& o = _orders.items().at(row);
    AnalyticsService::instance().markNextRouteEntrySource(QStringLiteral("market_star_vevoz_sravu_card"),
                                                          QStringLiteral("vevoz_order_detail_view"));
    // The order id travels in its own type, the product id as text: 42 becomes "42". A missing
    // order id is an invalid variant, a missing product id an empty string.
    Navigation::open(QStringLiteral("/ravu/ai/commissionDetails"), QVariantMap{{QStringLiteral("orderId"), o.orderId ? QVariant(*o.orderId) : QVariant()},
                 {QStringLiteral("productId"), o.productId ? QString::number(*o.productId) : QString()}});
}
