/*
 * Loads one day's team orders page by page, either the added or the maturing ones, and turns them
 * into rows of text. Opening reads the route's arguments, fetches the products for the filter and
 * then asks for the first page. Reloads, searches, filters and next pages all go through
 * newOrdersDetail(Terms), which builds its query from the selected product, sort and day. The page
 * number and the reload guard are shared by these calls and decide which answer may change the
 * list.
 */
#include "features/ai/controller/ai_team_daily_order_list_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/utils/common_util.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/utils/ai_team_figures.h"
#include "features/common/pages/select_date_sheets.h"
#include "l10n/lt_text.h"
#include "platform/router/router.h"

#include <QDateTime>
#include <QPointer>

namespace {

// Initialised at program start for its side effect: it registers the factory that creates this
// page's controller.
const bool kAiTeamDailyOrderListControllerRegistered =
    PageControllerRegistry::add<AITeamDailyOrderListPageController>([] { return new AITeamDailyOrderListPageController(); });

// The code goes into bizType, which is where the query takes its sort value from. Without a code
// bizType stays unset, as for products.
BottomSheetEntity entry(int id, const QString& name, bool selected, const QString& code = QString())
{
    BottomSheetEntity e;
    e.id = id;
    e.name = name;
    e.isSelected = selected;
    if (!code.isEmpty())
        e.bizType = code;
    return e;
}

// Falls back to the first entry, then to a blank one with id 0, so the caller has an entry to work
// with even for an empty list.
BottomSheetEntity firstSelected(const QList<BottomSheetEntity>& list)
{
    for (const BottomSheetEntity& e : list)
        if (e.selected())
            return e;
    return list.isEmpty() ? entry(0, QString(), false) : list.first();
}

// Turns "2026-03-01 12:00:00" into "2026/03/01 12:00:00" and tries ISO form second. A missing date
// gives "--"; text that fits neither form is shown as it came.
QString createDateText(const std::optional<QString>& text)
{
    if (!text)
        return QStringLiteral("--");
    QDateTime at = QDateTime::fromString(*text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!at.isValid())
        at = QDateTime::fromString(*text, Qt::ISODate);
    return at.isValid() ? at.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")) : *text;
}

} // namespace

AITeamDailyOrderListPageController::AITeamDailyOrderListPageController(QObject* parent) : BaseController(parent)
{
    // Id 0 means no product filter, so orders can be asked for even if the product list never
    // arrives.
    _selectedProduct = entry(0, QString(), false);
}

void AITeamDailyOrderListPageController::onInit()
{
    BaseController::onInit();
    // Arguments given earlier through readArguments are kept; the router is asked only if there
    // were none.
    if (!_read)
        readArguments(Router::instance().arguments());
    _sortList = {entry(0, lt("team_daily_order_value"), true, QStringLiteral("QUANTITY")),
                 entry(1, lt("team_daily_order_time"), false, QStringLiteral("CREATE_TIME")),
                 entry(2, QStringLiteral("UID"), false, QStringLiteral("UID"))};
    _selectedSort = _sortList.first();
    connect(&_refresh, &RefreshController::refreshRequested, this, &AITeamDailyOrderListPageController::reload);
    connect(&_refresh, &RefreshController::loadRequested, this, &AITeamDailyOrderListPageController::loadNext);
    // The first page of orders is asked for at the end of this call, once the products are in or
    // have failed.
    AppErrorZone::run(getAiProductList());
}

// Missing keys read as false and 0, that is, maturing orders on the day of the epoch.
void AITeamDailyOrderListPageController::readArguments(const QVariant& arguments)
{
    _read = true;
    const QVariantMap map = arguments.toMap();
    _isAddOrder = map.value(QStringLiteral("isAddOrder")).toBool();
    _time = map.value(QStringLiteral("time")).toLongLong();
    Q_EMIT titleChanged();
}

// For noon on 1 March 2026 with added orders this gives "03-01 " and the text for added orders, in
// local time.
QString AITeamDailyOrderListPageController::title() const
{
    return QDateTime::fromMSecsSinceEpoch(_time).toString(QStringLiteral("MM-dd")) + QLatin1Char(' ')
           + lt(_isAddOrder ? "finance_added_orders" : "finance_maturity_order");
}

