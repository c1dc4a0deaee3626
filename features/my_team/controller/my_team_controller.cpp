/*
 * Runs the main team page: it loads the income header, the member and order lists and the team
 * detail, and turns them into strings and rows for QML. A list load passes through startPage, one
 * request and landPage, which share a Paging record whose generation lets late answers be dropped.
 * _getData chains the loads one after another, while a search, filter or tab tap reloads a single
 * list. The page's loads check a QPointer and _closed after an await before touching members.
 * Getters build their values on read, so state must be set before the change signal goes out.
 */
#include "features/my_team/controller/my_team_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/number_format_extension.h"
#include "common/service/analytics_service.h"
#include "common/theme/app_theme_data.h"
#include "common/service/user_service.h"
#include "common/utils/common_util.h"
#include "common/utils/my_dialog_utils.h"

#include <QColor>
#include "common/utils/navigation.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/widgets/ai_share_posters.h"
#include "features/ai/widgets/set_nink_name_dialog.h"
#include "features/common/pages/select_date_sheets.h"
#include "features/my_team/api/my_team_repository.h"
#include "features/my_team/models/team_rows.h"
#include "features/my_team/utils/team_level_logic.h"
#include "common/utils/my_utils.h"
#include "common/widgets/member_select_widget.h"
#include "l10n/lt_text.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QPointer>

using team_level::fourDecimals;

namespace {
// The initializer runs during static initialization, which registers the page's factory without a
// call from anywhere else.
const bool kMyTeamControllerRegistered = PageControllerRegistry::add<MyTeamMainPageState>([] { return new MyTeamMainPageState; });

// Reads one figure of the detail by member pointer, so header() can share it among its four
// fields. Gives an empty string while no detail has been loaded.
QString anyText(const std::optional<TeamDertailEntity>& d, AiAny TeamDertailEntity::*field)
{
    return d ? ((*d).*field).text() : QString();
}
} // namespace

// ---- MyTeamController

MyTeamController::MyTeamController(QObject* parent)
    : BaseController(parent), _category(categoryText(TeamFigureCategory::yesterday)), _presetRange(last180Days())
{
}

void MyTeamController::onInit()
{
    BaseController::onInit();
    // Not awaited: the page opens without the products, and productListChanged tells when they are
    // there.
    AppErrorZone::run(getAiProductList());
}

QString MyTeamController::categoryText(TeamFigureCategory c)
{
    return c == TeamFigureCategory::yesterday ? lt("my_team_yesterday_income") : lt("my_team_team_9");
}

QString MyTeamController::selectedCategoryText() const
{
    return _category;
}

bool MyTeamController::isYesterday() const
{
    return _category == categoryText(TeamFigureCategory::yesterday);
}

// Stores the display text, not the enum value. The signal also reaches MyTeamMainPageState, which
// answers with headerChanged, so the header switches layout without a new request.
void MyTeamController::setSelectedCategory(TeamFigureCategory c)
{
    updateProperty(this, _category, categoryText(c), &MyTeamController::selectedCategoryChanged);
}

void MyTeamController::setOrderTab(bool orders)
{
    updateProperty(this, _isOrderTab, orders, &MyTeamController::isOrderTabChanged);
}

QCoro::Task<> MyTeamController::getAiProductList()
{
    // The controller may be destroyed while the request is on its way; the pointer then reads null
    // and the coroutine must leave before using _products.
    QPointer<MyTeamController> self(this);
    const std::optional<ProductListEntity> list = co_await ai_frame::quietly(MyTeamRepository::getAiProductList());
    // A failed request or an answer without items changes nothing and sends no signal.
    if (!self || !list || !list->items)
        co_return;
    for (const ProductListItems& p : *list->items) {
        BottomSheetEntity e;
        // A product whose id does not read as an integer is still listed, but without an id from
        // here. applyOrderFilter sets a product filter only from an entry that has one.
        if (const std::optional<qint64> id = p.id.integer())
            e.id = int(*id);
        e.name = p.productName.value_or(QString());
        // Rows are added to what is there, so this load counts on running once, as it does from
        // onInit.
        _products.append(e);
    }
    Q_EMIT productListChanged();
}

