// The market tab's controllers without a server: sort orders and their stored keys, the favourites
// store, and the live lists fed straight into the shared market data.
#include "common/base/error_zone.h"
#include "common/market/market_symbol_header_sort_controller.h"
#include "common/service/market_data/market_data_source.h"
#include "common/utils/storage/temp_storage_test.h"
#include "features/trade/market/controller/market_controller.h"
#include "features/trade/market/controller/market_symbol_list_controller.h"
#include "features/trade/market/controller/star_symbol_controller.h"
#include "platform/get/get.h"
#include "tests/support/virtual_time.h"

#include <QAbstractItemModelTester>
#include <QMetaProperty>
#include <QSignalSpy>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using T = MarketSymbolSortType;

// Splits the name at the underscore for the two currencies, so "eth_btc" gives base eth and quote
// btc. Only the weight has to be given; the defaults make an online symbol of full display level
// on plate 1.
QJsonObject spotJson(const QString& name, int weight, const QString& level = "FULL", QJsonArray plates = {1})
{
    return {{"symbol", name},          {"state", "ONLINE"},      {"displayWeight", weight},
            {"baseCurrency", name.section('_', 0, 0)}, {"quoteCurrency", name.section('_', 1, 1)},
            {"pricePrecision", 2},     {"displayLevel", level},  {"plates", plates}};
}

// Each ticker carries the same time, t = 1, so tests tell frames apart by their figures alone.
SpotSymbolTicker spotTicker(const QString& name, const char* close, const char* cr = "0.01", const char* vol = "100")
{
    return SpotSymbolTicker::fromJson({{"s", name}, {"c", close}, {"cr", cr}, {"v", vol}, {"t", 1}});
}

// Reads the names in row order, so comparing the result checks filter and order together.
QStringList symbols(const MarketSymbolListModel& m)
{
    QStringList out;
    for (const auto& r : m.rows())
        out << r.symbol;
    return out;
}

// Gives each test an empty storage, empty data sources and its own two controllers, all on virtual
// time.
class MarketListsTest : public VirtualTimeTest
{
protected:
    // Storage opens before the controllers are made, because StarSymbolController takes its lists
    // from it. The two data sources are shared instances that outlive a test, so they are emptied
    // here as well as afterwards.
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        storage.open();
        SpotMarketDataSource::resetForTest();
        FutureMarketDataSource::resetForTest();
        star = Get::put(new StarSymbolController(), {}, true);
        market = Get::put(new MarketController(), {}, true);
    }
    // Runs the other way round: the controllers go first, then the sources that feed them, and the
    // virtual clock last.
    void TearDown() override
    {
        Get::reset();
        SpotMarketDataSource::resetForTest();
        FutureMarketDataSource::resetForTest();
        VirtualTimeTest::TearDown();
    }
    // The weights 9 down to 5 give the default order btc, eth, doge, hid, eth_btc. doge is marked
    // SEARCH and hid DIRECT so that searches treat them differently, and the prices are in another
    // order than the weights (hid at 1 is above doge at 0.12), so a price sort is visible.
    void loadSpot()
    {
        SpotMarketDataSource::instance().nextData(
            QList<QJsonObject>{spotJson("btc_usdt", 9), spotJson("eth_usdt", 8), spotJson("doge_usdt", 7, "SEARCH", {2}),
                               spotJson("hid_usdt", 6, "DIRECT", {2}), spotJson("eth_btc", 5, "FULL", {2})},
            QList<SpotSymbolTicker>{spotTicker("btc_usdt", "65000.5"), spotTicker("eth_usdt", "3200.1", "-0.02"),
                                    spotTicker("doge_usdt", "0.12"), spotTicker("hid_usdt", "1"), spotTicker("eth_btc", "0.05")});
    }

    TempStorage storage;
    // Get holds both controllers. A test that calls Get::reset() partway must not use these
    // pointers afterwards; it looks controllers up again or puts new ones.
    StarSymbolController* star = nullptr;
    MarketController* market = nullptr;
};

} // namespace

