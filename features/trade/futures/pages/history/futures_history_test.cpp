/*
 * Runs the futures history screen, its detail pages and the order form against an in-process
 * sandbox exchange, once for every theme the fixture is instantiated with. A typical test puts
 * orders or records into the sandbox, loads a QML page, waits until its list state has settled,
 * then compares three things: the rows the state holds, the texts the delegates draw and the
 * requests the sandbox received. The sandbox engine, its history, the router, the snack bar and
 * the providers are shared objects, so setup order matters and a test that changes one of them may
 * have to put it back. Answers arrive asynchronously, so results are polled for with waitFor
 * instead of being read straight after an action.
 */
#include "common/theme/screen_util.h"
#include "common/utils/local_data_store.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "common/market/decimal_ext.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/controller/history/futures_history_query.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/models/futures_contract_fixture_test.h"
#include "features/trade/futures/notifier/futures_home_loader.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/notifier/open_future_notifier.h"
#include "features/trade/futures/pages/futures_screens_fixture_test.h"
#include "features/trade/futures/pages/history/futures_history_rows.h"
#include "features/trade/futures/pages/history/futures_history_state.h"
#include "features/trade/futures/widgets/futures_order_form_state.h"
#include "features/trade/futures/widgets/futures_unit_sheet.h"
#include "platform/core/clock.h"
#include "platform/router/router.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/futures/sandbox_futures_history.h"
#include "sandbox/src/futures/sandbox_futures_orders.h"
#include "tests/support/await_task.h"
#include "tests/support/submit_failure_cases.h"

#include <QDateTime>
#include <QFont>
#include <QJsonDocument>
#include <QQuickItem>
#include <QUrlQuery>
#include <deque>
#include <functional>

#include <gtest/gtest.h>
#include "tests/support/test_text.h"

// Inside the namespace under test, so that its names read unqualified without a using-directive
// reaching the other sources of a unity batch.
namespace futures_history {
namespace {
using test_text::obj;
using K = FuturesEntrustTabType;


// Reads one figure out of a row of the form {list: [{title, value}, ...]}. Each step falls back to
// an empty value, so a wrong list name or an index past the end gives an empty string, not a
// crash; an expectation of a non-empty text therefore also proves that the line exists.
QString lineValue(const QVariantMap& row, const char* list, int i)
{
    return row.value(QString::fromLatin1(list)).toList().value(i).toMap().value(QStringLiteral("value")).toString();
}

// The same lookup for a gadget, whose lists are properties and not map keys. The property is found
// by name through the meta-object; an unknown name gives index -1, then an invalid property and in
// the end an empty string, as in the overload above.
QString lineValue(const FuturesHistoryDetailTexts& detail, const char* list, int i)
{
    const QMetaObject& meta = FuturesHistoryDetailTexts::staticMetaObject;
    const QVariant lines = meta.property(meta.indexOfProperty(list)).readOnGadget(&detail);
    return lines.toList().value(i).toMap().value(QStringLiteral("value")).toString();
}

// Adds to the futures screen fixture a signed-in user, a freshly seeded history and helpers for
// two views of the same list: list() gives the C++ state behind it, while drawn() gives what its
// first delegate shows. Checking both catches a row that is right in the state but bound wrongly
// in QML.
class FuturesHistoryScreen : public FuturesScreensTest
{
protected:
    void SetUp() override
    {
        FuturesScreensTest::SetUp();
        signIn();
        // The history is seeded before the app's virtual now, which the date filters use.
        sandbox().setNow([] { return Clock::instance().nowMs(); });
        // Must follow setNow: the records are dated from the sandbox's clock, and with another
        // clock they could fall outside the date range the page asks for.
        reseedSandboxFuturesHistory(sandbox());
    }
    void TearDown() override
    {
        FuturesScreensTest::TearDown();
        // The open-futures flag lives outside the fixture, and the contract tab test at the end
        // switches it on; resetting it here keeps it from reaching the next test.
        resetOpenFutureForTest();
    }
    FuturesHistoryListState* list(const char* name) { return stateOf<FuturesHistoryListState>("listState", name); }
    FuturesHistoryPageState* pageState() { return stateOf<FuturesHistoryPageState>("pageState"); }
    // Two BTC buys and an ETH buy far below the price, resting in the sandbox's book.
    void restThreeOrders() { restOrders({"btc_usdt", "eth_usdt", "btc_usdt"}); }
    // A five-contract buy at half the price of each symbol, resting in the sandbox's book; their prices
    // go to restedPrices.
    QStringList restedPrices;
    // Half the mark price keeps a buy from filling at once. The price is cut down to one decimal:
    // a mark of 65,000.5 gives 32,500.25 and is sent as 32500.2. A repeated call sets the wallet
    // to 10,000 again but adds to the orders and to restedPrices, whose last entry belongs to the
    // last symbol given. The assertion inside needs a void function and leaves only this helper,
    // so callers go on and notice a failed order by their row counts.
    void restOrders(std::initializer_list<const char*> symbols)
    {
        sandboxFuturesEngine().setWallet(SandboxFuturesEngine::Account::Ordinary, QStringLiteral("usdt"), Decimal(10000));
        sandbox().tick();
        for (const char* symbol : symbols) {
            FuturesRepository::CreateOrderOptions o;
            o.price = (sandboxFuturesEngine().markPrice(QString::fromLatin1(symbol)) * Decimal::fromString(QStringLiteral("0.5")))
                          .setScale(1, Decimal::Rounding::Down)
                          .toPlainString();
            ASSERT_TRUE(await(FuturesRepository(KlineMarketType::uType)
                                  .createOrder(QStringLiteral("BUY"), QStringLiteral("LIMIT"), QStringLiteral("5"), QStringLiteral("LONG"),
                                               QString::fromLatin1(symbol), QStringLiteral("GTC"), o)));
            restedPrices << *o.price;
        }
    }
    bool openPage(int tab)
    {
        return page().load(QStringLiteral("qrc:/App/features/trade/futures/pages/history/FuturesHistoryPage.qml"),
                           {{QStringLiteral("coinType"), int(KlineMarketType::uType)}, {QStringLiteral("initialTab"), tab}});
    }
    // Switches through the page state, as no tap is needed to reach the tab, and lets the page
    // settle first so that the screenshot shows the new tab at rest.
    void showTab(int tab, const char* name)
    {
        pageState()->setCurrentTab(tab);
        page().settle();
        page().screenshot(shot(QString::fromLatin1(name)));
    }
    // Delegates are visual children, not always object children: both are searched.
    static QObject* below(QObject* from, const QString& name)
    {
        // Searches breadth first, so the match nearest to the start wins when a name occurs at
        // several depths. The starting object itself is never returned. An item that is both a
        // visual and an object child is queued twice, which does not change which match comes
        // first.
        std::deque<QObject*> queue{from};
        while (!queue.empty()) {
            QObject* o = queue.front();
            queue.pop_front();
            if (o != from && o->objectName() == name)
                return o;
            if (auto* it = qobject_cast<QQuickItem*>(o))
                for (QQuickItem* child : it->childItems())
                    queue.push_back(child);
            for (QObject* child : o->children())
                queue.push_back(child);
        }
        return nullptr;
    }
    // An item of the first row the list draws, found by objectName inside that row's delegate.
    QObject* drawnObject(const char* listName, const char* objectName)
    {
        // The list must be on the loaded page, because below() reads its children without a null
        // check. itemAtIndex gives only delegates that the view has created, so an empty list ends
        // in nullptr here. Searching inside row 0 matters because every delegate repeats the same
        // object names.
        auto* view = qobject_cast<QQuickItem*>(below(page().find<QObject>(QString::fromLatin1(listName)), QStringLiteral("historyListView")));
        QQuickItem* row = nullptr;
        if (!view || !QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, 0)) || !row)
            return nullptr;
        return below(row, QString::fromLatin1(objectName));
    }
    // A text of the first row the list draws.
    QString drawn(const char* listName, const char* objectName, const char* property = "text")
    {
        // A missing object yields a text such as "(no historyCellName)" instead of an empty
        // string, so a failed comparison tells an absent item from an item that draws nothing.
        QObject* text = drawnObject(listName, objectName);
        return text ? text->property(property).toString() : QStringLiteral("(no %1)").arg(QString::fromLatin1(objectName));
    }
    // The first drawn row shows its record's title text and line value (by role, not by position).
    /// The first row's title and figures as drawn, against the sandbox's first record worked out by
    /// hand; a line given as nullptr is not checked (local times).
    void expectFirstRowDrawn(const char* listName, const char* title, const char* titleObject, const char* valueObject,
                             const std::vector<const char*>& lines)
    {
        const auto* l = list(listName);
        // Without a row there is no delegate to read, so the helper stops here with the list's
        // name instead of reporting one failure for each text.
        ASSERT_TRUE(l && !l->rows().isEmpty()) << listName;
        EXPECT_EQ(drawn(listName, titleObject), QString::fromUtf8(title)) << listName;
        int i = 0;
        // The index moves on for a nullptr entry too, so later values keep their place: with {"a",
        // nullptr, "b"} the third is still compared with the object whose name ends in 2.
        for (const char* value : lines) {
            if (value) {
                EXPECT_EQ(drawn(listName, (valueObject + std::to_string(i)).c_str()), QString::fromUtf8(value))
                    << listName << " " << valueObject << i;
            }
            ++i;
        }
    }
};