// ---- MyTeamMainPageState

MyTeamMainPageState::MyTeamMainPageState(QObject* parent)
    : BaseController(parent), _controller(Get::findOrPut<MyTeamController>([] { return new MyTeamController; })),
      _refresh(new RefreshController(false, this))
{
}

MyTeamMainPageState::~MyTeamMainPageState() = default;

void MyTeamMainPageState::onInit()
{
    BaseController::onInit();
    _banners = MyUtils::languageBannerList();
    // Both ends of the order window come from one clock reading. They stay as they are through
    // refreshes and further pages until applyOrderFilter brings another range.
    const qint64 now = Clock::instance().nowMs();
    _orderStart = MyUtils::getBeforeXDayTimeInt(31, now);
    _orderEnd = now;
    // The position in this list is the index confirmMemberFilter receives. An empty value stands
    // for no filter, because _getMemberData then leaves the key out of the query.
    _typeEntries = {{lt("my_team_text_26"), QString(), true},
                    {lt("my_team_text_23"), QStringLiteral("DIRECT"), false},
                    {lt("my_team_text_24"), QStringLiteral("INDIRECT"), false},
                    {lt("asset_bill_type_other"), QStringLiteral("OTHER"), false}};
    _levelEntries = {{lt("my_team_text_26"), QString(), true}};
    // Adds VIP0 to VIP6 behind the entry for all levels, so index and level differ by one: VIP3 is
    // at index 4 with the value "3". VIP0 carries "0", which is not empty and is therefore sent as
    // a filter.
    for (int i = 0; i <= 6; ++i)
        _levelEntries.append({QStringLiteral("VIP%1").arg(i), QString::number(i), false});
    // The footer depends on which tab is shown and the header on the category, both kept in the
    // other controller. Without these two connections QML would keep showing the old values after
    // a switch.
    connect(_controller, &MyTeamController::isOrderTabChanged, this, &MyTeamMainPageState::footerChanged);
    connect(_controller, &MyTeamController::selectedCategoryChanged, this, &MyTeamMainPageState::headerChanged);
    Q_EMIT bannersChanged();
    AppErrorZone::run(_getData());
}

void MyTeamMainPageState::onClose()
{
    // Covers the time between closing and destruction, when a QPointer still finds the object
    // alive: loads that resume after this leave without touching the lists.
    _closed = true;
    _memberPaging.answers.dropAll();
    _orderPaging.answers.dropAll();
    BaseController::onClose();
}

// Prefers the id held as text and falls back to the numeric one. Gives an empty string when no
// user service is registered or neither id is set, and _getData then sends that empty value.
QString MyTeamMainPageState::userIdText() const
{
    UserService* users = Get::tryFind<UserService>();
    if (!users)
        return QString();
    if (const std::optional<QString> s = users->userInfo().userIdStr())
        return *s;
    const std::optional<qint64> id = users->userInfo().userId();
    return id ? QString::number(*id) : QString();
}

// Loads income, members, orders and detail strictly in turn, so the header is announced twice:
// once with the income, once with the detail. Closing the page between two steps ends the chain.
QCoro::Task<> MyTeamMainPageState::_getData()
{
    QPointer<MyTeamMainPageState> self(this);
    const QString uid = userIdText();
    QVariantMap detailQuery;
    // The same id goes out under two spellings, "userId" for the detail and "user-id" for the
    // income, so the two maps cannot be merged.
    detailQuery.insert(QStringLiteral("userId"), uid);
    QVariantMap incomeQuery;
    incomeQuery.insert(QStringLiteral("user-id"), uid);
    std::optional<MyTeamUserProfitInfoData> income = co_await ai_frame::quietly(MyTeamRepository::getUserIncomeInfoData(incomeQuery));
    if (!self || _closed)
        co_return;
    // Without an income answer the level falls back to "0" and an empty name. The header then
    // shows zeros, and openLevel does nothing until a later refresh brings a name.
    _income = income;
    _levelName = income ? income->levelName : QString();
    _level = income ? QString::number(income->level) : QStringLiteral("0");
    Q_EMIT headerChanged();
    co_await _getMemberData(true);
    if (!self || _closed)
        co_return;
    co_await _getUserMemberOrderData(true);
    if (!self || _closed)
        co_return;
    // Not wrapped in quietly, unlike the income and list requests. It comes last, so the income
    // and both lists have already been dealt with whatever happens here.
    std::optional<TeamDertailEntity> detail = co_await MyTeamRepository::userTeamDetail(detailQuery);
    if (!self || _closed)
        co_return;
    _detail = detail;
    Q_EMIT headerChanged();
}