// A column's cycle has three steps and ends at no sort: volume goes descending, ascending, none.
// Names differ in starting with ascending.
TEST_F(MarketListsTest, SortCyclesPerColumnAndStoresUnderTheTag)
{
    auto* sort = MarketSymbolHeaderSortController::findOrPut("MarketSpotPlateSubTabController");
    EXPECT_EQ(sort->sortType(), T::none);
    sort->toggleSortByVolume();
    EXPECT_EQ(sort->sortType(), T::volDescending);
    sort->toggleSortByVolume();
    EXPECT_EQ(sort->sortType(), T::volAscending);
    sort->toggleSortByVolume();
    EXPECT_EQ(sort->sortType(), T::none);
    // No sort is stored as the word "none".
    EXPECT_EQ(KeyValueStorage::instance().getString("MarketSpotPlateSubTabController"), "none");

    sort->toggleSortByPrice();
    sort->toggleSortByName(); // another column starts its own cycle: names A to Z first
    EXPECT_EQ(sort->sortType(), T::nameAscending);
    // A direction of 1 means ascending and 0 means that the column is not the sorted one.
    EXPECT_EQ(sort->columnDirection(0), 1);
    EXPECT_EQ(sort->columnDirection(2), 0);
    sort->toggleSortByChange();
    // The name column was sorted before, so the first toggle starts the change column at
    // descending and this second one makes it ascending.
    sort->toggleSortByChange();
    EXPECT_EQ(sort->sortType(), T::chgAscending);
    // This is the last order chosen, descending as a first press on price, and therefore the one
    // expected back after the reopen.
    sort->toggleSortByPrice();
    EXPECT_EQ(MarketSymbolHeaderSortController::findOrPut("MarketSpotPlateSubTabController"), sort) << "one per tag";

    // As after a restart: the order comes back for its own list only.
    Get::reset();
    // The controllers in memory are already dropped, so findOrPut has to build new ones and the
    // order can only come from the stored key.
    storage.reopen();
    EXPECT_EQ(MarketSymbolHeaderSortController::findOrPut("MarketSpotPlateSubTabController")->sortType(), T::priceDescending);
    // Nothing was stored under this tag, which must read as no sort and not pick up the spot
    // list's order.
    EXPECT_EQ(MarketSymbolHeaderSortController::findOrPut("MarketFuturePlateSubTab")->sortType(), T::none);
}

// Add and delete return whether the list changed. A duplicate add and the removal of a missing
// symbol return false and must not announce anything, which leaves two signals for four calls.
TEST_F(MarketListsTest, FavouritesAreTheDeviceListsInOrderWithoutDuplicates)
{
    QSignalSpy spy(star, &StarSymbolController::spotStarsChanged);
    EXPECT_TRUE(star->addSpotStarSymbol("eth_usdt"));
    EXPECT_TRUE(star->addSpotStarSymbol("btc_usdt"));
    EXPECT_FALSE(star->addSpotStarSymbol("btc_usdt"));
    EXPECT_FALSE(star->deleteSpotStarSymbol("sol_usdt"));
    EXPECT_EQ(spy.count(), 2);
    // Adding and removing the same symbol leaves an empty futures list, which has to survive the
    // reopen as empty and without touching the spot list.
    EXPECT_TRUE(star->addFutureStarSymbol("btc_usdt"));
    EXPECT_TRUE(star->deleteFutureStarSymbol("btc_usdt"));

    Get::reset();
    storage.reopen();
    // The fixture's star belongs to the time before the reset, so the stored lists are read
    // through a new controller.
    auto* again = Get::put(new StarSymbolController(), {}, true);
    EXPECT_EQ(again->spotStars(), (QStringList{"eth_usdt", "btc_usdt"}));
    EXPECT_TRUE(again->futureStars().isEmpty());
    EXPECT_EQ(KeyValueStorage::instance().getStringList(StarSymbolController::localSpotKey), again->spotStars());
}