// Each list goes out through its repository operation with its own path, keys and paging.
TEST_P(FuturesHistoryScreen, EachListSendsItsPathKeysAndPaging)
{
    // One date range serves all cases, in milliseconds. It shows that the times are sent
    // unchanged, and that take-overs leave them out although the filter carries them.
    HistoryFilter f;
    f.startTime = 1700000000000;
    f.endTime = 1715551999999;
    struct Case
    {
        KlineMarketType market;
        HistoryPageType page;
        K kind;
        std::optional<QString> symbol;
        // For most lists the page number goes out as "page". The bills and take-overs send lastId
        // as "id" instead and never the number, so their second-page cases set both fields and
        // expect just the id.
        int pageNo;
        std::optional<QString> lastId;
        const char* path;
        QVariantMap query;
    };
    const QString s = QStringLiteral("1700000000000"), e = QStringLiteral("1715551999999");
    const std::vector<Case> cases{
        {KlineMarketType::uType, HistoryPageType::current, K::limit, std::nullopt, 1, std::nullopt, "/v1/future-u/trade/order/list",
         {{"state", "UNFINISHED"}, {"type", "ORDER"}, {"startTime", s}, {"endTime", e}, {"welfareAccount", "false"}, {"page", "1"}, {"size", "20"}}},
        {KlineMarketType::cType, HistoryPageType::history, K::liqEntrust, QStringLiteral("btc_usd"), 3, std::nullopt, "/dapi/trade/order/list",
         {{"state", "HISTORY"}, {"type", "ORDER"}, {"startTime", s}, {"endTime", e}, {"welfareAccount", "false"}, {"page", "3"},
          {"size", "20"}, {"symbol", "btc_usd"}, {"forceClose", "true"}}},
        {KlineMarketType::uType, HistoryPageType::history, K::stopPL, std::nullopt, 2, std::nullopt, "/v1/future-u/trade/entrust/profit-list",
         {{"state", "HISTORY"}, {"isPredict", "true"}, {"isDelivery", "true"}, {"startTime", s}, {"endTime", e}, {"page", "2"}, {"size", "20"}}},
        // Take-overs page by the last order id and ignore the dates.
        {KlineMarketType::uType, HistoryPageType::history, K::takeover, QStringLiteral("eth_usdt"), 2, QStringLiteral("6000019"),
         "/v1/future-u/user/taker-over/list",
         {{"direction", "NEXT"}, {"limit", "20"}, {"welfareAccount", "false"}, {"symbol", "eth_usdt"}, {"id", "6000019"}}},
        {KlineMarketType::simUType, HistoryPageType::history, K::deleverage, std::nullopt, 1, std::nullopt,
         "/fapp-mock/fapi/user/auto-deleverage/history", {{"startTime", s}, {"endTime", e}, {"page", "1"}, {"size", "20"}}},
        // "All Types" still sends its key, empty.
        {KlineMarketType::uType, HistoryPageType::capital, K::limit, std::nullopt, 1, std::nullopt, "/v1/future-u/user/balance/bills",
         {{"startTime", s}, {"endTime", e}, {"limit", "20"}, {"type", ""}}},
        {KlineMarketType::uType, HistoryPageType::capital, K::limit, std::nullopt, 2, QStringLiteral("5000019"), "/v1/future-u/user/balance/bills",
         {{"startTime", s}, {"endTime", e}, {"limit", "20"}, {"type", ""}, {"id", "5000019"}}},
    };
    for (const Case& c : cases) {
        HistoryFilter g = f;
        g.kind = c.kind;
        g.symbol = c.symbol;
        // The count is taken before each fetch because the two bills cases share one path: the
        // second finds a request already recorded there, and an absolute count of 1 would fail.
        const qsizetype before = asked(c.path).size();
        (void)await(fetchHistoryPage(c.market, c.page, g, c.pageNo, c.lastId));
        const auto sent = asked(c.path);
        ASSERT_EQ(sent.size(), before + 1) << c.path;
        // Collects the whole query and compares it as a map, so the order of the keys does not
        // matter but a key too many fails just as a missing one does.
        QVariantMap query;
        for (const auto& [key, value] : sent.last().query.queryItems(QUrl::FullyDecoded))
            query.insert(key, value);
        EXPECT_EQ(query, c.query) << c.path;
    }
}