// Decides whether a load may go on and prepares the list for it. A reset clears the old rows at
// once instead of waiting for the answer; a further page leaves them in place and needs both a
// remaining page and the guard's consent.
template <class Row>
bool MyTeamMainPageState::startPage(Paging& p, bool reset, QList<Row>& rows, int& total, void (MyTeamMainPageState::*changed)())
{
    if (reset) {
        // State first, signals after: the slots read footer() and the rows straight away. With the
        // list empty the footer says "noData" until rows land.
        p.restart();
        total = 0;
        rows.clear();
        Q_EMIT (this->*changed)();
        Q_EMIT footerChanged();
    } else if (!p.more || !p.answers.startNextPage()) {
        return false; // one next page at a time, and none while the first page loads
    }
    return true;
}

// Applies one answer to its list. The caller passes the generation it noted before the request,
// and nothing is written to the list unless that is still the current one.
template <class Row>
void MyTeamMainPageState::landPage(Paging& p, quint64 generation, bool reset, const QList<Row>& got, int gotTotal,
                                   QList<Row>& rows, int& total, void (MyTeamMainPageState::*changed)())
{
    // Stands before the generation check so that the pull indicator also ends when the answer
    // itself is dropped.
    _refresh->refreshCompleted();
    if (!p.answers.isCurrent(generation))
        return; // a newer search, filter or reload has started
    p.answers.ended(generation);
    // A full page of 10 moves pageNum on, and a shorter one clears more. With 20 rows in all,
    // pages 1 and 2 are both full, so a third, empty answer is what ends the list. A failed load
    // counts as zero rows and ends it too.
    p.landed(reset, got.size());
    total = gotTotal;
    rows.append(got);
    Q_EMIT (this->*changed)();
    Q_EMIT footerChanged();
}

QCoro::Task<> MyTeamMainPageState::_getMemberData(bool reset)
{
    // Refers to a member of this object, so after the await it may be used only once self has been
    // checked.
    Paging& p = _memberPaging;
    if (!startPage(p, reset, _members, _memberTotal, &MyTeamMainPageState::membersChanged))
        co_return;
    // Must be read after startPage, because a reset there starts a new generation; an earlier
    // reading would make this load's own answer look outdated.
    const quint64 generation = p.answers.current();
    const qint64 now = Clock::instance().nowMs();
    QVariantMap query;
    // The member window covers the last 7 days and is worked out anew for every load, unlike the
    // order window, which is kept in fields.
    query.insert(QStringLiteral("startTime"), MyUtils::getBeforeXDayTimeInt(7, now));
    query.insert(QStringLiteral("endTime"), now);
    if (!_referralFilter.isEmpty())
        query.insert(QStringLiteral("referralType"), _referralFilter);
    if (!_levelFilter.isEmpty())
        query.insert(QStringLiteral("level"), _levelFilter);
    // Trimming serves the test alone: a search of nothing but spaces is left out, while any other
    // text is sent as typed.
    if (!_searchText.trimmed().isEmpty())
        query.insert(QStringLiteral("username"), _searchText);
    query.insert(QStringLiteral("pageNum"), p.pageNum);
    query.insert(QStringLiteral("pageSize"), pageSize);

    QPointer<MyTeamMainPageState> self(this);
    const std::optional<MyTeamMemberBeanData> page = co_await ai_frame::quietly(MyTeamRepository::getUserMemberData(query, reset));
    if (!self || _closed)
        co_return;
    // A missing answer becomes an empty list instead of an early return, so landPage still runs,
    // completes the refresh and settles the paging.
    const QList<MyTeamMemberBeanDataContent> content = page && page->content ? *page->content : QList<MyTeamMemberBeanDataContent>();
    landPage(p, generation, reset, content, page ? int(page->totalElements.value_or(0)) : 0, _members, _memberTotal,
             &MyTeamMainPageState::membersChanged);
}