// Works through the meta-object: each property is read and its notify signal counted by name, so a
// property that changes without its own signal, or signals for another list's change, shows up in
// the table.
TEST_F(MarketListsTest, EachFavouritesListStartsEmptyAndAnnouncesOnlyItsOwnChanges)
{
    const QMetaObject* meta = star->metaObject();
    struct Row
    {
        const char* name;
        QStringList after; // names; for the recommended rows, their count only
        // Expected number of notify signals for the whole run. localFutureStarList has 3: btc
        // added, eth added, btc removed. displayFutureStarList has a fourth from the server's
        // answer.
        int announced;
    };
    const QList<Row> rows{
        {"localSpotStarList", {"eth_usdt"}, 1},    {"displaySpotStarList", {"eth_usdt"}, 1},
        {"userSpotStarList", {}, 0},               {"localFutureStarList", {"eth_usdt"}, 3},
        {"displayFutureStarList", {"eth_usdt"}, 4}, // the server answer republishes it
        {"userFutureStarList", {}, 1},             {"recommendSpotStarList", {"rows"}, 1},
        {"recommendFutureStarList", {}, 0},
    };
    // Spies stand in the same order as rows, because the last loop pairs them by index. They are
    // held by pointer since a QObject can be neither copied nor moved into a vector.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const Row& row : rows) {
        // A misspelt name gives index -1 and an invalid property, which the next check turns into
        // a failure naming the row.
        const QMetaProperty p = meta->property(meta->indexOfProperty(row.name));
        ASSERT_TRUE(p.isValid() && p.hasNotifySignal()) << row.name;
        EXPECT_TRUE(p.read(star).toList().isEmpty()) << row.name << " starts empty";
        spies.push_back(std::make_unique<QSignalSpy>(star, p.notifySignal()));
    }

    star->addSpotStarSymbol("eth_usdt");
    star->addFutureStarSymbol("btc_usdt");
    star->addFutureStarSymbol("eth_usdt");
    star->deleteFutureStarSymbol("btc_usdt");
    bool refreshed = false;
    // The controller and the flag are passed as arguments instead of captured: arguments are kept
    // in the coroutine's frame, while the closure is a temporary that is gone once this statement
    // ends. The flag is a reference, so the wait below must see it set before the test goes on.
    AppErrorZone::run([](StarSymbolController* s, bool& done) -> QCoro::Task<> {
        co_await s->loadUserFutureStarListFromNet(); // signed out: an empty server list
        done = true;
    }(star, refreshed));
    // Recommendations are made from market data, so the one recommendSpotStarList signal comes
    // after this load.
    loadSpot();
    ASSERT_TRUE(advanceUntil([&] { return refreshed && !star->recommendSpotList().isEmpty(); }, 1000));

    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const QVariant value = star->property(row.name);
        // The recommended rows are objects and not names, so only their number is compared. A
        // non-empty after entry stands for "as many as recommendSpotList has".
        if (QByteArray(row.name).startsWith("recommend"))
            EXPECT_EQ(value.toList().size(), row.after.isEmpty() ? 0 : star->recommendSpotList().size()) << row.name;
        else
            EXPECT_EQ(value.toStringList(), row.after) << row.name;
        EXPECT_EQ(spies[size_t(i)]->count(), row.announced) << row.name;
    }
    EXPECT_EQ(star->property("recommendSpotStarList"), star->property("recommendSpotList"));
}