// Walks the three tabs on one loaded page. Row counts follow from pages of 20: the 45 finished
// orders come as 20, 20 and 5, the 25 deleveragings as 20 and 5. The page stays loaded throughout,
// which lets the last expectation show that work on the Funds tab leaves the History rows alone.
TEST_P(FuturesHistoryScreen, EveryTabPagesToItsEndAndKeepsItsRows)
{
    restThreeOrders();
    ASSERT_TRUE(openPage(7)) << "an unknown tab shows the first";
    EXPECT_EQ(pageState()->currentTab(), 0);
    auto* orders = list("futuresHistoryOrders");
    ASSERT_TRUE(orders);
    ASSERT_TRUE(page().waitFor([&] { return !orders->isRefreshing() && orders->rows().size() == 3; }));
    ASSERT_TRUE(page().waitFor([&] { return !futuresStateProvider(KlineMarketType::uType).state().allSymbolList.isEmpty(); }));
    // The Orders and History tabs ask the same path and differ in "state", and both load when the
    // page opens. The newest request may be either one, so all of them are searched.
    bool askedOpen = false;
    for (const auto& r : asked("/v1/future-u/trade/order/list"))
        askedOpen = askedOpen || r.query.queryItemValue(QStringLiteral("state")) == QStringLiteral("UNFINISHED");
    EXPECT_TRUE(askedOpen) << "the Orders tab asks for open orders";
    page().settle();
    page().screenshot(shot("futures_history_orders"));

    // The History list fills before its tab is shown; the tab is switched only after the first
    // page is in.
    auto* history = list("futuresHistoryHistory");
    ASSERT_TRUE(page().waitFor([&] { return history->rows().size() == 20; }));
    EXPECT_TRUE(history->hasNextPage());
    showTab(1, "futures_history_history");
    // Order 8000100: 12 contracts of 0.001 BTC filled at 65,000.5.
    expectFirstRowDrawn("futuresHistoryHistory", "BTCUSDT Perp", "historyCellName", "historyLineValue_",
                        {"65,000.50 USDT", "780.01 USDT", "780.01 USDT"});
    EXPECT_EQ(drawn("futuresHistoryHistory", "historyCellStatus"), history->rows().first().status);
    EXPECT_EQ(drawn("futuresHistoryHistory", "historyCellArrow", "path"), "assets/images/common/ic_arrow_right.svg");
    history->loadMore();
    ASSERT_TRUE(page().waitFor([&] { return history->rows().size() == 40; }));
    EXPECT_EQ(asked("/v1/future-u/trade/order/list").last().query.queryItemValue(QStringLiteral("page")), QStringLiteral("2"));
    // A failing page keeps the rows, offers a retry and asks for the same page again.
    sandbox().addRoute("GET", QStringLiteral("/v1/future-u/trade/order/list"),
                       [](const SandboxRequest&) { return SandboxReply::fail(500, QStringLiteral("down")); });
    // Drops earlier messages so that the emptiness checked below speaks only of the failing page.
    SnackBarState::instance().resetForTest();
    history->loadMore();
    ASSERT_TRUE(page().waitFor([&] { return history->failed(); }));
    EXPECT_EQ(history->rows().size(), 40);
    EXPECT_TRUE(SnackBarState::instance().calls().isEmpty()) << "an order list fails quietly: its retry row says it";
    page().settle();
    page().screenshot(shot("futures_history_retry"));
    // Registers the history's own routes again, which puts a working answer back in place of the
    // failing one before the retry.
    registerSandboxFuturesHistory(sandbox());
    history->loadMore();
    ASSERT_TRUE(page().waitFor([&] { return history->rows().size() == 45 && !history->isLoadingMore(); }));
    // Page 3 is asked for twice, first in vain and then with success. Were the page number raised
    // before the answer arrived, the retry would ask for page 4 and the last five orders would be
    // lost.
    EXPECT_EQ(asked("/v1/future-u/trade/order/list").last().query.queryItemValue(QStringLiteral("page")), QStringLiteral("3"));
    EXPECT_FALSE(history->hasNextPage());
    EXPECT_FALSE(history->failed());

    // What one kind of the History tab is expected to show. The kinds use different delegates, so
    // each entry names the objects to read: nameObject holds the title, and valuePrefix plus an
    // index gives the figures in lines. count is the size of the first page, which for
    // liquidations is the whole list.
    struct Kind
    {
        K kind;
        int count;
        const char* shotName;
        const char* nameObject;
        const char* valuePrefix;
        const char* name;
        std::vector<const char*> lines;
        int gapAbove; // over the first row: finished orders and TP/SL orders only
    };
    // The first record of each kind: a forced close of 12 at 65,000.5 with 12.5 profit; a long's TP at
    // mark 70,000 closing all at market; a take-over of 40 contracts; a deleveraging of 8 at -4.
    for (const Kind& k : {Kind{K::liqEntrust, 5, "futures_history_liquidation", "historyCellName", "historyLineValue_",
                               "BTCUSDT Perp", {"65,000.50", "65,000.50", "780.01", "12.5"}, 12},
                          Kind{K::stopPL, 20, "futures_history_tpsl", "tpSlCellName", "tpSlLineValue_", "BTCUSDTPerp",
                               {"Mark≥70,000.00", "Market", "All Positions"}, 12},
                          Kind{K::takeover, 20, "futures_history_takeover", "historyCellName", "historyLineValue_",
                               "BTCUSDT Perp", {"65,000.50", "2,600.02", "2,600.02"}, 12},
                          Kind{K::deleverage, 20, "futures_history_adl", "adlCellName", "adlValue_", "BTCUSDTPerp",
                               {"65,000.50", "-4", "520.00"}, 0}}) {
        history->selectKind(k.kind);
        // Three kinds in a row show 20 rows, so the count alone could be met by the rows of the
        // kind before; isRefreshing tells the new answer from the old.
        ASSERT_TRUE(page().waitFor([&] { return !history->isRefreshing() && history->rows().size() == k.count; })) << k.shotName;
        page().settle();
        page().screenshot(shot(QString::fromLatin1(k.shotName)));
        // The amounts are contracts times 0.001 BTC times the price, rounded to the nearest cent.
        // 12 contracts at 65,000.5 make 780.006, drawn as 780.01; 40 make 2,600.02 exactly; 8 make
        // 520.004, drawn as 520.00.
        expectFirstRowDrawn("futuresHistoryHistory", k.name, k.nameObject, k.valuePrefix, k.lines);
        auto* header = qobject_cast<QQuickItem*>(below(page().find<QObject>(QStringLiteral("futuresHistoryHistory")),
                                                       QStringLiteral("historyListHeader")));
        ASSERT_TRUE(header);
        EXPECT_EQ(header->height(), k.gapAbove) << k.shotName;
        if (k.kind != K::deleverage) {
            // Finished-order and TP/SL lines are the futures title-and-value rows: both regular 14.
            const bool tpSl = k.kind == K::stopPL;
            for (const char* name : {tpSl ? "tpSlLineTitle_0" : "historyLineTitle_0", tpSl ? "tpSlLineValue_0" : "historyLineValue_0"}) {
                QObject* text = drawnObject("futuresHistoryHistory", name);
                ASSERT_TRUE(text) << name;
                const QFont font = text->property("font").value<QFont>();
                // Compared with the scaled size and not with a bare 14, since ScreenUtil fits font
                // sizes to the window.
                EXPECT_DOUBLE_EQ(font.pointSizeF(), ScreenUtil::instance().spFont(14)) << name;
                EXPECT_EQ(font.weight(), QFont::Normal) << name;
            }
        }
        if (k.kind == K::deleverage) {
            // Column titles and values alike at 12 points.
            for (const char* name : {"adlTitle_0", "adlValue_0"}) {
                QObject* text = drawnObject("futuresHistoryHistory", name);
                ASSERT_TRUE(text) << name;
                EXPECT_DOUBLE_EQ(text->property("font").value<QFont>().pointSizeF(), ScreenUtil::instance().spFont(12)) << name;
            }
        }
        if (k.kind == K::stopPL) {
            EXPECT_EQ(drawn("futuresHistoryHistory", "tpSlCellArrow", "path"), "assets/images/icon_arrow_right.svg");
        }
    }
    // TP/SL orders, take-overs and deleveragings have paths of their own, so the newest request on
    // the order list path is still the one for liquidations, made first in the loop.
    EXPECT_EQ(asked("/v1/future-u/trade/order/list").last().query.queryItemValue(QStringLiteral("forceClose")), QStringLiteral("true"));
    history->loadMore();
    ASSERT_TRUE(page().waitFor([&] { return history->rows().size() == 25; }));
    EXPECT_FALSE(history->hasNextPage());

    auto* funds = list("futuresHistoryFunds");
    ASSERT_TRUE(page().waitFor([&] { return funds->rows().size() == 20; }));
    showTab(2, "futures_history_funds");
    // The newest bill: the fee of order 8000100's last fill.
    expectFirstRowDrawn("futuresHistoryFunds", "USDT", "billCellCoin", "billLineValue_",
                        {"Fees", "BTCUSDT Perp", "-0.023405", "10000"});
    funds->loadMore();
    ASSERT_TRUE(page().waitFor([&] { return funds->rows().size() > 20 && !funds->isLoadingMore(); }));
    const auto bills = asked("/v1/future-u/user/balance/bills");
    // Index 19 is the last bill of the first page, and the next page starts after its id. The rows
    // added since then stand behind it, so the index still points to the same bill.
    EXPECT_EQ(bills.last().query.queryItemValue(QStringLiteral("id")), funds->bills().at(19).id.value_or(QString()));
    EXPECT_FALSE(bills.last().query.hasQueryItem(QStringLiteral("page")));
    funds->selectBillType(BalanceBillsType::FUND);
    ASSERT_TRUE(page().waitFor([&] { return !funds->isRefreshing(); }));
    EXPECT_EQ(asked("/v1/future-u/user/balance/bills").last().query.queryItemValue(QStringLiteral("type")), QStringLiteral("FUND"));
    EXPECT_EQ(history->rows().size(), 25) << "each tab keeps its rows";
}