QCoro::Task<> MyTeamMainPageState::_getUserMemberOrderData(bool reset)
{
    Paging& p = _orderPaging;
    if (!startPage(p, reset, _orders, _orderTotal, &MyTeamMainPageState::ordersChanged))
        co_return;
    const quint64 generation = p.answers.current();
    QVariantMap query;
    if (!_searchText.trimmed().isEmpty())
        query.insert(QStringLiteral("keyword"), _searchText);
    // Orders are paged by the last row's id, not by page number. This relies on startPage having
    // run: after a reset the list is empty and no "since" is sent, so the request begins at the
    // top.
    if (!_orders.isEmpty() && _orders.last().id)
        query.insert(QStringLiteral("since"), *_orders.last().id);
    if (!_productFilter.isEmpty())
        query.insert(QStringLiteral("productId"), _productFilter);
    query.insert(QStringLiteral("pageSize"), pageSize);
    query.insert(QStringLiteral("startTime"), _orderStart);
    query.insert(QStringLiteral("endTime"), _orderEnd);

    QPointer<MyTeamMainPageState> self(this);
    const std::optional<TeamOrderEntity> page = co_await ai_frame::quietly(MyTeamRepository::getUserMemberOrderData(query, reset));
    if (!self || _closed)
        co_return;
    const QList<TeamOrderItems> items = page && page->items ? *page->items : QList<TeamOrderItems>();
    landPage(p, generation, reset, items, page ? int(page->totalCount.value_or(0)) : 0, _orders, _orderTotal,
             &MyTeamMainPageState::ordersChanged);
}

// Builds the whole header anew at each read, in one of two layouts. The yesterday layout draws on
// _income, the results layout on _detail, so either can be shown before the other's data has come.
MyTeamHeaderFigures MyTeamMainPageState::header() const
{
    MyTeamHeaderFigures h;
    h.isYesterday = _controller->isYesterday();
    h.levelName = _levelName;
    // A logo path is asked for only with a level name at hand; otherwise the field stays empty.
    h.levelLogo = _income && !_income->levelName.isEmpty() ? MyUtils::vipLogoImgPathPng(_income->levelName) : QString();
    h.category = _controller->selectedCategoryText() + QStringLiteral("(USDQ)");
    if (h.isYesterday) {
        h.main = fourDecimals(_income ? _income->yesterdayEarnings : 0);
        h.leftLabel = lt("my_team_30_days_earnings");
        h.left = fourDecimals(_income ? _income->thirtyDayEarnings : 0);
        h.rightLabel = lt("my_team_total_earnings");
        h.right = fourDecimals(_income ? _income->totalEarnings : 0);
    } else {
        h.main = fourDecimals(anyText(_detail, &TeamDertailEntity::totalPerformance));
        h.leftLabel = lt("my_team_periodic_invest");
        h.left = fourDecimals(anyText(_detail, &TeamDertailEntity::fixFund));
        h.rightLabel = lt("my_team_flexible_invest");
        h.right = fourDecimals(anyText(_detail, &TeamDertailEntity::demandFund));
        // The direction is read from the text: "-12.5" sets changeDown and gets no added sign,
        // while "12.5" starts with "(+". Zero and a missing figure count as not down and get the
        // plus as well.
        const QString y = anyText(_detail, &TeamDertailEntity::yesTodayPerformance);
        h.changeDown = y.contains(QLatin1Char('-'));
        h.change = QStringLiteral("(") + (h.changeDown ? QString() : QStringLiteral("+")) + fourDecimals(y) + QStringLiteral(")");
    }
    return h;
}

void MyTeamMainPageState::setBannerIndex(int index)
{
    updateProperty(this, _bannerIndex, index, &MyTeamMainPageState::bannerIndexChanged);
}