QCoro::Task<> AITeamDailyOrderListPageController::getAiProductList()
{
    // The controller may be destroyed while the request runs, so this pointer is checked before a
    // member is touched again.
    QPointer<AITeamDailyOrderListPageController> self(this);
    const std::optional<QList<ProductListItems>> products = co_await ai_frame::quietly(AiRepository::getAiProductListItems(false));
    if (!self)
        co_return;
    // On failure the lists stay as they are and the orders are still loaded, unfiltered.
    if (products) {
        _productList = {entry(0, lt("ai_msg_all_products"), true)};
        for (const ProductListItems& p : *products)
            _productList.append(entry(int(p.id.integer().value_or(0)), p.productName.value_or(QString()), false));
        _selectedProduct = _productList.first();
    }
    co_await newOrdersDetail();
}

// Terms is taken by value: the coroutine keeps its own copy across the awaits, while callers pass
// locals that are gone by then.
QCoro::Task<> AITeamDailyOrderListPageController::newOrdersDetail(Terms terms)
{
    // A next page is asked for once, and not while the first page is on its way (its page number
    // is still the first's).
    const std::optional<quint64> next = terms.next ? next_page::start(_reloadGuard, _refresh) : std::nullopt;
    if (terms.next && !next)
        co_return;
    if (!terms.next)
        _pageNo = 1;
    // A first page starts a new generation, which makes answers to earlier requests stale.
    const quint64 generation = terms.next ? *next : _reloadGuard.start();
    // Copied because a reload during the await may set _pageNo back to 1.
    const int page = _pageNo;
    QVariantMap query{{QStringLiteral("pageSize"), pageSize},
                      {QStringLiteral("pageNo"), page},
                      {QStringLiteral("sort"), _selectedSort.bizType.toString()},
                      {QStringLiteral("datetime"), QDateTime::fromMSecsSinceEpoch(_time).toString(QStringLiteral("yyyy-MM-dd"))}};
    if (_selectedProduct.id.value_or(0) != 0)
        query.insert(QStringLiteral("productId"), *_selectedProduct.id);
    // The flag decides and not the text, so an empty search value is still sent.
    if (terms.hasOrderId)
        query.insert(QStringLiteral("orderId"), terms.orderId);
    if (terms.hasUserId)
        query.insert(QStringLiteral("userId"), terms.userId);
    QPointer<AITeamDailyOrderListPageController> self(this);
    // Stays empty when the request throws; everything below tells success from failure by it.
    std::optional<NewOrdersDetailEntity> result;
    try {
        // Two awaits in one conditional expression run both with this compiler: keep them apart.
        if (_isAddOrder)
            result = co_await AiRepository::newOrdersDetail(!terms.next, query);
        else
            result = co_await AiRepository::expireOrdersDetail(!terms.next, query);
    } catch (const std::exception& e) {
        // An unreadable page counts as none: the list keeps what it shows.
        logger.w(QStringLiteral("ai team orders: a page does not read: ") + QString::fromUtf8(e.what()));
    }
    if (!self)
        co_return;
    // A newer search or filter asked since: its answer decides the list.
    if (terms.next ? !next_page::landed(_reloadGuard, _refresh, generation) : !_reloadGuard.isCurrent(generation))
        co_return;
    // Lets next pages start again. A stale reload has returned above, so it cannot end the newer
    // one.
    if (!terms.next)
        _reloadGuard.ended(generation);
    // The old rows are cleared only once the new first page is here, so a failed reload leaves
    // them in place.
    if (result) {
        if (!terms.next)
            _orders.clear();
        _orders.append(result->items.value_or(QList<NewOrdersDetailItems>()));
        // Only a page that came back moves on: a failed one is asked for again.
        _pageNo = page + 1;
    }
    if (terms.next) {
        if (result)
            _refresh.loadComplete();
        else
            _refresh.loadFailed();
    } else {
        // A reload also takes back the end mark, which a shorter list before it may have set.
        _refresh.refreshCompleted();
        _refresh.resetNoData();
    }
    // With 45 orders the third page gives 45 >= 45 and ends the list. A failed request with rows
    // showing gives -1, which skips the check; a failed one with no rows gives 0 and ends the
    // list.
    const qint64 total = result ? result->totalCount.integer().value_or(0) : (_orders.isEmpty() ? 0 : -1);
    // Comes after the footer calls above, as resetNoData would take the mark away again.
    if (total >= 0 && _orders.size() >= total)
        _refresh.loadNoData();
    Q_EMIT ordersChanged();
}