// A resting order has no fills yet: it reads its own price, and its amount valued in USDT, as on the
// trade screen's Orders tab.
TEST_P(FuturesHistoryScreen, ARestingOrderReadsItsPriceAndItsAmountInUsdt)
{
    const QString symbol = QStringLiteral("btc_usdt");
    restOrders({"btc_usdt"});
    // The unit decides both the titles, which name USDT, and the figures below; with another unit
    // the amount would not be a price times a quantity.
    futuresStateProvider(KlineMarketType::uType).updateUnitType(UnitType::usdtValue);
    ASSERT_TRUE(openPage(0));
    auto* orders = list("futuresHistoryOrders");
    // Kept as a reference on purpose: current() further down reads the prices through it after the
    // loader has changed them, which a copy taken here would not show.
    const auto& state = futuresStateProvider(KlineMarketType::uType).state();
    ASSERT_TRUE(page().waitFor([&] {
        return !orders->isRefreshing() && orders->rows().size() == 1 && !state.allSymbolList.isEmpty()
               && drawn("futuresHistoryOrders", "orderName_0") == QStringLiteral("BTCUSDT Perp");
    }));
    const FuturesSymbolModel c = FuturesDataCenter::getSymbolModel(state, symbol);
    ASSERT_GT(c.contractSize, 0);
    // Works out the expected amount apart from the page: 5 contracts of 0.001 BTC at 32,500.2 are
    // 162.501, cut down to 162.50. The contract size passes through text so that the decimal
    // starts from 0.001 and not from the long binary fraction of a floating-point number.
    const auto value = [&](const QString& price) {
        return DecimalEx::formatString(Decimal(5) * Decimal::fromString(QString::number(c.contractSize)) * Decimal::fromString(price), 2,
                                       RoundingMode::floor);
    };

    const struct { int line; const char* title; } titles[] = {{0, "Order Price"}, {1, "Filled(USDT)"}, {2, "Order Amt(USDT)"}};
    for (const auto& t : titles)
        EXPECT_EQ(drawn("futuresHistoryOrders", ("orderLineTitle_0_" + std::to_string(t.line)).c_str()), QString::fromLatin1(t.title));
    // The order price is formatted with the contract's own price precision, unlike the amounts,
    // which have two decimals.
    EXPECT_EQ(drawn("futuresHistoryOrders", "orderLineValue_0_0"),
              DecimalEx::formatString(Decimal::fromString(restedPrices.last()), int(c.pricePrecision)));
    EXPECT_EQ(drawn("futuresHistoryOrders", "orderLineValue_0_1"), QStringLiteral("0.00")) << "nothing filled";
    // Opened before any price of the contract is known: the five contracts at the order's own price.
    EXPECT_EQ(drawn("futuresHistoryOrders", "orderLineValue_0_2"), value(restedPrices.last()));

    // Once the contract's prices follow (the trade screen's feed), at its current price.
    FuturesHomeLoader loader(KlineMarketType::uType);
    ASSERT_TRUE(await(loader.changeSymbol(symbol)));
    const auto current = [&] { return FuturesDataCenter::getMathPrice(state, symbol, priceTypeProvider().value()); };
    // The price may move between polls, so the expected value is worked out again at each one and
    // not fixed beforehand. The check for a positive price keeps the test from passing while no
    // current price has arrived.
    EXPECT_TRUE(page().waitFor([&] {
        return Decimal::fromString(current()).isPositive() && drawn("futuresHistoryOrders", "orderLineValue_0_2") == value(current());
    })) << drawn("futuresHistoryOrders", "orderLineValue_0_2").toStdString() << " vs " << value(current()).toStdString();
    EXPECT_EQ(drawn("futuresHistoryOrders", "orderCancel_0"), QStringLiteral("Cancel Order"));
    page().screenshot(shot("futures_history_orders_resting"));

    // Its "Cancel Order" cancels it and the list reads the orders again.
    ASSERT_TRUE(page().tapShown(QStringLiteral("orderCancel_0")));
    ASSERT_TRUE(page().waitFor([&] { return !orders->isRefreshing() && orders->rows().isEmpty(); }));
    EXPECT_EQ(asked("/v1/future-u/trade/order-entrust/cancel").size(), 1);
}