QVariantList MyTeamMainPageState::memberRows() const
{
    QVariantList out;
    out.reserve(_members.size());
    // The badge is made for the theme of this moment, so a row changes its look only when the rows
    // are read again.
    const bool dark = isDarkMode();
    for (const MyTeamMemberBeanDataContent& m : _members) {
        const QString nick = m.nickName.value_or(QString());
        const qint64 level = m.level.value_or(0);
        const QVariantList tags = team_rows::typeWidget(m);
        // The number is used for the sign alone, with a missing one taken as 0. The figure itself
        // is formatted from its text.
        const std::optional<double> diff = m.contributionProfitDiff.real();
        // A row shows the nickname, or the username when that is missing or empty. Profit and its
        // change use four decimals and the two performance figures two. A missing percentage ends
        // the change text with "(0%)".
        out.append(QVariantMap{
            {"uid", QString::number(m.uid.value_or(0))},
            {"name", nick.isEmpty() ? m.username.value_or(QString()) : nick},
            {"badge", team_rows::memberBadge(level, dark)},
            {"tags", tags},
            {"profit", fourDecimals(m.contributionProfit.text()) + QStringLiteral(" USDQ")},
            {"change", MyUtils::getTxtSign(diff.value_or(0)) + fourDecimals(m.contributionProfitDiff.text()) + QStringLiteral("(") +
                           (m.contributionProfitDiffPercent.has_value() ? m.contributionProfitDiffPercent.text() : QStringLiteral("0")) +
                           QStringLiteral("%)")},
            {"teamNum", QString::number(m.teamNum.value_or(0))},
            {"selfPerformance", StringDecimalExtension::formatDownOrZeroStr(m.selfPerformance.text(), 2) + QStringLiteral(" USDT")},
            {"teamPerformance", StringDecimalExtension::formatDownOrZeroStr(m.teamPerformance.text(), 2) + QStringLiteral(" USDT")}});
    }
    return out;
}


QVariantList MyTeamMainPageState::orderRows() const
{
    QVariantList out;
    out.reserve(_orders.size());
    for (const TeamOrderItems& o : _orders)
        out.append(team_rows::orderRow(o, team_rows::AmountLabel::byProduct));
    return out;
}

// Speaks for the list on show only, so it has to be announced after a tab switch as well as after
// a load.
QString MyTeamMainPageState::footer() const
{
    const bool orders = _controller->isOrderTab();
    const Paging& p = orders ? _orderPaging : _memberPaging;
    const bool none = orders ? _orders.isEmpty() : _members.isEmpty();
    if (none || p.empty)
        return QStringLiteral("noData");
    return p.more ? QStringLiteral("loadMore") : QStringLiteral("noMore");
}

// Reloads the header and both lists, whichever tab is open. The pull indicator ends when the
// member answer lands, while orders and detail may still be loading.
void MyTeamMainPageState::onRefresh()
{
    AppErrorZone::run(_getData());
}

// May be called repeatedly: startPage turns down a call while a page is on its way or when none is
// left.
void MyTeamMainPageState::loadMore()
{
    if (_controller->isOrderTab())
        AppErrorZone::run(_getUserMemberOrderData(false));
    else
        AppErrorZone::run(_getMemberData(false));
}

void MyTeamMainPageState::_onScroll()
{
    const bool orders = _controller->isOrderTab();
    Paging& p = orders ? _orderPaging : _memberPaging;
    if (!p.more)
        return;
    if (orders ? _orders.isEmpty() : _members.isEmpty()) {
        p.more = false;
        Q_EMIT footerChanged();
        return;
    }
    loadMore();
}

// The tab is switched before the load because startPage announces the footer, which reads the tab.
// Tapping the tab already shown reloads it too.
void MyTeamMainPageState::selectTab(bool orders)
{
    _controller->setOrderTab(orders);
    if (orders)
        AppErrorZone::run(_getUserMemberOrderData(true));
    else
        AppErrorZone::run(_getMemberData(true));
}