// Ten symbols c0 to c9 are loaded with weights 100 down to 91, so the eight recommended ones are
// c0 to c7, and all eight start ticked.
TEST_F(MarketListsTest, RecommendedSymbolsAreTheFirstEightTickedAndSavingKeepsTheTickedOnes)
{
    QList<QJsonObject> symbolsJson;
    QList<SpotSymbolTicker> tickers;
    for (int i = 0; i < 10; ++i) {
        const QString name = QStringLiteral("c%1_usdt").arg(i);
        symbolsJson << spotJson(name, 100 - i);
        tickers << spotTicker(name, "1");
    }
    SpotMarketDataSource::instance().nextData(symbolsJson, tickers);
    ASSERT_TRUE(advanceUntil([&] { return !star->recommendSpotList().isEmpty(); }, 1000));
    ASSERT_EQ(star->recommendSpotList().size(), 8);
    EXPECT_EQ(star->recommendSpotList().first().pairText, "C0/USDT");

    star->updateSpotStarSymbolList({"old_usdt"});
    // Toggling unticks six of the eight: 0, 2, 4, 5, 6 and 7 go, and c1 and c3 stay ticked.
    // old_usdt, stored just before, must vanish on saving.
    for (int i : {0, 2, 4, 5, 6, 7})
        star->toggleCheckSpotRecommendItem(QStringLiteral("c%1_usdt").arg(i));
    star->toggleCheckSpotRecommendItem("not_listed"); // nothing
    EXPECT_TRUE(star->saveStarRecommendSpotSymbolList());
    EXPECT_EQ(star->spotStars(), (QStringList{"c1_usdt", "c3_usdt"})) << "replaces, in recommended order";

    // Unticks the last two. Saving now has to return false and leave the earlier favourites alone,
    // not overwrite them with an empty list.
    for (int i : {1, 3})
        star->toggleCheckSpotRecommendItem(QStringLiteral("c%1_usdt").arg(i));
    EXPECT_FALSE(star->saveStarRecommendSpotSymbolList()) << "nothing ticked: nothing stored";
    EXPECT_EQ(star->spotStars(), (QStringList{"c1_usdt", "c3_usdt"}));
}