// "Cancel Order" covers the screen with the loading overlay until the answer is in, so a tap on
// another row cannot slip in meanwhile; the row leaves once the order is cancelled.
TEST_P(FuturesHistoryScreen, CancellingAnOrderCoversTheScreenUntilTheAnswerIsIn)
{
    const QString btc = QStringLiteral("btc_usdt");
    // These three are the rows of the first case; the take-profit below gives the second case its
    // single row.
    restThreeOrders();
    // A long with a take-profit far above, for the TP/SL kind.
    sandboxFuturesEngine().syncFromSimulator(sandbox().simulator());
    const Decimal mark = sandboxFuturesEngine().markPrice(btc);
    ASSERT_TRUE(sandboxFuturesEngine().open(SandboxFuturesEngine::Account::Ordinary, btc, SandboxFuturesEngine::Side::Long,
                                            Decimal(100), mark, false));
    ASSERT_TRUE(await(FuturesRepository(KlineMarketType::uType)
                          .createStopProfitLoss(QStringLiteral("ALL"), QStringLiteral("100"), QStringLiteral("LONG"),
                                                {{QStringLiteral("triggerProfitPrice"), (mark * Decimal(2)).setScale(1, Decimal::Rounding::Down).toPlainString()}},
                                                btc, QStringLiteral("MARK_PRICE"))));
    ASSERT_TRUE(openPage(0));
    auto* orders = list("futuresHistoryOrders");
    const LoadingState& overlay = LoadingState::instance();
    // Each kind is cancelled through another path. That is why the exact count of 1 on each path
    // works without a starting count, and why both operations have to be shown to raise the
    // overlay.
    const struct
    {
        FuturesHistoryListState::Kind kind;
        const char* path;
        int rows;
    } cases[] = {{K::limit, "/v1/future-u/trade/order-entrust/cancel", 3},
                 {K::stopPL, "/v1/future-u/trade/entrust/cancel-profit-stop", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        orders->selectKind(c.kind);
        ASSERT_TRUE(page().waitFor([&] {
            return !orders->isRefreshing() && orders->rows().size() == c.rows
                   && drawn("futuresHistoryOrders", "orderCancel_0") == QStringLiteral("Cancel Order");
        }));
        EXPECT_FALSE(overlay.visible());
        // Has to come before the tap: the sandbox then keeps the answer back, and the state
        // between request and answer can be looked at for as long as needed. Without it the cancel
        // could finish before the overlay is checked.
        holdNext(sandbox(), {QString::fromLatin1(c.path)});
        ASSERT_TRUE(page().tapShown(QStringLiteral("orderCancel_0")));
        ASSERT_TRUE(page().waitFor([&] { return asked(c.path).size() == 1; }));
        EXPECT_TRUE(overlay.visible()) << "the cancel is on its way";
        EXPECT_TRUE(overlay.blocksTaps()) << "nothing below takes a tap meanwhile";
        EXPECT_EQ(orders->rows().size(), c.rows) << "the row stays until the answer";
        // The result 1 confirms that a single request was waiting; from here on the overlay may go
        // and the list may be read again.
        EXPECT_EQ(sandbox().releaseHeld(QString::fromLatin1(c.path)), 1);
        ASSERT_TRUE(page().waitFor([&] { return !overlay.visible() && !orders->isRefreshing() && orders->rows().size() == c.rows - 1; }));
        EXPECT_EQ(asked(c.path).size(), 1);
    }
}

// The open orders follow the prices only while shown: hidden behind another tab or another screen,
// a price frame rebuilds nothing; shown again, they read the newest price at once.
TEST_P(FuturesHistoryScreen, HiddenOrdersIgnoreThePricesAndReadTheNewestWhenShownAgain)
{
    const QString symbol = QStringLiteral("btc_usdt");
    restOrders({"btc_usdt"});
    auto& n = futuresStateProvider(KlineMarketType::uType);
    n.updateUnitType(UnitType::usdtValue);
    ASSERT_TRUE(openPage(0));
    auto* orders = list("futuresHistoryOrders");
    ASSERT_TRUE(page().waitFor([&] { return !orders->isRefreshing() && orders->rows().size() == 1 && !n.state().allSymbolList.isEmpty(); }));
    // Five contracts of 0.001 BTC.
    const auto amount = [&] { return drawn("futuresHistoryOrders", "orderLineValue_0_2"); };
    // Sets the last price and the mark price to the same figure, so the expected amount does not
    // depend on which of the two the user has chosen. At 40,000 the order is worth 5 x 0.001 x
    // 40,000 = 200.00, at 30,000 it is 150.00.
    const auto priceTo = [&](const char* price) {
        n.updateAllCoinTickerList({FuturesTickertModel{.c = QString::fromLatin1(price), .r = QStringLiteral("0"), .s = symbol}});
        n.updateAllMarkPriceList({FuturesPriceModel{symbol, QString::fromLatin1(price), 0, CoinSelectedPrice::MARK}});
    };
    priceTo("40000");
    ASSERT_TRUE(page().waitFor([&] { return amount() == QStringLiteral("200.00"); })) << amount().toStdString();

    auto* screen = qobject_cast<QQuickItem*>(page().root());
    // Two ways of hiding the same rows, each as a function that hides with false and shows with
    // true. Both must stop the updates: the first leaves the page visible but on another tab, the
    // second hides the whole page.
    const struct
    {
        const char* what;
        std::function<void(bool)> show;
    } hides[] = {
        {"another tab", [&](bool on) { pageState()->setCurrentTab(on ? 0 : 1); }},
        {"a screen over it", [&](bool on) { screen->setVisible(on); }},
    };
    for (const auto& h : hides) {
        SCOPED_TRACE(h.what);
        h.show(false);
        page().settle();
        priceTo("30000");
        // Gives a rebuild the time to happen. Without it the unchanged amount below would prove
        // nothing, because the new price might just not have been handled yet.
        page().settle();
        EXPECT_EQ(amount(), QStringLiteral("200.00")) << "hidden, the rows are not built again";
        h.show(true);
        page().settle();
        EXPECT_EQ(amount(), QStringLiteral("150.00")) << "shown, the newest price at once";
        // Besides showing that the rows follow again, this returns the amount to 200.00, from
        // which the next way of hiding starts.
        priceTo("40000");
        EXPECT_TRUE(page().waitFor([&] { return amount() == QStringLiteral("200.00"); })) << "and followed again";
    }
}

// Separates two settings that are easy to confuse: hiding other symbols, which belongs to the
// trade screen and limits cancel-all, and the list's own symbol filter, which limits only what is
// shown.
TEST_P(FuturesHistoryScreen, CancelAllReachesEveryContractUnlessOtherSymbolsAreHidden)
{
    restThreeOrders();
    ASSERT_TRUE(openPage(0));
    auto* orders = list("futuresHistoryOrders");
    ASSERT_TRUE(page().waitFor([&] { return orders->rows().size() == 3 && !futuresStateProvider(KlineMarketType::uType).state().allSymbolList.isEmpty(); }));
    const auto symbols = futuresStateProvider(KlineMarketType::uType).state().allSymbolList;
    // The symbol picker counts from 1 because its entry 0 stands for all contracts, so the entry
    // for symbols[i] is i + 1. -1 means ETH was not found, and the check for a value above 0 stops
    // the test before it is used as an index.
    int eth = -1;
    for (int i = 0; i < symbols.size(); ++i)
        if (symbols[i].symbol == QStringLiteral("eth_usdt"))
            eth = i + 1;
    ASSERT_GT(eth, 0);
    // Reads the form-encoded body of the newest cancel-all. "(none)" keeps a request without a
    // symbol key apart from one whose symbol is empty.
    auto cancelAllSymbol = [&] {
        const QUrlQuery body(QString::fromUtf8(asked("/v1/future-u/trade/order/cancel-all").last().body));
        return body.hasQueryItem(QStringLiteral("symbol")) ? body.queryItemValue(QStringLiteral("symbol")) : QStringLiteral("(none)");
    };

    // Hiding the others narrows it to the trade screen's contract, whatever the list shows.
    futuresStateProvider(KlineMarketType::uType).updateSymbol(symbols[eth - 1]);
    hideOtherSymbolProvider().set(true);
    EXPECT_EQ(orders->cancelAllContent(), QStringLiteral("Confirm Cancellation of All Limit | Market Orders?"));
    EXPECT_TRUE(await(orders->confirmCancelAll()));
    ASSERT_TRUE(page().waitFor([&] { return !orders->isRefreshing() && orders->rows().size() == 2; })) << "the BTC orders stay open";
    EXPECT_EQ(cancelAllSymbol(), QStringLiteral("eth_usdt"));

    // Otherwise every contract's orders go, also while the list is filtered to one.
    hideOtherSymbolProvider().set(false);
    // With the two BTC orders left over, five are now open: four BTC and one ETH. The list
    // filtered to ETH shows one, yet all five have to go.
    restThreeOrders();
    orders->selectSymbol(eth);
    ASSERT_TRUE(page().waitFor([&] { return !orders->isRefreshing() && orders->rows().size() == 1; }));
    EXPECT_TRUE(await(orders->confirmCancelAll()));
    EXPECT_EQ(cancelAllSymbol(), QStringLiteral("(none)"));
    // Lifting the filter is what proves it: under the ETH filter an empty list would say nothing
    // about the BTC orders.
    orders->selectSymbol(0);
    ASSERT_TRUE(page().waitFor([&] { return !orders->isRefreshing() && orders->rows().isEmpty(); })) << "no contract keeps an order";
    page().settle();
    page().screenshot(shot("futures_history_orders_after_cancel"));
}

// A cancel that fails says why and reads the list again: some orders may have gone all the same.
TEST_P(FuturesHistoryScreen, AFailedCancelSaysWhyAndReadsTheListAgain)
{
    restThreeOrders();
    ASSERT_TRUE(openPage(0));
    auto* orders = list("futuresHistoryOrders");
    ASSERT_TRUE(page().waitFor([&] { return !orders->isRefreshing() && orders->rows().size() == 3; }));
    // Gathers only the error messages, in the order they were shown, so messages of other kinds do
    // not disturb the comparison.
    const auto errors = [] {
        QStringList out;
        for (const SnackBarMessage& m : SnackBarState::instance().calls())
            if (m.kind == SnackBarKind::error)
                out << m.text;
        return out;
    };
    const struct
    {
        const char* what;
        const char* path;
        std::function<void()> tap;
    } taps[] = {
        {"cancel all", "/v1/future-u/trade/order/cancel-all", [&] { (void)await(orders->confirmCancelAll()); }},
        {"cancel one", "/v1/future-u/trade/order-entrust/cancel", [&] { orders->cancelOrder(0); }},
    };
    // Tries every kind of failure with both ways to cancel. The counts inside are absolute, one
    // cancel request and one error message, so each round depends on starting with empty records
    // of both.
    for (const auto& t : taps) {
        for (const SubmitFailureCase& f : submitFailureCases()) {
            SCOPED_TRACE(std::string(t.what) + ", " + f.what);
            armFailure(sandbox(), QString::fromLatin1(t.path), f);
            t.tap();
            ASSERT_TRUE(page().waitFor([&] {
                return asked(t.path).size() == 1 && !asked("/v1/future-u/trade/order/list").isEmpty() && !orders->isRefreshing();
            })) << "the list is read again";
            EXPECT_EQ(errors(), QStringList{f.shown});
            // None of these failures cancels anything, so the list read again holds the same three
            // orders, and the next round can use them.
            EXPECT_EQ(orders->rows().size(), 3);
            // Lifts the fault so that it cannot touch a later request or mix with the next case.
            sandbox().clearHttpFaults();
        }
    }
}

// Orders filled while the user socket was down were never pushed: once it is back, the Orders tab
// reads its list again instead of still showing them open.
TEST_P(FuturesHistoryScreen, OrdersFilledWhileTheUserSocketWasDownLeaveTheListOnceItIsBack)
{
    restThreeOrders();
    ASSERT_TRUE(openPage(0));
    auto* orders = list("futuresHistoryOrders");
    auto& user = web_socket::FuturesWsManager::userManager();
    // Waits for the live connection and its one subscription as well as for the rows; otherwise
    // the closing below could hit a socket that is still being set up, and the count at the end
    // would have no known start.
    ASSERT_TRUE(page().waitFor([&] {
        return !orders->isRefreshing() && orders->rows().size() == 3 && connected(user) && user.count(QStringLiteral("sravu_user")) == 1;
    }));

    sandbox().closeSockets(SandboxSocketKind::FuturesPrivate);
    ASSERT_TRUE(page().waitFor([&] { return !connected(user); }));
    const QString btc = QStringLiteral("btc_usdt");
    // The orders rest at 0.5 of the mark price and the price falls to 0.4 of it: with a mark of
    // 65,000 that is 26,000 against bids at 32,500, so both BTC buys match. The ETH price is left
    // alone and its order stays open.
    setSandboxFuturesPrice(btc, sandboxFuturesEngine().markPrice(btc) * Decimal::fromString(QStringLiteral("0.4")));
    matchSandboxFuturesOrders(sandbox());
    ASSERT_EQ(sandboxFuturesOpenOrders().size(), 1u) << "both BTC buys filled meanwhile";

    // Moves the virtual clock by the reconnect interval, so the socket comes back without a real
    // wait.
    advance(web_socket::AppWebSocket::reconnectIntervalMs);
    EXPECT_TRUE(page().waitFor([&] { return !orders->isRefreshing() && orders->rows().size() == 1; })) << orders->rows().size();
    EXPECT_EQ(orders->orders().value(0).symbol.toStdString(), "eth_usdt");
    EXPECT_EQ(user.count(QStringLiteral("sravu_user")), 1) << "read again, not subscribed again";
    // Lifts the fixed price; the price table is shared with the tests that follow.
    setSandboxFuturesPrice(btc, std::nullopt);
}

TEST_P(FuturesHistoryScreen, AFilledOrderOpensWithItsFills)
{
    // An order placed and filled now is the history's newest, with its fills.
    const qint64 now = sandbox().nowMs();
    // The parts add up to the order as real records would: quantities 2 + 1 = 3 and fees 0.039 +
    // 0.0195 = 0.0585. The second fill differs in price and is the taker, which lets the test tell
    // the two apart in the detail.
    const qint64 id = sandboxFuturesHistory().addOrder(
        QStringLiteral("v1/future-u"),
        {{"symbol", "btc_usdt"}, {"state", "FILLED"}, {"orderSide", "BUY"}, {"positionSide", "LONG"}, {"positionType", "CROSSED"},
         {"leverage", 20}, {"orderType", "LIMIT"}, {"price", "65000"}, {"avgPrice", "65000"}, {"origQty", "3"}, {"executedQty", "3"},
         {"fee", "0.0585"}, {"createdTime", now}},
        {{{"price", "65000"}, {"quantity", "2"}, {"fee", "0.039"}, {"takerMaker", "MAKER"}, {"timestamp", now}},
         {{"price", "64990"}, {"quantity", "1"}, {"fee", "0.0195"}, {"takerMaker", "TAKER"}, {"timestamp", now}}});
    ASSERT_TRUE(openPage(1));
    auto* history = list("futuresHistoryHistory");
    ASSERT_TRUE(page().waitFor([&] { return history->rows().size() == 20; }));
    ASSERT_EQ(history->orders().first().id, id);
    history->openRow(0);
    ASSERT_TRUE(page().waitFor([&] { return Router::instance().currentRoute() == QStringLiteral("FuturesHistoryLimitDetail"); }));
    // Opening a row only pushes a route here; no window follows it. The test takes the component
    // and properties from the top of the stack and loads them itself, so the page gets exactly
    // what the list handed over.
    const RoutePage pushed = Router::instance().stack().last().page;
    EXPECT_TRUE(pushed.component.toString().endsWith(QStringLiteral("FuturesHistoryLimitDetail.qml")));
    ASSERT_TRUE(page().load(pushed.component, pushed.properties));
    auto* detail = page().root()->property("detailState").value<FuturesHistoryDetailState*>();
    ASSERT_TRUE(detail);
    ASSERT_TRUE(page().waitFor([&] { return detail->fills().size() == 2; }));
    EXPECT_EQ(lineValue(detail->detail(), "order", 0), QString::number(id));
    EXPECT_EQ(lineValue(detail->fills().value(1).toMap(), "lines", 4), QStringLiteral("Take the order"));
    EXPECT_EQ(asked("/v1/future-u/trade/order/trade-list").last().query.queryItemValue(QStringLiteral("orderId")), QString::number(id));
}

TEST_P(FuturesHistoryScreen, TheRecordIconAndTheRouteOpenTheirTab)
{
    // A separate state object stands in for the trade screen's icon, so no history page has to be
    // loaded before the route is pushed.
    FuturesHistoryPageState nav;
    nav.openRecords(int(KlineMarketType::uType));
    ASSERT_TRUE(page().waitFor([&] { return Router::instance().currentRoute() == QStringLiteral("/futureTrade/futureHistory"); }));
    const RoutePage pushed = Router::instance().stack().last().page;
    ASSERT_TRUE(page().load(pushed.component, pushed.properties));
    EXPECT_EQ(pageState()->currentTab(), 0);
    EXPECT_EQ(pageState()->title(), QStringLiteral("USDT-M Futures"));
    // A route passes its parameters as text in a map, unlike initialTab, which is a number. The
    // text "2" must therefore be converted to reach the third tab.
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/pages/history/FuturesHistoryPage.qml"),
                            {{QStringLiteral("routeParameters"), QVariantMap{{QStringLiteral("tab"), QStringLiteral("2")}}}}));
    EXPECT_EQ(pageState()->currentTab(), 2);
}