// The caller names the list to reload, so this works independently of the tab stored in the
// controller. The text must be stored before the load, which reads _searchText for its query. The
// other list keeps its rows until it is reloaded itself.
void MyTeamMainPageState::onSearch(bool orders, const QString& text)
{
    if (_closed)
        return;
    // Stored as well, so the member rows highlight what the list was searched for.
    updateProperty(this, _searchText, text, &MyTeamMainPageState::searchTextChanged);
    if (orders)
        AppErrorZone::run(_getUserMemberOrderData(true));
    else
        AppErrorZone::run(_getMemberData(true));
}

// Differs from onSearch in taking the list from the current tab. A blank text drops the search key
// from the query, so the list comes back unsearched.
void MyTeamMainPageState::_handleTextChanged(const QString& text)
{
    if (_closed)
        return;
    updateProperty(this, _searchText, text, &MyTeamMainPageState::searchTextChanged);
    if (_controller->isOrderTab())
        AppErrorZone::run(_getUserMemberOrderData(true));
    else
        AppErrorZone::run(_getMemberData(true));
}

void MyTeamMainPageState::confirmMemberFilter(int typeIndex, int levelIndex)
{
    // One index out of range rejects the whole choice: marks, filters and list stay as they were.
    if (typeIndex < 0 || typeIndex >= _typeEntries.size() || levelIndex < 0 || levelIndex >= _levelEntries.size())
        return;
    // Exactly one entry of each group ends up marked, which is what the sheet shows when it is
    // opened again.
    for (int i = 0; i < _typeEntries.size(); ++i)
        _typeEntries[i].selected = i == typeIndex;
    for (int i = 0; i < _levelEntries.size(); ++i)
        _levelEntries[i].selected = i == levelIndex;
    // Type index 1 with level index 4 gives "DIRECT" and "3"; index 0 in a group clears that
    // filter.
    _referralFilter = _typeEntries[typeIndex].value;
    _levelFilter = _levelEntries[levelIndex].value;
    AppErrorZone::run(_getMemberData(true));
}

// Takes the dialog's map. Anything but a map is ignored without a reload, while a map always
// reloads the orders, even if neither key is usable.
void MyTeamMainPageState::applyOrderFilter(const QVariant& result)
{
    if (result.metaType() != QMetaType::fromType<QVariantMap>())
        return;
    const QVariantMap map = result.toMap();
    const QVariant range = map.value(QStringLiteral("dateRange"));
    // A missing key gives an invalid variant, which cannot convert, so the earlier range stays.
    // The product below is treated the same way, and each can change without the other.
    if (range.canConvert<DateRange>() && !range.isNull()) {
        const DateRange r = range.value<DateRange>();
        _orderStart = r.startTime;
        _orderEnd = r.endTime;
    }
    const QVariant product = map.value(QStringLiteral("selectedProduct"));
    if (product.canConvert<BottomSheetEntity>() && !product.isNull()) {
        const BottomSheetEntity e = product.value<BottomSheetEntity>();
        if (e.id)
            _productFilter = QString::number(*e.id);
    }
    AppErrorZone::run(_getUserMemberOrderData(true));
}

void MyTeamMainPageState::_showSelectDateTeamDialog()
{
    AppErrorZone::run(this, [this]() -> OwnedTask {
        // The dialog gets the address of the controller's product list, not a copy made here. An
        // empty result leaves filters and orders alone.
        const std::optional<QVariantMap> r =
            co_await SelectDateBottomTeamDialog::show(_controller->presetRange(), &_controller->productListRef());
        if (r)
            applyOrderFilter(*r);
    });
}

void MyTeamMainPageState::openFilter()
{
    if (_controller->isOrderTab()) {
        _showSelectDateTeamDialog();
        return;
    }
    AppErrorZone::run(this, [this]() -> OwnedTask {
        // The answer is a pair of positions in the two entry lists, type first and level second,
        // in the order confirmMemberFilter expects.
        const std::optional<std::pair<int, int>> chosen = co_await MemberSelectWidget::show(_typeEntries, _levelEntries);
        if (chosen)
            confirmMemberFilter(chosen->first, chosen->second);
    });
}