// Follows the usual life of a list controller: onInit, setActive(true), use, onClose. Search text
// goes through the shared MarketController and takes effect with the next frame, hence the advance
// after each change.
TEST_F(MarketListsTest, SpotListFiltersSortsAndFlagsFavourites)
{
    loadSpot();
    // Stored in capitals on purpose; the market's own name for it is eth_usdt.
    star->addSpotStarSymbol("ETH_USDT");
    // Every result is handed on as well (the home card's mini-chart prices follow it).
    QStringList handedOn;
    // The consumer is set for the class and not for one list, and it is called with an empty
    // result too: the "hid" search below must clear handedOn.
    MarketSymbolListController::setListResultConsumer([&handedOn](const QList<MarketListRow>& rows) {
        handedOn.clear();
        for (const MarketListRow& row : rows)
            handedOn << row.symbol;
    });
    MarketSpotPlateSubTabController list;
    list.onInit();
    // In Fatal mode the tester aborts as soon as the model breaks a rule of Qt's item models, for
    // instance signals that do not fit its row count.
    QAbstractItemModelTester tester(list.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Activation fills the model at once; the rows are checked without a frame in between.
    list.setActive(true);
    EXPECT_EQ(symbols(*list.model()), (QStringList{"btc_usdt", "eth_usdt", "doge_usdt", "hid_usdt", "eth_btc"}));
    EXPECT_EQ(handedOn, symbols(*list.model()));
    EXPECT_TRUE(list.model()->rows().at(1).isStar) << "favourites match regardless of case";

    struct Case { const char* text; QStringList expected; };
    const Case cases[] = {
        {"eth", {"eth_usdt", "eth_btc"}},
        {"c/u", {"btc_usdt"}},
        {"doge", {"doge_usdt"}},  // shown in searches
        {"hid", {}},              // never in a search
        {"", {"btc_usdt", "eth_usdt", "doge_usdt", "hid_usdt", "eth_btc"}},
    };
    for (const Case& c : cases) {
        // The padding checks that blanks around the text do not count: "  eth " must find what
        // "eth" finds, and the empty case, three blanks, must show every row.
        market->setSearchText(QStringLiteral("  %1 ").arg(c.text));
        advance(MarketSymbolListController::kFrameMs);
        EXPECT_EQ(symbols(*list.model()), c.expected) << c.text;
        EXPECT_EQ(handedOn, c.expected) << c.text;
    }
    // The consumer writes to a local of this test by reference, so it is taken out before that
    // local goes away.
    MarketSymbolListController::setListResultConsumer({});
    market->setSearchText("c/u");
    advance(MarketSymbolListController::kFrameMs);
    // A reference into the model's rows holds only until they are next rebuilt, so both spans are
    // read before the search is cleared.
    const MarketListRow& r = list.model()->rows().first();
    // The match "c/u" runs across the separator: it marks the last letter of the base and the
    // first of the quote, and each side gets its own spans.
    EXPECT_EQ(r.baseSpans, (MatchSpans{{"BT", false}, {"C", true}}));
    EXPECT_EQ(r.quoteSpans, (MatchSpans{{"U", true}, {"SDT", false}}));

    market->setSearchText("");
    // A first press on price sorts descending by number: 65000.5, 3200.1, 1, 0.12, 0.05. Clearing
    // the search and sorting fall into the same frame.
    list.sortController()->toggleSortByPrice();
    advance(MarketSymbolListController::kFrameMs);
    EXPECT_EQ(symbols(*list.model()), (QStringList{"btc_usdt", "eth_usdt", "hid_usdt", "doge_usdt", "eth_btc"}));
    list.onClose();
}

// Also covers the three states that hold updates back or end them: hidden, scrolling and
// refreshing.
TEST_F(MarketListsTest, TickerBurstsGiveOneUpdatePerRowPerFrameAndOnlyWhileShown)
{
    loadSpot();
    MarketSpotPlateSubTabController list;
    list.onInit();
    QAbstractItemModelTester tester(list.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    list.setActive(true);
    QSignalSpy changed(list.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(list.model(), &QAbstractItemModel::modelReset);

    // pumpEvents delivers pending events without moving the clock by a frame, so all three updates
    // gather in one frame and only the last price, 65003, may appear.
    for (const char* price : {"65001", "65002", "65003"}) {
        SpotMarketDataSource::instance().updateMarketList({spotTicker("btc_usdt", price), spotTicker("eth_btc", "0.06")});
        pumpEvents();
    }
    advance(MarketSymbolListController::kFrameMs);
    EXPECT_EQ(reset.count(), 0);
    // btc_usdt is row 0 and eth_btc row 4. They are not neighbours, so they cannot share one
    // dataChanged range and give two signals.
    ASSERT_EQ(changed.count(), 2) << "one run per changed row, once for the whole burst";
    EXPECT_EQ(list.lastChangedRows(), 2);
    // The price is shown with the symbol's two decimals and grouped thousands.
    EXPECT_EQ(list.model()->rows().first().closePrice(), "65,003.00");

    // Hidden: no work at all; shown again: the latest prices at once.
    list.setActive(false);
    SpotMarketDataSource::instance().updateMarketList({spotTicker("btc_usdt", "1")});
    advance(100);
    EXPECT_EQ(list.model()->rows().first().closePrice(), "65,003.00");
    // No advance follows: becoming visible rebuilds at once, as does the end of scrolling further
    // down.
    list.setActive(true);
    EXPECT_EQ(list.model()->rows().first().closePrice(), "1.00");

    // While scrolling the rows hold still; the scroll's end shows the last prices.
    list.setScrolling(true);
    SpotMarketDataSource::instance().updateMarketList({spotTicker("btc_usdt", "2")});
    advance(100);
    EXPECT_EQ(list.model()->rows().first().closePrice(), "1.00");
    list.setScrolling(false);
    EXPECT_EQ(list.model()->rows().first().closePrice(), "2.00");

    // A pull starts the refresh controller's refresh; the list's load ends it.
    list.refreshController()->beginRefresh();
    // Both the list and its refresh controller report refreshing until kRefreshMs has passed; then
    // the header must stand at completed and not just stop.
    list.loadData();
    EXPECT_TRUE(list.refreshing());
    EXPECT_TRUE(list.refreshController()->isRefreshing());
    advance(MarketSymbolListController::kRefreshMs);
    EXPECT_FALSE(list.refreshing());
    EXPECT_EQ(list.refreshController()->headerStatus(), RefreshController::RefreshStatus::completed);
    list.onClose();
}

// showRecommend depends on whether favourites are stored, not on whether rows are shown, which the
// final search without matches separates.
TEST_F(MarketListsTest, FavouritesListShowsRecommendationsUntilFavouritesExist)
{
    loadSpot();
    // Waits for the recommendations first, so that the list has something to offer when it becomes
    // active.
    ASSERT_TRUE(advanceUntil([&] { return !star->recommendSpotList().isEmpty(); }, 1000));
    StarSpotSubTabController list;
    list.onInit();
    QAbstractItemModelTester tester(list.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    list.setActive(true);
    EXPECT_TRUE(list.showRecommend());
    EXPECT_EQ(list.model()->count(), 0);

    // eth_btc is added before btc_usdt although its weight is lower (5 against 9), so the expected
    // order can only come from the favourites list.
    star->addSpotStarSymbol("eth_btc");
    star->addSpotStarSymbol("gone_usdt"); // unknown to the market: stored, not shown
    star->addSpotStarSymbol("btc_usdt");
    advance(MarketSymbolListController::kFrameMs);
    EXPECT_FALSE(list.showRecommend());
    EXPECT_EQ(symbols(*list.model()), (QStringList{"eth_btc", "btc_usdt"})) << "favourites order";

    market->setSearchText("zzz");
    advance(MarketSymbolListController::kFrameMs);
    EXPECT_EQ(list.model()->count(), 0);
    EXPECT_FALSE(list.showRecommend()) << "a search without matches is not an empty favourites list";
    list.onClose();
}

TEST_F(MarketListsTest, FuturesSearchDropsOnlyTheFirstSeparator)
{
    // Builds an entry with its ticker already applied, so both symbols have a price of 10 before
    // they are published.
    auto entry = [](const char* name, const char* base) {
        auto e = FutureMarketEntry::fromJson({{"symbol", name}, {"baseCoin", base}, {"quoteCoin", "usdt"}, {"contractType", "PERPETUAL"}, {"pricePrecision", 1}});
        e->applyTicker(FutureSymbolTicker::fromJson({{"s", name}, {"c", "10"}, {"r", "0"}}), true);
        return e;
    };
    // The futures source is filled by its refresh only; tests reach it through its stream seam.
    FutureMarketDataSource& source = FutureMarketDataSource::instance();
    auto data = std::make_shared<FutureMarketData>();
    data->allSymbols = {entry("btc_usdt", "btc"), entry("eth_usdt", "eth")};
    // Both lists point to the same entries; all symbols are also the displayed ones.
    data->displaySymbols = data->allSymbols;
    // The using-declaration makes the member reachable by name in Access. It still names the
    // member of FutureMarketDataSource, so the pointer can be called on the real source.
    struct Access : FutureMarketDataSource { using FutureMarketDataSource::publish; };
    const auto publish = &Access::publish; // a pointer to the base's member: no cast of the source
    (source.*publish)(data);

    MarketFuturePlateSubTabController list;
    list.onInit();
    QAbstractItemModelTester tester(list.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    list.setActive(true);
    struct Case { const char* text; int count; };
    // Only the first slash or blank is removed before matching. "btc/usdt" becomes "btcusdt" and
    // matches; "btc / usdt" keeps a separator, as does "b/t/c", which becomes "bt/c", and neither
    // matches. "/" becomes empty and shows both rows.
    for (const Case& c : {Case{"btc/usdt", 1}, Case{"btc usdt", 1}, Case{"btc / usdt", 0}, Case{"b/t/c", 0}, Case{"/", 2}, Case{"USDT", 2}}) {
        market->setSearchText(c.text);
        advance(MarketSymbolListController::kFrameMs);
        EXPECT_EQ(list.model()->count(), c.count) << c.text;
    }
    // "tcu" crosses from base to quote: it is found in btcusdt but not in ethusdt. Unlike the spot
    // list, the futures row marks the joined pair as one run of spans.
    market->setSearchText("tcu");
    advance(MarketSymbolListController::kFrameMs);
    ASSERT_EQ(list.model()->count(), 1);
    EXPECT_EQ(list.model()->rows().first().pairSpans, (MatchSpans{{"B", false}, {"TCU", true}, {"SDT", false}}));
    list.onClose();
}

namespace {
// Every role of every row, as a view reads them.
QList<QStringList> shown(const QAbstractItemModel& m, int first = 0, int last = -1)
{
    QList<QStringList> out;
    const QHash<int, QByteArray> roles = m.roleNames();
    QList<int> keys = roles.keys();
    // A QHash has no fixed order, so the roles are sorted to make the texts of two models
    // comparable position by position.
    std::sort(keys.begin(), keys.end());
    // A negative last means up to the final row. With no rows the end is -1 and the loop does not
    // run.
    for (int row = first; row <= (last < 0 ? m.rowCount() - 1 : last); ++row) {
        QStringList texts;
        for (int role : keys)
            texts << m.data(m.index(row, 0), role).toString();
        out << texts;
    }
    return out;
}
} // namespace

// The model shows the controller's kept rows in place. Each step frees or moves rows the model
// pointed at while a view reads the rows at every signal (before a reset, after it, each redrawn
// run); the sanitised build fails on any read of a freed row. After each step the list shows
// what a list made afresh shows.
TEST_F(MarketListsTest, KeptRowsStayReadableUntilTheModelLetsGoAndShowWhatAFreshListShows)
{
    loadSpot();
    MarketSpotPlateSubTabController list;
    list.onInit();
    QAbstractItemModelTester tester(list.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    MarketSymbolListModel* model = list.model();
    int reads = 0;
    const auto readAll = [&] { reads += int(shown(*model).size()); };
    // At this signal the model still shows its old rows, so their data must not have been released
    // yet even if the source already holds new data.
    QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, readAll);
    QObject::connect(model, &QAbstractItemModel::modelReset, readAll);
    // Reads just the announced range, as a view does when it redraws.
    QObject::connect(model, &QAbstractItemModel::dataChanged, [&](const QModelIndex& a, const QModelIndex& b) {
        reads += int(shown(*model, a.row(), b.row()).size());
    });
    list.setActive(true);

    // Weights fall from the number of names to 1, so the default order is the order of the names
    // given. All symbols get the same price.
    const auto reload = [](const QStringList& names, const char* close) {
        QList<QJsonObject> json;
        QList<SpotSymbolTicker> tickers;
        for (qsizetype i = 0; i < names.size(); ++i) {
            json << spotJson(names[i], int(names.size() - i));
            tickers << spotTicker(names[i], close);
        }
        SpotMarketDataSource::instance().nextData(json, tickers);
    };
    struct Step
    {
        const char* what;
        std::function<void()> act;
        // True for steps that go through nextData, which puts a new data object in place of the
        // current one. Ticker frames change the current object and keep it alive.
        bool replacesData;
    };
    // The steps build on each other: symbols, prices, sort, search and favourites carry over from
    // one to the next, so inserting or moving a step changes what the later ones test.
    const Step steps[] = {
        {"a frame moves two prices", [] {
             SpotMarketDataSource::instance().updateMarketList({spotTicker("btc_usdt", "65001"), spotTicker("eth_btc", "0.06")});
         }, false},
        {"a frame repeating every figure", [] {
             // The same figures as in the step before, so nothing in the rows may end up
             // different.
             SpotMarketDataSource::instance().updateMarketList({spotTicker("btc_usdt", "65001"), spotTicker("eth_btc", "0.06")});
         }, false},
        {"an equal price at another scale, a missing volume, an unknown symbol", [] {
             // 65001.000 equals the price already held, eth_btc comes without a volume, and
             // zzz_usdt is not in the loaded data.
             SpotMarketDataSource::instance().updateMarketList({spotTicker("btc_usdt", "65001.000"), spotTicker("zzz_usdt", "3"),
                                                                SpotSymbolTicker::fromJson({{"s", "eth_btc"}, {"c", "0.06"}, {"cr", "0.5"}})});
         }, false},
        {"new data, same symbols and order", [&] { reload({"btc_usdt", "eth_usdt", "doge_usdt", "hid_usdt", "eth_btc"}, "7"); }, true},
        {"new data drops a row and reorders", [&] { reload({"eth_btc", "btc_usdt", "doge_usdt", "eth_usdt"}, "8"); }, true},
        {"a sort", [&] { list.sortController()->toggleSortByName(); }, false},
        {"a frame under the sort", [] { SpotMarketDataSource::instance().updateMarketList({spotTicker("eth_usdt", "9")}); }, false},
        {"a search", [&] { market->setSearchText("eth"); }, false},
        {"new data under the search", [&] { reload({"eth_usdt", "eth_btc", "sol_usdt"}, "10"); }, true},
        {"a favourite, search cleared", [&] { star->addSpotStarSymbol("sol_usdt"); market->setSearchText(""); }, false},
        {"the favourite dropped, nothing else", [&] { star->deleteSpotStarSymbol("sol_usdt"); }, false},
        {"a search and a frame repeating every figure", [&] {
             // Filter and ticker both change before the frame runs, so one rebuild has to take in
             // the two of them.
             market->setSearchText("sol");
             SpotMarketDataSource::instance().updateMarketList({spotTicker("sol_usdt", "10")});
         }, false},
        {"the search cleared alone", [&] { market->setSearchText(""); }, false},
        {"new data, most rows gone", [&] { reload({"btc_usdt", "sol_usdt"}, "11"); }, true},
        {"a sort by price", [&] { list.sortController()->toggleSortByPrice(); }, false},
        {"a price change reorders", [] { SpotMarketDataSource::instance().updateMarketList({spotTicker("sol_usdt", "12")}); }, false},
        {"a row that left comes back", [&] { reload({"btc_usdt", "sol_usdt", "eth_usdt"}, "11"); }, true},
        {"a price falls back under the sort", [] {
             // All three prices stand at 11 before this. With price descending the order must
             // become btc 11.5, sol 11, eth 10.99.
             SpotMarketDataSource::instance().updateMarketList({spotTicker("eth_usdt", "10.99"), spotTicker("btc_usdt", "11.5")});
         }, false},
    };
    for (const Step& step : steps) {
        // A weak pointer, because a shared one would keep the data alive itself and the check for
        // its release below could never succeed.
        std::weak_ptr<SpotMarketData> before = SpotMarketDataSource::instance().current();
        step.act();
        EXPECT_EQ(before.expired(), false) << step.what << ": the shown rows' data is held until the model moves on";
        // Only this frame lets the model take the new rows; before it, replaced data must still be
        // held for the old ones.
        advance(MarketSymbolListController::kFrameMs);
        EXPECT_EQ(before.expired(), step.replacesData) << step.what << ": replaced data goes once the model shows the new rows";

        // A new list reads the same source, search text, favourites and sort tag but has no kept
        // rows, so it shows what the kept list should. It is made after the release check and ends
        // with each round, so its own hold on the data cannot disturb the next one.
        MarketSpotPlateSubTabController fresh;
        fresh.onInit();
        fresh.setActive(true);
        EXPECT_EQ(shown(*model), shown(*fresh.model())) << step.what;
        fresh.onClose();
    }
    // Proves that the signal handlers really read rows; without it the test could pass with no
    // read during a change.
    EXPECT_GT(reads, 0);
    list.onClose();
}