TEST_P(FuturesHistoryScreen, DetailsPageTheirFillsAndShowTheTpSlFigures)
{
    const auto& b = sandboxFuturesHistory().book(QStringLiteral("v1/future-u"));
    QJsonObject many, tpsl;
    // Finds the order by id because its position in the book is not fixed by this test. The text
    // form is the bridge from the sandbox's JSON type to Qt's, which the QML property needs.
    for (const auto& o : b.orders)
        if (o.value("orderId", qint64(0)) == 8000100)
            many = QJsonDocument::fromJson(QByteArray::fromStdString(o.dump())).object();
    tpsl = QJsonDocument::fromJson(QByteArray::fromStdString(b.tpsl.at(1).dump())).object();
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/pages/history/FuturesHistoryLimitDetail.qml"),
                            {{QStringLiteral("coinType"), int(KlineMarketType::uType)}, {QStringLiteral("orderModel"), many.toVariantMap()}}));
    auto* detail = page().root()->property("detailState").value<FuturesHistoryDetailState*>();
    ASSERT_TRUE(page().waitFor([&] { return detail->fills().size() == 20; }));
    EXPECT_TRUE(detail->hasNextPage());
    page().settle();
    page().screenshot(shot("futures_history_limit_detail"));
    // Drives the loading through the refresher, as a pull at the end of the list does. The 25
    // fills come as 20 and 5.
    detail->refresher()->beginLoading();
    ASSERT_TRUE(page().waitFor([&] { return detail->fills().size() == 25; }));
    EXPECT_FALSE(detail->hasNextPage());
    detail->copyId();
    EXPECT_EQ(await(Clipboard::instance().getText()).value_or(QString()), QStringLiteral("8000100"));

    // The same order as a close at a loss: its closing profit in the value colour of the other rows.
    QJsonObject closing = many;
    closing.insert(QStringLiteral("orderSide"), QStringLiteral("SELL"));
    closing.insert(QStringLiteral("closeProfit"), QStringLiteral("-12.5"));
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/pages/history/FuturesHistoryLimitDetail.qml"),
                            {{QStringLiteral("coinType"), int(KlineMarketType::uType)}, {QStringLiteral("orderModel"), closing.toVariantMap()}}));
    // Can be read right after loading, because it comes from the order model that was passed in;
    // the fills need a request and are waited for further down.
    EXPECT_EQ(page().text("detailFeeValue_0"), QStringLiteral("-12.50 USDT"));
    EXPECT_EQ(page().item("detailFeeValue_0")->property("color").value<QColor>(),
              page().item("detailFeeValue_1")->property("color").value<QColor>());
    auto* closed = page().root()->property("detailState").value<FuturesHistoryDetailState*>();
    ASSERT_TRUE(page().waitFor([&] { return closed->fills().size() == 20; })) << "the shot shows the fills";
    page().settle();
    page().screenshot(shot("futures_history_close_detail"));

    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/pages/history/FuturesHistoryStopPLDetail.qml"),
                            {{QStringLiteral("coinType"), int(KlineMarketType::uType)}, {QStringLiteral("orderModel"), tpsl.toVariantMap()}}));
    auto* tp = page().root()->property("detailState").value<FuturesHistoryDetailState*>();
    ASSERT_TRUE(page().waitFor([&] { return !tp->detail().tpsl.isEmpty(); }));
    // Checks only that the figure ends in its unit, so the test does not depend on the number in
    // the seeded record.
    EXPECT_EQ(lineValue(tp->detail(), "exec", 2).right(5), QStringLiteral(" USDT"));
    page().settle();
    page().screenshot(shot("futures_history_tpsl_detail"));

    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/pages/history/FuturesHistoryDateSheet.qml")));
    page().settle();
    page().screenshot(shot("futures_history_date_sheet"));
}