void MyTeamMainPageState::chooseCategory()
{
    AppErrorZone::run(this, [this]() -> OwnedTask {
        RoutePage page;
        page.component = QUrl(QStringLiteral("qrc:/App/features/my_team/widget/TeamCategorySheet.qml"));
        // The order matters: the sheet answers with a position, and 0 is read below as yesterday,
        // any other number as the team results.
        const QStringList choices{MyTeamController::categoryText(TeamFigureCategory::yesterday),
                                  MyTeamController::categoryText(TeamFigureCategory::teamResults)};
        // The option equal to the stored text is the marked one (none after a language change).
        page.properties.insert(QStringLiteral("selected"), int(choices.indexOf(_controller->selectedCategoryText())));
        page.properties.insert(QStringLiteral("options"), choices);
        BottomDialogOptions options;
        options.isScrollControlled = true;
        options.enableDrag = false;
        const QVariant r = co_await showBottomDialog(page, lt("asset_select_type"), options);
        // A sheet closed without a choice gives no value. Without this check toInt would turn it
        // into 0 and select yesterday.
        if (!r.isValid() || r.isNull())
            co_return;
        _controller->setSelectedCategory(r.toInt() == 0 ? TeamFigureCategory::yesterday : TeamFigureCategory::teamResults);
    });
}

void MyTeamMainPageState::openMember(int index)
{
    if (index < 0 || index >= _members.size())
        return;
    // The whole record travels as JSON text, not its index, since a reload may empty or reorder
    // this list while the detail page is open.
    Navigation::open(QStringLiteral("/myTeam/main/userDetail"), {},
                     {{QStringLiteral("userMemberInfo"), _members.at(index).toJsonText()}});
}

void MyTeamMainPageState::editRemark(int index)
{
    if (index < 0 || index >= _members.size())
        return;
    QPointer<MyTeamMainPageState> self(this);
    // The lambda captures nothing and takes its values as parameters, which are copied into the
    // coroutine frame. Captures would live in the temporary lambda object and be gone once the
    // dialog suspends it. The uid is read beforehand, as the row may have disappeared by the time
    // the dialog closes.
    AppErrorZone::run([](QPointer<MyTeamMainPageState> self, qint64 uid) -> QCoro::Task<> {
        const std::optional<QString> saved = co_await SetNinkNameDialog::show(uid);
        // The saved text only signals that something changed; the new remark reaches the rows by
        // reloading members from the first page.
        if (self && saved)
            co_await self->_getMemberData(true);
    }(self, _members.at(index).uid.value_or(0)));
}

void MyTeamMainPageState::openLevel()
{
    // The name is empty until the income has loaded, or when it failed, and there is then no level
    // to open.
    if (_levelName.isEmpty())
        return;
    Navigation::open(QStringLiteral("/myTeam/main/userLevel"), {},
                     {{QStringLiteral("myLevelName"), _levelName}, {QStringLiteral("myLevel"), _level}});
}

void MyTeamMainPageState::openAnalysis()
{
    Navigation::open(QStringLiteral("/myTeam/main/analysis"));
}

void MyTeamMainPageState::openIncomeAnalysis()
{
    Navigation::open(QStringLiteral("/myTeam/main/incomeAnalysis"));
}

void MyTeamMainPageState::openBanner()
{
    // Has to come before the navigation, because the mark applies to the next route opened.
    AnalyticsService::instance().markNextRouteEntrySource(QStringLiteral("team_main_ai_banner"), QStringLiteral("vevoz_list_view"));
    Navigation::open(QStringLiteral("/ravu/ai/home"));
}

void MyTeamMainPageState::inviteNow()
{
    AppErrorZone::run(AiShareInviteBottomDialog::show());
}

void MyTeamMainPageState::copyUid(const QString& uid)
{
    MyUtils::copyToClipboard(uid);
    // The tick over the grey notice, 10 apart.
    MyToastUtils::showCustomToast(QUrl(QStringLiteral("qrc:/App/features/my_team/widget/TeamCopiedToast.qml")),
                                  {{QStringLiteral("text"), lt("my_team_text_76")},
                                   {QStringLiteral("textColor"), QColor(0xFF808080)},
                                   {QStringLiteral("gap"), 10}});
}