QCoro::Task<> AITeamDailyOrderListPageController::newOrdersDetail()
{
    return newOrdersDetail(Terms());
}

// Keeps the first 20 characters; orderSearch then decides whether they go out as an order id or a
// user id. It asks for a first page, so a search overtakes a request still running.
void AITeamDailyOrderListPageController::search(const QString& text)
{
    const ai_team::OrderSearch s = ai_team::orderSearch(text.left(20));
    Terms terms;
    if (s.key == QLatin1String("orderId")) {
        terms.orderId = s.value;
        terms.hasOrderId = true;
    } else {
        terms.userId = s.value;
        terms.hasUserId = true;
    }
    AppErrorZone::run(newOrdersDetail(terms));
}

void AITeamDailyOrderListPageController::reload()
{
    AppErrorZone::run(newOrdersDetail());
}

void AITeamDailyOrderListPageController::loadNext()
{
    Terms terms;
    terms.next = true;
    AppErrorZone::run(newOrdersDetail(terms));
}

// The selection has to be set before the request at the end, because the query is built from it. A
// key missing from the result gives an empty list.
void AITeamDailyOrderListPageController::applyFilter(const QVariantMap& result)
{
    _productList = result.value(QStringLiteral("poducList")).value<QList<BottomSheetEntity>>();
    _sortList = result.value(QStringLiteral("sortList")).value<QList<BottomSheetEntity>>();
    _isFilter = result.value(QStringLiteral("isFilter")).toBool();
    _selectedProduct = firstSelected(_productList);
    if (_productList.isEmpty())
        _selectedProduct = entry(0, QString(), false);
    _selectedSort = firstSelected(_sortList);
    Q_EMIT filterChanged();
    AppErrorZone::run(newOrdersDetail());
}

void AITeamDailyOrderListPageController::openFilter()
{
    // The pointer is passed as a parameter and not captured: parameters live in the coroutine,
    // while captures would go with the temporary lambda.
    AppErrorZone::run([](QPointer<AITeamDailyOrderListPageController> self) -> QCoro::Task<> {
        // The sheet works on copies, so closing it without a result leaves the controller's lists
        // unchanged.
        QList<BottomSheetEntity> products = self->_productList, sorts = self->_sortList;
        const std::optional<QVariantMap> result = co_await SelectVevozTeamDailyOrderDialog::show(DateRange{}, &products, &sorts);
        if (self && result)
            self->applyFilter(*result);
    }(this));
}

void AITeamDailyOrderListPageController::copy(const QString& text)
{
    CommonUtil::copyWithNotice(text, lt("copy_success"));
}

void AITeamDailyOrderListPageController::openOrder(int index)
{
    // The list may have become shorter since the row was drawn, so the index is checked here.
    if (index < 0 || index >= _orders.size())
        return;
    const QVariantMap args{{QStringLiteral("mDetail"), _orders.at(index).toJson()}};
    Navigation::open(QStringLiteral("/myTeam/order/details/page"), args);
}

// Minted text is given only for product type 1. Order status 1 shows as investing, and any other
// or missing status as finished.
QVariantList AITeamDailyOrderListPageController::rows() const
{
    QVariantList out;
    for (const NewOrdersDetailItems& o : _orders) {
        const QString currency = o.currency.value_or(QString()).toUpper();
        out.append(QVariantMap{{QStringLiteral("product"), o.productName.value_or(QString())},
                               {QStringLiteral("amount"), o.currencyQuantity.text()},
                               {QStringLiteral("currency"), currency},
                               {QStringLiteral("name"), o.userName.value_or(QString())},
                               {QStringLiteral("uid"), o.userId.text()},
                               {QStringLiteral("minted"), o.productType.integer() == 1 ? o.quantity.text() + QStringLiteral(" USDQ") : QString()},
                               {QStringLiteral("status"), lt(o.orderStatus.integer() == 1 ? "ai_bot_investing" : "ai_bot_finished")},
                               {QStringLiteral("id"), o.id.value_or(QString())},
                               {QStringLiteral("time"), createDateText(o.createDate)}});
    }
    return out;
}