// A second reach of the end while the next page is on its way asks nothing; a refresh drops that
// page, and its late answer is not appended to the new list.
TEST_P(FuturesHistoryScreen, ANextPageIsAskedForOnceAndARefreshDropsIt)
{
    ASSERT_TRUE(openPage(2));
    auto* funds = list("futuresHistoryFunds");
    ASSERT_TRUE(page().waitFor([&] { return !funds->isRefreshing() && funds->rows().size() == 20; }));
    const char* path = "/v1/future-u/user/balance/bills";
    const qsizetype before = asked(path).size();
    // Holds only the next request on this path. The refresh below asks the same path, is answered
    // at once and so overtakes the older page.
    holdNext(sandbox(), {QString::fromLatin1(path)});
    funds->loadMore();
    ASSERT_TRUE(page().waitFor([&] { return asked(path).size() == before + 1; }));
    EXPECT_TRUE(funds->isLoadingMore());
    funds->loadMore();
    EXPECT_EQ(asked(path).size(), before + 1) << "nothing while the page is on its way";

    funds->refresh();
    ASSERT_TRUE(page().waitFor([&] { return asked(path).size() == before + 2 && !funds->isRefreshing(); }));
    EXPECT_FALSE(funds->isLoadingMore());
    ASSERT_EQ(funds->rows().size(), 20);
    EXPECT_EQ(sandbox().releaseHeld(QString::fromLatin1(path)), 1);
    // Lets the released answer reach the list before the count is checked. Without this wait the
    // 20 rows could be seen before the late page had any chance to be appended.
    ASSERT_TRUE(sandboxSettled(sandbox()));
    EXPECT_EQ(funds->rows().size(), 20) << "the late page is not appended";
    // Shows that dropping a page does not block the list: the next one is asked for again, the
    // third request since the start after the dropped page and the refresh.
    funds->loadMore();
    ASSERT_TRUE(page().waitFor([&] { return funds->rows().size() > 20 && !funds->isLoadingMore(); }));
    EXPECT_EQ(asked(path).size(), before + 3);
}

// A TEST_P runs only if its fixture is instantiated. Parameters are matched to tests when the
// program starts, so the test further down is covered too although it is declared after this line.
INSTANTIATE_PAGE_THEMES(FuturesHistoryScreen);

} // namespace

// Follows orders from the form to the history: a market buy that fills, a limit buy that rests and
// an ETH buy placed through the repository. The filled one must be found under History with its
// fill and the resting ones under Orders, and a cancel limited to ETH must leave the BTC order in
// the engine as well as in the list.
TEST_P(FuturesHistoryScreen, AnOrderPlacedOnTheContractTabShowsWithItsFillAndCancelAllSparesOtherContracts)
{
    const auto uType = KlineMarketType::uType;
    sandboxFuturesEngine().setWallet(SandboxFuturesEngine::Account::Ordinary, QStringLiteral("usdt"), Decimal(10000));
    sandbox().tick();
    FuturesHomeLoader loader(uType);
    ASSERT_TRUE(await(loader.changeSymbol(QStringLiteral("btc_usdt"))));
    await(loader.loadAccountData());
    auto& n = futuresStateProvider(uType);
    ASSERT_TRUE(waitFor([&] { return !n.state().balanceM.coin.isEmpty() && !n.state().tickerM.c.isEmpty(); }));
    KlineMarketTypeOpenFuture::setIsOpenFuture(uType, true);
    // The count is then typed in coins: 0.02 BTC at 0.001 BTC a contract is 20 contracts, the
    // executed quantity expected in the history below.
    await(chooseFuturesUnit(uType, UnitType::amount));
    // Switches off the stored confirmation for both order types, so placeOrder sends the order
    // without a further step.
    for (auto t : {FuturesOrderType::LIMIT, FuturesOrderType::MARKET})
        await(LocalDataStore::setBool(FuturesTradeFormStackWidgetState::confirmKeyOf(t), false));

    // A market buy and a resting limit buy of BTC, both through the contract tab's form.
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/pages/ContractPage.qml")));
    auto* form = page().item("futuresOrderForm")->property("form").value<FuturesTradeFormStackWidgetState*>();
    ASSERT_TRUE(form);
    ASSERT_TRUE(page().waitFor([&] { return sandbox().requests(QStringLiteral("/v1/future-u/market/public/symbol/detail")).size() >= 2; }));
    ASSERT_TRUE(page().waitFor([&] { return !n.state().priceInputFillValue.isEmpty(); }));
    const auto created = [&] { return sandbox().requests(QStringLiteral("/v1/future-u/trade/order/create")).size(); };
    form->selectOrderType(int(FuturesOrderType::MARKET));
    form->editCount(QStringLiteral("0.02"));
    // "--" stands in the field until the figure can be worked out, so this waits until the form
    // has its data before the order is placed.
    ASSERT_TRUE(page().waitFor([&] { return !form->texts().value("maxLong").toString().startsWith("--"); }));
    form->placeOrder(true);
    ASSERT_TRUE(page().waitFor([&] { return created() == 1; }));
    const Decimal last = Decimal::fromString(n.state().tickerM.c);
    form->selectOrderType(int(FuturesOrderType::LIMIT));
    // 300 below the last price keeps the buy resting: with a last price of 65,000 it is placed at
    // 64,700.
    form->editPrice((last - Decimal(300)).setScale(1, Decimal::Rounding::Down).toString());
    form->editCount(QStringLiteral("0.02"));
    // The form takes a tap again once the first order is answered: tap until the second goes out.
    ASSERT_TRUE(page().waitFor([&] {
        // The condition itself taps, so it runs at every poll. Checking the count first stops the
        // tapping once the second request is out; a third order would break the counts below.
        if (created() < 2)
            form->placeOrder(true);
        return created() == 2 && sandboxFuturesOpenOrders().size() == 1;
    }));
    const qint64 resting = sandboxFuturesOpenOrders().front().id;
    FuturesRepository::CreateOrderOptions low;
    low.price = (sandboxFuturesEngine().markPrice(QStringLiteral("eth_usdt")) * Decimal::fromString(QStringLiteral("0.5")))
                    .setScale(1, Decimal::Rounding::Down)
                    .toPlainString();
    ASSERT_TRUE(await(FuturesRepository(uType).createOrder(QStringLiteral("BUY"), QStringLiteral("LIMIT"), QStringLiteral("5"),
                                                           QStringLiteral("LONG"), QStringLiteral("eth_usdt"), QStringLiteral("GTC"), low)));

    // The filled one heads the History tab; its detail lists the fill.
    ASSERT_TRUE(openPage(1));
    auto* history = list("futuresHistoryHistory");
    ASSERT_TRUE(page().waitFor([&] { return history->rows().size() == 20; }));
    // Taken as a copy, since it is still needed after the detail page has been loaded in place of
    // the history page. The limit order was placed later but is still open, so it does not stand
    // before this one.
    const FuturesOrderModel filled = history->orders().first();
    EXPECT_EQ(filled.symbol, QStringLiteral("btc_usdt"));
    EXPECT_EQ(filled.executedQty, QStringLiteral("20"));
    EXPECT_NE(filled.id, resting);
    history->openRow(0);
    ASSERT_TRUE(page().waitFor([&] { return Router::instance().currentRoute() == QStringLiteral("FuturesHistoryLimitDetail"); }));
    const RoutePage pushed = Router::instance().stack().last().page;
    ASSERT_TRUE(page().load(pushed.component, pushed.properties));
    auto* detail = page().root()->property("detailState").value<FuturesHistoryDetailState*>();
    ASSERT_TRUE(detail);
    ASSERT_TRUE(page().waitFor([&] { return detail->fills().size() == 1; }));
    EXPECT_EQ(lineValue(detail->detail(), "order", 0), QString::number(filled.id));
    page().screenshot(shot("futures_history_placed_order_detail"));
    Router::instance().back();

    // Orders lists both resting orders; cancel-all filtered to ETH keeps the BTC one.
    ASSERT_TRUE(openPage(0));
    auto* orders = list("futuresHistoryOrders");
    ASSERT_TRUE(page().waitFor([&] { return !orders->isRefreshing() && orders->rows().size() == 2; }));
    const auto symbols = futuresStateProvider(uType).state().allSymbolList;
    int eth = -1;
    for (int i = 0; i < symbols.size(); ++i)
        if (symbols[i].symbol == QStringLiteral("eth_usdt"))
            eth = i + 1;
    ASSERT_GT(eth, 0);
    orders->selectSymbol(eth);
    ASSERT_TRUE(page().waitFor([&] { return !orders->isRefreshing() && orders->rows().size() == 1; }));
    // With the other contracts hidden, cancel-all reaches the trade screen's contract alone.
    futuresStateProvider(uType).updateSymbol(symbols[eth - 1]);
    hideOtherSymbolProvider().set(true);
    EXPECT_TRUE(await(orders->confirmCancelAll()));
    // Put back at once, because the setting is shared and would narrow cancel-all in later tests.
    hideOtherSymbolProvider().set(false);
    ASSERT_TRUE(page().waitFor([&] { return !orders->isRefreshing() && orders->rows().isEmpty(); }));
    // Asks the engine itself, since the list is still filtered to ETH and would be empty even if
    // the BTC order had been cancelled too.
    ASSERT_EQ(sandboxFuturesOpenOrders().size(), 1u);
    EXPECT_EQ(sandboxFuturesOpenOrders().front().id, resting);
    orders->selectSymbol(0);
    ASSERT_TRUE(page().waitFor([&] { return !orders->isRefreshing() && orders->rows().size() == 1; })) << "the BTC order stays open";
}

} // namespace futures_history
